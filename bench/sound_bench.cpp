// Sound figures of the program on the X display in DISPLAY and the sound server that PULSE_SERVER
// names (its default sink a null sink), measured from outside: the time from a click on a sound
// button to the first sample of the sound at the sink, with the audio device closed (a click
// once the program has no stream on the server) and open (a click soon after another sound,
// while a player that keeps its device open after a sound still has it), and the CPU that the
// program and the sound server use in the seconds after a sound, against the server's own in
// as many seconds with no stream of the program.
// The floor is a click on the same button of a window with the same widgets that plays the file
// through a raw PulseAudio client (click_floor): the pointer's way to the button is in both.
// A raw client started here, with no window, shows what that way costs. Each round takes one of
// each, so every ratio compares figures taken side by side; the median of the ratios is printed.
//
// usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PIDS ROUNDS
// SERVER_PIDS: the sound server's processes, comma-separated.
#include "Probe.h"
#include "RawPlayback.h"
#include "Stats.h"
#include "Wav.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const char* const PunchFile = "gbx9.010";  // a short sound: rounds stay short
constexpr int PunchButton = 4;
constexpr int ButtonPitch = 44;  // the program's window, in pixels
constexpr int ClientHeight = 42;
constexpr int SinkRate = 44100;
constexpr int FragmentFrames = SinkRate / 200;  // 5 ms
constexpr int SoundThreshold = 64;              // about -54 dBFS
constexpr auto OnsetTimeout = 3s;
constexpr auto CloseTimeout = 20s;
constexpr auto Spell = 1500ms;  // the CPU spells of each round: idle, and after a sound

[[noreturn]] void failPulse(const char* what, int error)
{
    fail(std::string(what) + ": " + pa_strerror(error));
}

// Reads the null sink's monitor in 5 ms fragments and notes when the first sample of a sound
// reached the sink.
class SinkWatcher {
public:
    SinkWatcher()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, SinkRate, 1};
        const pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                                  FragmentFrames * 2};
        int error = 0;
        m_stream = pa_simple_new(nullptr, "sound_bench", PA_STREAM_RECORD, "null.monitor",
                                 "sink watcher", &spec, nullptr, &attr, &error);
        if (!m_stream)
            failPulse("cannot record null.monitor", error);
        m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    ~SinkWatcher()
    {
        m_thread.request_stop();
        m_thread.join();
        pa_simple_free(m_stream);
    }
    SinkWatcher(const SinkWatcher&) = delete;
    SinkWatcher& operator=(const SinkWatcher&) = delete;

    // From now on, the next sound's first sample is looked for.
    void arm()
    {
        const std::scoped_lock lock(m_mutex);
        m_onset.reset();
        m_armed = true;
    }

    // The moment the first sample after arm() reached the sink.
    std::optional<Clock::time_point> waitForOnset()
    {
        std::unique_lock lock(m_mutex);
        m_found.wait_for(lock, OnsetTimeout, [this] { return m_onset.has_value(); });
        m_armed = false;
        return m_onset;
    }

private:
    void run(const std::stop_token& stop)
    {
        std::vector<int16_t> fragment(FragmentFrames);
        while (!stop.stop_requested()) {
            int error = 0;
            if (pa_simple_read(m_stream, fragment.data(), fragment.size() * 2, &error) < 0)
                failPulse("cannot read null.monitor", error);
            const Clock::time_point read = Clock::now();
            const auto loud = std::find_if(fragment.begin(), fragment.end(),
                                           [](int16_t s) { return std::abs(s) > SoundThreshold; });
            const std::scoped_lock lock(m_mutex);
            if (!m_armed || m_onset || loud == fragment.end())
                continue;
            // The fragment arrived as its last sample was rendered.
            const auto after = fragment.end() - loud;
            m_onset = read - std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(double(after) / SinkRate));
            m_found.notify_one();
        }
    }

    pa_simple* m_stream = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_found;
    bool m_armed = false;
    std::optional<Clock::time_point> m_onset;
    std::jthread m_thread;
};

