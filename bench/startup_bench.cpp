// Start-up, memory and idle figures of the program against two floors, on the X display in
// DISPLAY, measured from outside:
//   viewable     the moment its window is mapped and viewable (inside the window manager's
//                mapped frame), from the moment of fork: when a user or a tool polling the
//                window's state sees it;
//   first paint  the first drawing into a window of the process, from the moment of fork;
//   ready        the end of its start-up work: the last moment it used CPU before a quiet
//                spell, after the first paint (for the program: the sounds are decoded);
//   peak memory  the largest resident set, from the kernel, once it is ready;
//   idle CPU     CPU time over a spell of doing nothing, as a share of one core.
// The floors are a bare window, and a window with the program's menu bar and ten picture
// buttons and nothing else. Each round starts the bare window, and the same-widgets window and
// the program once in English and once with German chosen, one after the other (the order
// turns round every other round), so all meet the same machine; ratios are taken within each
// round and their median is printed.
//
// usage: startup_bench BARE SAME_WIDGETS PROGRAM SOUND_DIR ROUNDS IDLE_SECONDS
#include "Probe.h"
#include "Stats.h"
#include "Wav.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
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

// The languages the program starts in: the user's choice as the desktop passes it on.
struct Language {
    std::string name;
    std::string suffix;  // of the figures' names
    std::vector<std::string> environment;
    std::string voices;  // the folder of its spoken sounds, below the program's
};

const std::vector<Language> Languages{
    {"English", "", {"LANG=C.UTF-8"}, ""},
    {"German", ", German", {"LANGUAGE=de", "LANG=de_DE.UTF-8"}, "voices/de"},
};

struct StartUp {
    double viewable = 0;  // ms
    double paint = 0;     // ms
    double ready = 0;     // ms
    double memory = 0;    // MiB
};

Shown shownOrFail(Display& display, pid_t pid, const std::string& program,
                  Clock::time_point started)
{
    const auto shown = display.waitForShown(pid, started + StartTimeout);
    if (!shown) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(program + " drew nothing within " + std::to_string(StartTimeout.count()) + " s");
    }
    return *shown;
}

StartUp measureStartUp(Display& display, const std::string& program, const fs::path& directory,
                       const std::vector<std::string>& environment)
{
    const auto started = Clock::now();
    const pid_t pid = startProgram(program, directory, {}, environment);
    const Shown shown = shownOrFail(display, pid, program, started);
    const auto ready = waitUntilQuiet(pid, shown.paint.at);
    return {inMilliseconds(shown.viewable - started), inMilliseconds(shown.paint.at - started),
            inMilliseconds(ready - started), endAndPeakMemory(pid)};
}

// Share of one core each program uses while nobody touches it, in per cent; all run at once.
std::vector<double> measureIdle(Display& display, const std::vector<std::string>& programs,
                                const std::vector<fs::path>& directories,
                                std::chrono::seconds spell)
{
    std::vector<pid_t> pids;
    for (size_t index = 0; index < programs.size(); ++index) {
        const auto started = Clock::now();
        pids.push_back(startProgram(programs[index], directories[index]));
        waitUntilQuiet(pids.back(),
                       shownOrFail(display, pids.back(), programs[index], started).paint.at);
    }
    std::vector<double> before;
    for (const pid_t pid : pids)
        before.push_back(cpuSeconds(pid));
    std::this_thread::sleep_for(spell);
    std::vector<double> shares;
    for (size_t index = 0; index < pids.size(); ++index) {
        shares.push_back((cpuSeconds(pids[index]) - before[index]) /
                         static_cast<double>(spell.count()) * 100);
        endAndPeakMemory(pids[index]);
    }
    return shares;
}

