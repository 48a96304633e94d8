// How long the program lives on after the user chose Exit (Alt+X), on the X display in DISPLAY
// and the sound server that PULSE_SERVER names: the time until its window is gone and until the
// process has ended, in four cases of the sound server's state. A run still going at the cap is
// ended with SIGKILL and counts as "> cap".
//
// usage: exit_bench PROGRAM SERVER_PID ROUNDS CAP_SECONDS
#include "Probe.h"
#include "Stats.h"
#include "Wav.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <thread>

namespace {

using namespace bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int PunchButton = 4;   // a short sound
constexpr int ButtonPitch = 44;  // the program's window, in pixels
constexpr int ClientHeight = 42;
constexpr double TargetMilliseconds = 500;

enum class Server { Missing, Idle, AfterSound, StoppedAfterClick };

struct Case {
    Server server;
    const char* name;
};

constexpr Case Cases[]{
    {Server::Missing, "no sound server (a click first)"},
    {Server::Idle, "idle sound server"},
    {Server::AfterSound, "right after a sound"},
    {Server::StoppedAfterClick, "sound server stopped (SIGSTOP) after a click"},
};

struct ExitTimes {
    std::optional<double> windowGone;  // ms after Alt+X; nothing: not within the cap
    std::optional<double> ended;
};

class Bench {
public:
    Bench(fs::path program, pid_t server, std::chrono::seconds cap)
        : program_(std::move(program)),
          server_(server),
          cap_(cap),
          work_(fs::temp_directory_path() / ("gbx-exit-" + std::to_string(getpid())))
    {
        fs::create_directories(work_);
        const auto punch = ReadWav(program_.parent_path() / "gbx9.010");
        if (!punch)
            Fail("cannot read gbx9.010 beside the program");
        soundLength_ = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(punch->Seconds()));
    }
    ~Bench() { fs::remove_all(work_); }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    ExitTimes Run(Server server)
    {
        const fs::path settings = work_ / "GBX.stg";
        std::ofstream(settings, std::ios::binary) << "1500\r\n3000\r\n0\r\n0\r\n";
        // Exit saves the settings: a newer file shows that Alt+X reached the Exit command.
        const auto written = fs::last_write_time(settings) - 1h;
        fs::last_write_time(settings, written);
        std::vector<std::string> environment;
        if (server == Server::Missing)
            environment.push_back("PULSE_SERVER=unix:" + (work_ / "no-server").string());
        const auto started = Clock::now();
        const pid_t pid = Start(program_, work_, {}, environment);
        const auto painted = display_.WaitForFirstPaint(pid, started + 20s);
        if (!painted) {
            EndAndPeakMemory(pid);
            Fail("the program drew nothing");
        }
        WaitUntilQuiet(pid, painted->at);
        const Rect window = display_.Geometry(painted->window);
        const auto clickPunch = [&] {
            display_.Click(window.x + ButtonPitch * PunchButton + ButtonPitch / 2,
                           window.y + window.height - ClientHeight + ClientHeight / 2);
        };
        switch (server) {
            case Server::Missing:
                clickPunch();
                std::this_thread::sleep_for(500ms);
                break;
            case Server::Idle:
                break;
            case Server::AfterSound:
                clickPunch();
                std::this_thread::sleep_for(soundLength_ + 300ms);
                break;
            case Server::StoppedAfterClick:
                clickPunch();
                std::this_thread::sleep_for(100ms);
                kill(server_, SIGSTOP);
                break;
        }
        const auto pressed = display_.PressAlt(painted->window, 'x');
        const auto deadline = pressed + cap_;
        ExitTimes times;
        if (const auto gone = display_.WaitForWindowGone(painted->window, deadline))
            times.windowGone = Milliseconds(*gone - pressed);
        const auto ended = WaitForEnd(pid, deadline);
        if (server == Server::StoppedAfterClick)
            kill(server_, SIGCONT);
        if (!ended)
            EndAndPeakMemory(pid);
        if (fs::last_write_time(settings) == written)
            Fail("Alt+X did not save the settings: it did not reach the Exit command");
        if (ended) {
            if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
                Fail("the program ended with wait status " + std::to_string(ended->status));
            times.ended = Milliseconds(ended->at - pressed);
        }
        return times;
    }

private:
    fs::path program_;
    pid_t server_;
    std::chrono::seconds cap_;
    fs::path work_;
    Clock::duration soundLength_{};
    Display display_;
};

// A run still going at the cap counts as longer than any other.
double MedianOf(const std::vector<std::optional<double>>& runs)
{
    std::vector<double> values;
    for (const auto& run : runs)
        values.push_back(run.value_or(std::numeric_limits<double>::infinity()));
    return Median(values);
}

std::string Text(double milliseconds, std::chrono::seconds cap)
{
    char text[32];
    if (std::isinf(milliseconds))
        std::snprintf(text, sizeof text, "> %lld", static_cast<long long>(cap.count()) * 1000);
    else
        std::snprintf(text, sizeof text, "%.0f", milliseconds);
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        Fail("usage: exit_bench PROGRAM SERVER_PID ROUNDS CAP_SECONDS");
    const int rounds = std::max(1, std::atoi(argv[3]));
    const auto cap = std::chrono::seconds(std::max(1, std::atoi(argv[4])));
    Bench bench(argv[1], std::atoi(argv[2]), cap);

    for (const Case& which : Cases) {
        std::vector<std::optional<double>> gone, ended;
        for (int round = 0; round < rounds; ++round) {
            const ExitTimes times = bench.Run(which.server);
            gone.push_back(times.windowGone);
            ended.push_back(times.ended);
        }
        std::printf("Exit to window gone, %s, median\t%s\tms\t\n", which.name,
                    Text(MedianOf(gone), cap).c_str());
        // Every run, not only the median, must end in time.
        double worst = 0;
        for (const auto& run : ended)
            worst = std::max(worst, run.value_or(std::numeric_limits<double>::infinity()));
        const bool met = worst <= TargetMilliseconds;
        std::printf(
            "Exit to process end, %s, median\t%s\tms\t<= %.0f ms every run: %s "
            "(slowest %s)\n",
            which.name, Text(MedianOf(ended), cap).c_str(), TargetMilliseconds,
            met ? "met" : "missed", Text(worst, cap).c_str());
    }
    return 0;
}
