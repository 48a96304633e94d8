// How long the program lives on after the user chose Exit (Alt+X), on the X display in DISPLAY
// and the sound server that PULSE_SERVER names: the time until its window is gone and until the
// process has ended, in five cases of the sound server's state. A run still going at the cap is
// ended with SIGKILL and counts as "> cap".
//
// usage: exit_bench PROGRAM SERVER_PIDS ROUNDS CAP_SECONDS
// SERVER_PIDS: the sound server's processes, comma-separated; all are stopped together.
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

// Counted from zero: this is the fifth button from the left in a row of buttons ButtonPitch wide.
constexpr int PunchButton = 4;   // a short sound
constexpr int ButtonPitch = 44;  // the program's window, in pixels
constexpr int ClientHeight = 42;
// Applies to the process end only and to the slowest run of a case; the time to the window's
// disappearance is printed without a target.
constexpr double TargetMilliseconds = 100;

enum class Server { Missing, Idle, Playing, AfterSound, StoppedAfterClick };

struct Case {
    Server server;
    const char* name;
};

constexpr Case Cases[]{
    {Server::Missing, "no sound server (a click first)"},
    {Server::Idle, "idle sound server"},
    {Server::Playing, "while a sound plays"},
    {Server::AfterSound, "right after a sound"},
    {Server::StoppedAfterClick, "sound server stopped (SIGSTOP) after a click"},
};

struct ExitTimes {
    std::optional<double> windowGone;  // ms after Alt+X; nothing: not within the cap
    std::optional<double> ended;
};

// Holds what the runs share: the working directory, the length of the Punch sound and the X
// display. Each run() starts a fresh process and leaves the sound server running again, so the
// cases can follow one another.
class Bench {
public:
    Bench(fs::path program, std::vector<pid_t> server, std::chrono::seconds cap)
        : m_program(std::move(program)),
          m_server(std::move(server)),
          m_cap(cap),
          m_work(fs::temp_directory_path() / ("gbx-exit-" + std::to_string(getpid())))
    {
        fs::create_directories(m_work);
        const auto punch = readWav(m_program.parent_path() / "gbx9.010");
        if (!punch)
            fail("cannot read gbx9.010 beside the program");
        m_soundLength = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(punch->seconds()));
    }
    ~Bench() { fs::remove_all(m_work); }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Starts the program, brings the sound into the state asked for, presses Alt+X and times what
    // follows. A time stays empty when the cap passed first; a failed start, an exit that saved
    // nothing or an abnormal end stops the whole bench instead of giving a figure.
    ExitTimes run(Server server)
    {
        // Written anew for each run, because the Exit of the run before has saved over it.
        const fs::path settings = m_work / "GBX.stg";
        std::ofstream(settings, std::ios::binary) << "1500\r\n3000\r\n0\r\n0\r\n";
        // Exit saves the settings: a newer file shows that Alt+X reached the Exit command.
        const auto written = fs::last_write_time(settings) - 1h;
        // Set an hour back, so that a save differs even if it comes within the same tick of the
        // file system's clock.
        fs::last_write_time(settings, written);
        std::vector<std::string> environment;
        // Only this process is pointed at a socket path that nothing listens on; the real server
        // keeps running for the other cases.
        if (server == Server::Missing)
            environment.push_back("PULSE_SERVER=unix:" + (m_work / "no-server").string());
        const auto started = Clock::now();
        const pid_t pid = startProgram(m_program, m_work, {}, environment);
        const auto painted = m_display.waitForFirstPaint(pid, started + 20s);
        if (!painted) {
            endAndPeakMemory(pid);
            fail("the program drew nothing");
        }
        // Start-up work still going on would otherwise be counted as part of the exit.
        waitUntilQuiet(pid, painted->at);
        const Rect window = m_display.geometryOf(painted->window);
        // The middle of the button: 44 * 4 + 22 = 198 pixels from the window's left edge and 21
        // above its bottom. Measuring from the bottom leaves the menu bar's height out of it.
        const auto clickPunch = [&] {
            m_display.click(window.x + ButtonPitch * PunchButton + ButtonPitch / 2,
                            window.y + window.height - ClientHeight + ClientHeight / 2);
        };
        switch (server) {
            case Server::Missing:
                clickPunch();
                std::this_thread::sleep_for(500ms);
                break;
            case Server::Idle:
                break;
            case Server::Playing:
                clickPunch();
                std::this_thread::sleep_for(100ms);
                break;
            case Server::AfterSound:
                clickPunch();
                // Counted from the click, so the 300 ms also has to cover the sound's way to the
                // sink.
                std::this_thread::sleep_for(m_soundLength + 300ms);
                break;
            case Server::StoppedAfterClick:
                clickPunch();
                std::this_thread::sleep_for(100ms);
                signalServer(SIGSTOP);
                break;
        }
        // Zero point of both times. The two waits below share one deadline, so a run takes at most
        // about one cap after the key press.
        const auto pressed = m_display.pressAlt(painted->window, 'x');
        const auto deadline = pressed + m_cap;
        ExitTimes times;
        if (const auto gone = m_display.waitForWindowGone(painted->window, deadline))
            times.windowGone = inMilliseconds(*gone - pressed);
        const auto ended = waitForEnd(pid, deadline);
        // Only after the wait, so the server is stopped for the whole measured time, and before
        // the checks below, which can end the bench and would leave the server stopped.
        if (server == Server::StoppedAfterClick)
            signalServer(SIGCONT);
        if (!ended)
            endAndPeakMemory(pid);
        // Holds for runs ended at the cap too: without a save, the time would say nothing about
        // Exit.
        if (fs::last_write_time(settings) == written)
            fail("Alt+X did not save the settings: it did not reach the Exit command");
        if (ended) {
            // A crash also ends the process quickly and would pass for a fast exit.
            if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
                fail("the program ended with wait status " + std::to_string(ended->status));
            times.ended = inMilliseconds(ended->at - pressed);
        }
        return times;
    }

