// Start-up, memory and idle figures of the program against two floors, on the X display in
// DISPLAY, measured from outside:
//   first paint  the first drawing into a window of the process, from the moment of fork;
//   ready        the end of its start-up work: the last moment it used CPU before a quiet
//                spell, after the first paint (for the program: the sounds are decoded);
//   peak memory  the largest resident set, from the kernel, once it is ready;
//   idle CPU     CPU time over a spell of doing nothing, as a share of one core.
// The floors are a bare window, and a window with the program's menu bar and ten picture
// buttons and nothing else. Each round starts all three, one after the other (the order turns
// round every other round), so all meet the same machine; ratios are taken within each round
// and their median is printed.
//
// usage: startup_bench BARE SAME_WIDGETS PROGRAM SOUND_DIR ROUNDS IDLE_SECONDS
#include "Probe.h"
#include "Stats.h"
#include "Wav.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

namespace {

using namespace bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto StartTimeout = 20s;

// The player's format: every sound is decoded to 44.1 kHz, one channel, 16 bits.
constexpr double DecodedBytesPerSecond = 44100 * 2;

struct StartUp {
    double paint = 0;   // ms
    double ready = 0;   // ms
    double memory = 0;  // MiB
};

Paint PaintOrFail(Display& display, pid_t pid, const std::string& program,
                  Clock::time_point started)
{
    const auto painted = display.WaitForFirstPaint(pid, started + StartTimeout);
    if (!painted) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail(program + " drew nothing within " + std::to_string(StartTimeout.count()) + " s");
    }
    return *painted;
}

StartUp MeasureStartUp(Display& display, const std::string& program, const fs::path& directory)
{
    const auto started = Clock::now();
    const pid_t pid = Start(program, directory);
    const Paint painted = PaintOrFail(display, pid, program, started);
    const auto ready = WaitUntilQuiet(pid, painted.at);
    return {Milliseconds(painted.at - started), Milliseconds(ready - started),
            EndAndPeakMemory(pid)};
}

// Share of one core each program uses while nobody touches it, in per cent; all run at once.
std::vector<double> MeasureIdle(Display& display, const std::vector<std::string>& programs,
                                const std::vector<fs::path>& directories,
                                std::chrono::seconds spell)
{
    std::vector<pid_t> pids;
    for (size_t index = 0; index < programs.size(); ++index) {
        const auto started = Clock::now();
        pids.push_back(Start(programs[index], directories[index]));
        WaitUntilQuiet(pids.back(), PaintOrFail(display, pids.back(), programs[index], started).at);
    }
    std::vector<double> before;
    for (const pid_t pid : pids)
        before.push_back(CpuSeconds(pid));
    std::this_thread::sleep_for(spell);
    std::vector<double> shares;
    for (size_t index = 0; index < pids.size(); ++index) {
        shares.push_back((CpuSeconds(pids[index]) - before[index]) /
                         static_cast<double>(spell.count()) * 100);
        EndAndPeakMemory(pids[index]);
    }
    return shares;
}

// What the program's sounds take once decoded at the player's format, exactly, in MiB.
double DecodedSounds(const fs::path& directory)
{
    double bytes = 0;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("gbx") || !name.ends_with(".010"))
            continue;
        const auto wav = ReadWav(entry.path());
        if (!wav)
            Fail(name + " is no WAV file");
        bytes += wav->Seconds() * DecodedBytesPerSecond;
    }
    if (bytes == 0)
        Fail("no sounds in " + directory.string());
    return bytes / (1024 * 1024);
}