// The length of a FLAC file, from its stream information (the first metadata block, which the
// format puts right after the "fLaC" mark): 20 bits of sample rate, then 3 of channels, 5 of
// sample size and 36 of samples per channel.
std::optional<double> flacSeconds(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 8 + 18> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size()) ||
        std::memcmp(head.data(), "fLaC", 4) != 0 || (head[4] & 0x7f) != 0)
        return std::nullopt;
    const unsigned char* info = head.data() + 8 + 10;  // past the block and frame sizes
    const uint32_t rate = (uint32_t(info[0]) << 12) | (uint32_t(info[1]) << 4) | (info[2] >> 4);
    const uint64_t samples = (uint64_t(info[3] & 0x0f) << 32) | (uint64_t(info[4]) << 24) |
                             (uint64_t(info[5]) << 16) | (uint64_t(info[6]) << 8) | info[7];
    if (rate == 0)
        return std::nullopt;
    return static_cast<double>(samples) / rate;
}

// What the program's sounds take once decoded at the player's format, exactly, in MiB: the set
// beside the program, with a language's own voices (in `voices`, WAV or FLAC) in their place.
double decodedSounds(const fs::path& directory, const std::string& voices)
{
    double bytes = 0;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("gbx") || !name.ends_with(".010"))
            continue;
        fs::path sound = entry.path();
        if (!voices.empty() && fs::exists(directory / voices / name))
            sound = directory / voices / name;
        std::optional<double> seconds = flacSeconds(sound);
        if (const auto wav = seconds ? std::nullopt : readWav(sound))
            seconds = wav->seconds();
        if (!seconds)
            fail(sound.string() + " is neither a WAV nor a FLAC file");
        bytes += *seconds * DecodedBytesPerSecond;
    }
    if (bytes == 0)
        fail("no sounds in " + directory.string());
    return bytes / (1024 * 1024);
}