// The streams a process plays into the sound server: while the program's device is open, it has
// one.
int playbackStreams(pid_t pid)
{
    FILE* pactl = popen("pactl list sink-inputs", "r");
    if (!pactl)
        fail("cannot run pactl");
    const std::string owner = "application.process.id = \"" + std::to_string(pid) + '"';
    int streams = 0;
    for (char line[512]; std::fgets(line, sizeof line, pactl);)
        streams += std::strstr(line, owner.c_str()) != nullptr;
    if (pclose(pactl) != 0)
        fail("pactl failed");
    return streams;
}

bool waitForStreams(pid_t pid, bool wanted, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while ((playbackStreams(pid) > 0) != wanted) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

double cpuOf(const std::vector<pid_t>& pids)
{
    double seconds = 0;
    for (const pid_t pid : pids)
        seconds += threadCpuSeconds(pid);
    return seconds;
}

// CPU seconds that the program and the server use over one spell of doing nothing.
struct SpellCpu {
    double program = 0;
    double server = 0;
};

SpellCpu idleFor(pid_t program, const std::vector<pid_t>& server, Clock::duration spell)
{
    const double programBefore = threadCpuSeconds(program);
    const double serverBefore = cpuOf(server);
    std::this_thread::sleep_for(spell);
    return {threadCpuSeconds(program) - programBefore, cpuOf(server) - serverBefore};
}

struct Window {
    pid_t pid = 0;
    xcb_window_t id = 0;
    int x = 0;  // the middle of the Punch button, on the screen
    int y = 0;
};

Window startWindow(Display& display, const fs::path& program, const fs::path& directory,
                   const std::vector<std::string>& arguments)
{
    const auto started = Clock::now();
    const pid_t pid = startProgram(program, directory, arguments);
    const auto painted = display.waitForFirstPaint(pid, started + 20s);
    if (!painted) {
        endAndPeakMemory(pid);
        fail(program.string() + " drew nothing");
    }
    waitUntilQuiet(pid, painted->at);
    const Rect rect = display.geometryOf(painted->window);
    return {pid, painted->window, rect.x + ButtonPitch * PunchButton + ButtonPitch / 2,
            rect.y + rect.height - ClientHeight + ClientHeight / 2};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        fail("usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PIDS ROUNDS");
    const fs::path program = argv[1];
    const fs::path clickFloor = argv[2];
    const std::vector<pid_t> server = parsePids(argv[3]);
    const int rounds = std::max(1, std::atoi(argv[4]));
    const fs::path punchPath = program.parent_path() / PunchFile;
    const auto punch = readWav(punchPath);
    if (!punch)
        fail("cannot read " + punchPath.string());
    const auto soundLength = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(punch->seconds()));

    const fs::path work = fs::temp_directory_path() / ("gbx-sound-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::ofstream(work / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n0\r\n";

    const auto watching = Clock::now();
    SinkWatcher sink;
    Display display;
    // The program's window lies at 100,200 (its settings), the floor's well below it.
    const Window gbx = startWindow(display, program, work, {});
    const Window floorWindow = startWindow(display, clickFloor, work,
                                           {punchPath.string(), "-qwindowgeometry", "+100+500"});
    // An idle null sink takes up to 2 s to hand its first data to the watcher.
    std::this_thread::sleep_until(watching + 2s);

    const auto clickToSink = [&](const Window& window) -> std::optional<double> {
        // The window has the focus and the pointer rests on the button, as when a user clicks
        // in a window already in use; a click that focuses a window waits for the window manager.
        display.approach(window.id, window.x, window.y);
        std::this_thread::sleep_for(100ms);
        sink.arm();
        const auto clicked = display.click(window.x, window.y);
        const auto onset = sink.waitForOnset();
        if (!onset)
            return std::nullopt;
        std::this_thread::sleep_until(*onset + soundLength + 300ms);
        return inMilliseconds(*onset - clicked);
    };
    const auto rawClient = [&]() -> std::optional<double> {
        sink.arm();
        const auto began = Clock::now();
        if (const auto problem = playWithPulseAudio(*punch, "sound_bench"))
            fail("the raw client cannot play: " + *problem);
        const auto onset = sink.waitForOnset();
        return onset ? std::optional(inMilliseconds(*onset - began)) : std::nullopt;
    };

    const auto first = clickToSink(gbx);
    const auto firstFloor = clickToSink(floorWindow);
    std::vector<double> closed, open, floors, raw, closedRatio, openRatio, pathRatio;
    std::vector<double> closedRawRatio, openRawRatio;
    SpellCpu idle, afterSound;
    double busiestAfterSound = 0;  // the program's, of one spell
    double spellSeconds = 0;
    int missed = 0, lingered = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!waitForStreams(gbx.pid, false, CloseTimeout))
            fail("the audio device stays open " + std::to_string(CloseTimeout.count()) +
                 " s after a sound");
        const SpellCpu idleSpell = idleFor(gbx.pid, server, Spell);
        const auto closedClick = clickToSink(gbx);
        const SpellCpu afterSpell = idleFor(gbx.pid, server, Spell);
        lingered += playbackStreams(gbx.pid) > 0;
        const auto openClick = clickToSink(gbx);
        const auto floorClick = clickToSink(floorWindow);
        const auto rawPlay = rawClient();
        if (!closedClick || !openClick || !floorClick || !rawPlay) {
            ++missed;  // a sound did not reach the sink
            continue;
        }
        idle.program += idleSpell.program;
        idle.server += idleSpell.server;
        afterSound.program += afterSpell.program;
        afterSound.server += afterSpell.server;
        busiestAfterSound = std::max(busiestAfterSound, afterSpell.program);
        spellSeconds += std::chrono::duration<double>(Spell).count();
        closed.push_back(*closedClick);
        open.push_back(*openClick);
        floors.push_back(*floorClick);
        raw.push_back(*rawPlay);
        closedRatio.push_back(*closedClick / *floorClick);
        openRatio.push_back(*openClick / *floorClick);
        pathRatio.push_back(*floorClick / *rawPlay);
        closedRawRatio.push_back(*closedClick / *rawPlay);
        openRawRatio.push_back(*openClick / *rawPlay);
    }
    endAndPeakMemory(gbx.pid);
    endAndPeakMemory(floorWindow.pid);
    fs::remove_all(work);
    if (!first || !firstFloor || closed.empty())
        fail("no sound reached the sink");

    print("floor: click on a plain window playing through a raw client", median(floors), "ms");
    print("raw PulseAudio client alone, no window", median(raw), "ms");
    print("floor / raw client alone (the pointer's way to the button)", median(pathRatio), "x");
    print("first click after start-up to first sample", *first, "ms");
    print("first click / the floor's first click", *first / *firstFloor, "x",
          atMost(*first / *firstFloor, 1.2));
    print("click to first sample, device closed", median(closed), "ms");
    print("click to first sample, device closed / floor", median(closedRatio), "x",
          atMost(median(closedRatio), 1.2));
    print("click to first sample, device closed / raw client alone", median(closedRawRatio), "x");
    print("click to first sample, device open", median(open), "ms");
    print("click to first sample, device open / floor", median(openRatio), "x",
          atMost(median(openRatio), 1.2));
    print("click to first sample, device open / raw client alone", median(openRawRatio), "x");
    print("rounds whose stream was still on the server 1.5 s after a sound", lingered,
          ("of " + std::to_string(rounds)).c_str());
    const auto share = [&](double seconds) { return seconds / spellSeconds * 100; };
    print("CPU in the 1.5 s after a sound, grudgebox", share(afterSound.program), "% of a core",
          atMost(share(afterSound.program), 0.1, "%"));
    print("CPU in the 1.5 s after a sound, grudgebox, the busiest spell",
          busiestAfterSound / std::chrono::duration<double>(Spell).count() * 100, "% of a core");
    print("CPU in 1.5 s idle spells (no stream), grudgebox", share(idle.program), "% of a core");
    print("CPU in the 1.5 s after a sound, sound server", share(afterSound.server), "% of a core");
    print("CPU in 1.5 s idle spells (no stream), sound server", share(idle.server), "% of a core");
    const double serverRatio = idle.server > 0 ? afterSound.server / idle.server : 0;
    print("sound server after a sound / idle", serverRatio, "x", atMost(serverRatio, 1.1));
    if (missed)
        print("rounds left out (a sound not heard)", missed, "");
    return 0;
}
