// The program's sounds are plain PCM WAV files (RIFF chunks after a 12-byte header: "fmt " gives
// the format, "data" the samples); this reads them without any sound library.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace bench {

struct Wav {
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint16_t bits = 0;
    std::string samples;

    double seconds() const
    {
        return static_cast<double>(samples.size()) / (rate * channels * (bits / 8.0));
    }
};

inline std::optional<Wav> readWav(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wav wav;
    for (size_t at = 12; at + 8 <= data.size();) {
        uint32_t size = 0;
        std::memcpy(&size, data.data() + at + 4, 4);
        if (data.compare(at, 4, "fmt ") == 0 && at + 24 <= data.size()) {
            std::memcpy(&wav.channels, data.data() + at + 10, 2);
            std::memcpy(&wav.rate, data.data() + at + 12, 4);
            std::memcpy(&wav.bits, data.data() + at + 22, 2);
        } else if (data.compare(at, 4, "data") == 0) {
            wav.samples = data.substr(at + 8, size);
            break;
        }
        at += 8 + size + (size & 1);
    }
    if (!wav.rate || !wav.channels || !wav.bits || wav.samples.empty())
        return std::nullopt;
    return wav;
}

}  // namespace bench