void WriteSettings(const fs::path& directory, bool worrySounds)
{
    fs::create_directories(directory);
    std::ofstream(directory / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n"
                                                           << (worrySounds ? "1" : "0") << "\r\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 7)
        Fail("usage: startup_bench BARE SAME_WIDGETS PROGRAM SOUND_DIR ROUNDS IDLE_SECONDS");
    const std::string bare = argv[1];
    const std::string same = argv[2];
    const std::string program = argv[3];
    const double decoded = DecodedSounds(argv[4]);
    const int rounds = std::max(1, std::atoi(argv[5]));
    const auto idleSpell = std::chrono::seconds(std::max(1, std::atoi(argv[6])));

    const fs::path work = fs::temp_directory_path() / ("gbx-bench-" + std::to_string(getpid()));
    WriteSettings(work / "quiet", false);
    WriteSettings(work / "worry", true);
    Display display;

    std::map<std::string, std::vector<double>> figures;
    const auto add = [&](const std::string& key, double value) { figures[key].push_back(value); };
    std::vector<std::string> order{bare, same, program};
    for (int round = 0; round < rounds; ++round) {
        std::map<std::string, StartUp> of;
        for (const std::string& which : order)
            of[which] = MeasureStartUp(display, which, work / "quiet");
        std::reverse(order.begin(), order.end());
        const StartUp &b = of[bare], &s = of[same], &p = of[program];
        add("paint bare", b.paint);
        add("paint same", s.paint);
        add("paint program", p.paint);
        add("paint program/same", p.paint / s.paint);
        add("paint program/bare", p.paint / b.paint);
        add("paint same/bare", s.paint / b.paint);
        add("ready program", p.ready);
        add("ready program/same paint", p.ready / s.paint);
        add("ready program/bare paint", p.ready / b.paint);
        add("memory bare", b.memory);
        add("memory same", s.memory);
        add("memory program", p.memory);
        add("memory program/(same+sounds)", p.memory / (s.memory + decoded));
        add("memory program/same", p.memory / s.memory);
        add("memory program/bare", p.memory / b.memory);
        add("memory (program-sounds)/bare", (p.memory - decoded) / b.memory);
    }
    const std::vector<double> idle =
        MeasureIdle(display, {bare, program, program},
                    {work / "quiet", work / "quiet", work / "worry"}, idleSpell);
    fs::remove_all(work);

    const auto median = [&](const char* key) { return Median(figures.at(key)); };
    Print("first paint, bare window", median("paint bare"), "ms");
    Print("first paint, same-widgets window", median("paint same"), "ms");
    Print("first paint, grudgebox", median("paint program"), "ms");
    Print("first paint, grudgebox / same-widgets", median("paint program/same"), "x",
          AtMost(median("paint program/same"), 1.05));
    Print("first paint, grudgebox / bare", median("paint program/bare"), "x");
    Print("first paint, same-widgets / bare", median("paint same/bare"), "x");
    Print("ready, grudgebox", median("ready program"), "ms");
    Print("ready, grudgebox / same-widgets first paint", median("ready program/same paint"), "x",
          AtMost(median("ready program/same paint"), 1.5));
    Print("ready, grudgebox / bare first paint", median("ready program/bare paint"), "x");
    Print("peak memory, bare window", median("memory bare"), "MiB");
    Print("peak memory, same-widgets window", median("memory same"), "MiB");
    Print("peak memory, grudgebox", median("memory program"), "MiB");
    Print("decoded sounds at their exact size", decoded, "MiB");
    Print("peak memory, grudgebox / (same-widgets + sounds)",
          median("memory program/(same+sounds)"), "x",
          AtMost(median("memory program/(same+sounds)"), 1.15));
    Print("peak memory, grudgebox / same-widgets", median("memory program/same"), "x");
    Print("peak memory, grudgebox / bare", median("memory program/bare"), "x");
    Print("peak memory, (grudgebox - sounds) / bare", median("memory (program-sounds)/bare"), "x");
    const std::string spell = " over " + std::to_string(idleSpell.count()) + " s";
    Print("idle CPU" + spell + ", bare window", idle[0], "% of a core");
    Print("idle CPU" + spell + ", worry sounds off", idle[1], "% of a core",
          AtMost(idle[1], 0.1, "%"));
    Print("idle CPU" + spell + ", worry sounds on", idle[2], "% of a core",
          AtMost(idle[2], 0.1, "%"));
    return 0;
}