private:
    void signalServer(int signal)
    {
        for (const pid_t pid : m_server)
            kill(pid, signal);
    }

    fs::path m_program;
    std::vector<pid_t> m_server;
    std::chrono::seconds m_cap;
    fs::path m_work;
    Clock::duration m_soundLength{};
    Display m_display;
};

// A run still going at the cap counts as longer than any other.
double medianOfRuns(const std::vector<std::optional<double>>& runs)
{
    // Infinity sorts last: 40, 60 and a capped run give 60, while 40 and two capped runs give
    // infinity. With an even count, one capped run in the middle pair makes the median infinite.
    std::vector<double> values;
    for (const auto& run : runs)
        values.push_back(run.value_or(std::numeric_limits<double>::infinity()));
    return median(values);
}

// Infinity stands for a capped run and is shown as the cap in milliseconds: a cap of 10 s gives ">
// 10000".
std::string formatMilliseconds(double milliseconds, std::chrono::seconds cap)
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
        fail("usage: exit_bench PROGRAM SERVER_PIDS ROUNDS CAP_SECONDS");
    // atoi gives 0 for text that is no number, which becomes one round; the cap below likewise
    // becomes one second.
    const int rounds = std::max(1, std::atoi(argv[3]));
    const auto cap = std::chrono::seconds(std::max(1, std::atoi(argv[4])));
    Bench bench(argv[1], parsePids(argv[2]), cap);

    for (const Case& which : Cases) {
        std::vector<std::optional<double>> gone, ended;
        for (int round = 0; round < rounds; ++round) {
            const ExitTimes times = bench.run(which.server);
            gone.push_back(times.windowGone);
            ended.push_back(times.ended);
        }
        // Same four tab-separated fields as print() in Stats.h, which takes only a number and so
        // cannot show "> 10000". The last field is empty, as there is no target.
        std::printf("Exit to window gone, %s, median\t%s\tms\t\n", which.name,
                    formatMilliseconds(medianOfRuns(gone), cap).c_str());
        // Every run, not only the median, must end in time.
        double worst = 0;
        for (const auto& run : ended)
            worst = std::max(worst, run.value_or(std::numeric_limits<double>::infinity()));
        // Compares the unrounded time: 100.4 ms is printed as 100 but counts as missed, and so
        // does a capped run.
        const bool met = worst <= TargetMilliseconds;
        std::printf(
            "Exit to process end, %s, median\t%s\tms\t<= %.0f ms every run: %s "
            "(slowest %s)\n",
            which.name, formatMilliseconds(medianOfRuns(ended), cap).c_str(), TargetMilliseconds,
            met ? "met" : "missed", formatMilliseconds(worst, cap).c_str());
    }
    return 0;
}