void writeSettings(const fs::path& directory, bool worrySounds)
{
    fs::create_directories(directory);
    std::ofstream(directory / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n"
                                                           << (worrySounds ? "1" : "0") << "\r\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 7)
        fail("usage: startup_bench BARE SAME_WIDGETS PROGRAM SOUND_DIR ROUNDS IDLE_SECONDS");
    const std::string bare = argv[1];
    const std::string same = argv[2];
    const std::string program = argv[3];
    std::map<std::string, double> decoded;  // by language
    for (const Language& language : Languages)
        decoded[language.name] = decodedSounds(argv[4], language.voices);
    const int rounds = std::max(1, std::atoi(argv[5]));
    const auto idleSpell = std::chrono::seconds(std::max(1, std::atoi(argv[6])));

    const fs::path work = fs::temp_directory_path() / ("gbx-bench-" + std::to_string(getpid()));
    writeSettings(work / "quiet", false);
    writeSettings(work / "worry", true);
    Display display;

    std::map<std::string, std::vector<double>> figures;
    const auto add = [&](const std::string& key, double value) { figures[key].push_back(value); };
    // Each start of a round: a program in a language. The floors show no text of their own to
    // translate, but start in the same environment, so that only the program's own work for a
    // language counts.
    struct Start {
        std::string program;
        const Language* language;
    };
    std::vector<Start> order{{bare, &Languages[0]}};
    for (const Language& language : Languages) {
        order.push_back({same, &language});
        order.push_back({program, &language});
    }
    for (int round = 0; round < rounds; ++round) {
        std::map<std::pair<std::string, std::string>, StartUp> of;
        for (const Start& start : order) {
            of[{start.program, start.language->name}] =
                measureStartUp(display, start.program, work / "quiet", start.language->environment);
        }
        std::reverse(order.begin(), order.end());
        const StartUp& b = of[{bare, Languages[0].name}];
        for (const Language& language : Languages) {
            const StartUp &s = of[{same, language.name}], &p = of[{program, language.name}];
            const auto addIn = [&](const std::string& key, double value) {
                add(key + language.suffix, value);
            };
            addIn("viewable same", s.viewable);
            addIn("viewable program", p.viewable);
            addIn("viewable program/same", p.viewable / s.viewable);
            addIn("viewable program/bare", p.viewable / b.viewable);
            addIn("viewable to paint same", s.paint - s.viewable);
            addIn("viewable to paint program", p.paint - p.viewable);
            addIn("paint same", s.paint);
            addIn("paint program", p.paint);
            addIn("paint program/same", p.paint / s.paint);
            addIn("paint program/bare", p.paint / b.paint);
            addIn("paint same/bare", s.paint / b.paint);
            addIn("ready same/same paint", s.ready / s.paint);
            addIn("ready program", p.ready);
            addIn("ready program/same paint", p.ready / s.paint);
            addIn("ready program/bare paint", p.ready / b.paint);
            addIn("memory same", s.memory);
            addIn("memory program", p.memory);
            addIn("memory program/(same+sounds)", p.memory / (s.memory + decoded[language.name]));
            addIn("memory program/same", p.memory / s.memory);
            addIn("memory program/bare", p.memory / b.memory);
            addIn("memory (program-sounds)/bare", (p.memory - decoded[language.name]) / b.memory);
        }
        add("viewable bare", b.viewable);
        add("paint bare", b.paint);
        add("memory bare", b.memory);
    }
    const std::vector<double> idle =
        measureIdle(display, {bare, program, program},
                    {work / "quiet", work / "quiet", work / "worry"}, idleSpell);
    fs::remove_all(work);

    const auto medianFor = [&](const std::string& key) { return median(figures.at(key)); };
    print("mapped and viewable, bare window", medianFor("viewable bare"), "ms");
    print("first paint, bare window", medianFor("paint bare"), "ms");
    print("peak memory, bare window", medianFor("memory bare"), "MiB");
    for (const Language& language : Languages) {
        const std::string in = language.suffix;
        const auto figure = [&](const std::string& key) { return medianFor(key + in); };
        print("mapped and viewable, same-widgets window" + in, figure("viewable same"), "ms");
        print("mapped and viewable, grudgebox" + in, figure("viewable program"), "ms");
        print("mapped and viewable, grudgebox / same-widgets" + in, figure("viewable program/same"),
              "x", atMost(figure("viewable program/same"), 1.05));
        print("mapped and viewable, grudgebox / bare" + in, figure("viewable program/bare"), "x");
        print("viewable to first paint, same-widgets window" + in, figure("viewable to paint same"),
              "ms");
        print("viewable to first paint, grudgebox" + in, figure("viewable to paint program"), "ms");
        print("first paint, same-widgets window" + in, figure("paint same"), "ms");
        print("first paint, grudgebox" + in, figure("paint program"), "ms");
        print("first paint, grudgebox / same-widgets" + in, figure("paint program/same"), "x",
              atMost(figure("paint program/same"), 1.05));
        print("first paint, grudgebox / bare" + in, figure("paint program/bare"), "x");
        print("first paint, same-widgets / bare" + in, figure("paint same/bare"), "x");
        print("ready, same-widgets window / its first paint" + in, figure("ready same/same paint"),
              "x");
        print("ready, grudgebox" + in, figure("ready program"), "ms");
        print("ready, grudgebox / same-widgets first paint" + in,
              figure("ready program/same paint"), "x",
              atMost(figure("ready program/same paint"), 1.25));
        print("ready, grudgebox / bare first paint" + in, figure("ready program/bare paint"), "x");
        print("decoded sounds at their exact size" + in, decoded[language.name], "MiB");
        print("peak memory, same-widgets window" + in, figure("memory same"), "MiB");
        print("peak memory, grudgebox" + in, figure("memory program"), "MiB");
        print("peak memory, grudgebox / (same-widgets + sounds)" + in,
              figure("memory program/(same+sounds)"), "x",
              atMost(figure("memory program/(same+sounds)"), 1.15));
        print("peak memory, grudgebox / same-widgets" + in, figure("memory program/same"), "x");
        print("peak memory, grudgebox / bare" + in, figure("memory program/bare"), "x");
        print("peak memory, (grudgebox - sounds) / bare" + in,
              figure("memory (program-sounds)/bare"), "x");
    }
    const std::string spell = " over " + std::to_string(idleSpell.count()) + " s";
    print("idle CPU" + spell + ", bare window", idle[0], "% of a core");
    print("idle CPU" + spell + ", worry sounds off", idle[1], "% of a core",
          atMost(idle[1], 0.1, "%"));
    print("idle CPU" + spell + ", worry sounds on", idle[2], "% of a core",
          atMost(idle[2], 0.1, "%"));
    return 0;
}
