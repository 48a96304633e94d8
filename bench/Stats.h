// How every benchmark here reduces its runs and prints them for bench/run.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double inMilliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One line for bench/run: figure, value, unit and, for a figure with a target, the target and
// whether it is met.
inline void print(const std::string& figure, double value, const char* unit,
                  const std::string& target = {})
{
    std::printf("%s\t%.*f\t%s\t%s\n", figure.c_str(), value < 10 ? 2 : 1, value, unit,
                target.c_str());
}

inline std::string atMost(double value, double limit, const char* unit = "x")
{
    char text[64];
    std::snprintf(text, sizeof text, "<= %g %s: %s", limit, unit,
                  value <= limit ? "met" : "missed");
    return text;
}

}  // namespace bench
