// Sound figures of the program on the X display in DISPLAY and the sound server that PULSE_SERVER
// names (its default sink a null sink), measured from outside: the time from a click on a sound
// button to the first sample of the sound at the sink, with the audio device closed (a click
// once the program has no stream on the server) and open (a click soon after another sound,
// while a player that keeps its device open after a sound still has it), and the CPU that the
// program and the sound server use in the seconds after a sound, against the server's own in
// as many seconds with no stream of the program.
// The floor is a click on the same button of a window with the same widgets that plays the file
// through a raw PulseAudio client (click_floor): the pointer's way to the button is in both.
// A raw client started here, with no window, shows what that way costs. The native floor is the
// same window whose stream was made and linked before the click (NativePlayback.h): the fastest
// the server allows, with and without the window. Each round takes one of each, so every ratio
// compares figures taken side by side; the median of the ratios is printed.
// A subscription to the server's streams tells when each stream of the program stops playing
// (leaves the server, or is corked), against its sound's last sample at the sink. The bench's
// recorder of the sink keeps the server awake, which hides what an idle server does at the end
// of a stream (a null sink that nothing records sleeps up to 2 s at a time), so that time is also
// taken once the recorder is gone, from the click, less the sound and the median way to the sink.
//
// usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PIDS ROUNDS SERVER
// SERVER_PIDS: the sound server's processes, comma-separated; SERVER: pulse or pipewire.
#include "NativePlayback.h"
#include "Probe.h"
#include "RawPlayback.h"
#include "Stats.h"
#include "Wav.h"

#include <pulse/error.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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

    std::vector<double> recorderLatencies()
    {
        const std::scoped_lock lock(m_mutex);
        return m_recorderLatencies;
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
            // What the server says lay between the sink and this read: the part of every
            // onset that is the bench's way of hearing, not the client's way to the sink.
            const pa_usec_t latency = pa_simple_get_latency(m_stream, &error);
            if (error == 0)
                m_recorderLatencies.push_back(double(latency) / 1000);
            m_found.notify_one();
        }
    }

    pa_simple* m_stream = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_found;
    bool m_armed = false;
    std::optional<Clock::time_point> m_onset;
    std::vector<double> m_recorderLatencies;  // ms, at each onset
    std::jthread m_thread;
};

// Notes, through a subscription to the server's streams, each moment a stream of the process
// stopped playing: it left the server, or was corked while it played. The moment is the event's
// arrival; the stream's owner is asked for after it.
class StreamWatcher {
public:
    explicit StreamWatcher(pid_t pid)
        : m_pid(std::to_string(pid)), m_loop(pa_threaded_mainloop_new())
    {
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0)
            fail("no PulseAudio loop");
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "sound_bench watcher");
        pa_context_set_state_callback(m_context, &StreamWatcher::signal, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            fail("cannot reach the sound server");
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
                fail("cannot reach the sound server");
            pa_threaded_mainloop_wait(m_loop);
        }
        pa_context_set_subscribe_callback(m_context, &StreamWatcher::changed, this);
        pa_operation_unref(
            pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
        pa_threaded_mainloop_unlock(m_loop);
    }
    ~StreamWatcher()
    {
        pa_threaded_mainloop_stop(m_loop);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_free(m_loop);
    }
    StreamWatcher(const StreamWatcher&) = delete;
    StreamWatcher& operator=(const StreamWatcher&) = delete;

    // The first moment after `since` that a stream of the process stopped playing.
    std::optional<Clock::time_point> stoppedAfter(Clock::time_point since)
    {
        const std::scoped_lock lock(m_mutex);
        std::optional<Clock::time_point> first;
        for (const auto stop : m_stops) {
            if (stop > since && (!first || stop < *first))
                first = stop;
        }
        return first;
    }

private:
    struct Query {
        StreamWatcher* watcher;
        Clock::time_point at;
    };

    static void signal(pa_context* /*context*/, void* data)
    {
        pa_threaded_mainloop_signal(static_cast<StreamWatcher*>(data)->m_loop, 0);
    }

    static void changed(pa_context* context, pa_subscription_event_type_t type, uint32_t index,
                        void* data)
    {
        auto* self = static_cast<StreamWatcher*>(data);
        const auto at = Clock::now();
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
            const std::scoped_lock lock(self->m_mutex);
            const auto known = self->m_playing.find(index);
            if (known != self->m_playing.end()) {
                if (known->second)
                    self->m_stops.push_back(at);
                self->m_playing.erase(known);
            }
            return;
        }
        pa_operation* query = pa_context_get_sink_input_info(
            context, index, &StreamWatcher::described, new Query{self, at});
        if (query)
            pa_operation_unref(query);
    }

    static void described(pa_context* /*context*/, const pa_sink_input_info* info, int eol,
                          void* data)
    {
        auto* query = static_cast<Query*>(data);
        if (eol) {
            delete query;
            return;
        }
        StreamWatcher& self = *query->watcher;
        const char* owner = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
        if (!owner || self.m_pid != owner)
            return;
        const std::scoped_lock lock(self.m_mutex);
        const bool playing = info->corked == 0;
        const auto known = self.m_playing.find(info->index);
        if (known != self.m_playing.end() && known->second && !playing)
            self.m_stops.push_back(query->at);
        self.m_playing[info->index] = playing;
    }

    const std::string m_pid;
    pa_threaded_mainloop* m_loop;
    pa_context* m_context = nullptr;
    std::mutex m_mutex;
    std::map<uint32_t, bool> m_playing;  // the process's streams: playing, or corked
    std::vector<Clock::time_point> m_stops;
};

// The streams a process plays into the sound server, corked ones left out: while the program
// plays a sound, it has one.
int playbackStreams(pid_t pid)
{
    FILE* pactl = popen("pactl list sink-inputs", "r");
    if (!pactl)
        fail("cannot run pactl");
    const std::string owner = "application.process.id = \"" + std::to_string(pid) + '"';
    int streams = 0;
    bool corked = false;  // the stream being listed
    for (char line[512]; std::fgets(line, sizeof line, pactl);) {
        if (std::strstr(line, "Corked: "))
            corked = std::strstr(line, "Corked: yes") != nullptr;
        streams += !corked && std::strstr(line, owner.c_str()) != nullptr;
    }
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
    if (argc != 6)
        fail("usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PIDS ROUNDS SERVER");
    const fs::path program = argv[1];
    const fs::path clickFloor = argv[2];
    const std::vector<pid_t> server = parsePids(argv[3]);
    const int rounds = std::max(1, std::atoi(argv[4]));
    const std::string serverName = argv[5];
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
    std::optional<SinkWatcher> watcher(std::in_place);
    SinkWatcher& sink = *watcher;
    Display display;
    // The program's window lies at 100,200 (its settings), the floors' well below it.
    const Window gbx = startWindow(display, program, work, {});
    StreamWatcher streams(gbx.pid);
    const Window floorWindow = startWindow(display, clickFloor, work,
                                           {punchPath.string(), "-qwindowgeometry", "+100+500"});
    const Window nativeWindow =
        startWindow(display, clickFloor, work,
                    {punchPath.string(), "--native", serverName, "-qwindowgeometry", "+100+700"});
    auto native = makeNativePlayback(serverName, *punch, "sound_bench");
    // An idle null sink takes up to 2 s to hand its first data to the watcher.
    std::this_thread::sleep_until(watching + 2s);

    // From the click to the sound's first sample at the sink; `end` is its last sample there.
    struct Heard {
        double milliseconds = 0;
        Clock::time_point onset;
        Clock::time_point end;
    };
    // Each returns once the sound has played and `settle` more has passed.
    const auto clickToSink = [&](const Window& window,
                                 Clock::duration settle = 300ms) -> std::optional<Heard> {
        // The window has the focus and the pointer rests on the button, as when a user clicks
        // in a window already in use; a click that focuses a window waits for the window manager.
        display.approach(window.id, window.x, window.y);
        std::this_thread::sleep_for(100ms);
        sink.arm();
        const auto clicked = display.click(window.x, window.y);
        const auto onset = sink.waitForOnset();
        if (!onset)
            return std::nullopt;
        std::this_thread::sleep_until(*onset + soundLength + settle);
        return Heard{inMilliseconds(*onset - clicked), *onset, *onset + soundLength};
    };
    const auto rawClient = [&]() -> std::optional<double> {
        sink.arm();
        const auto began = Clock::now();
        if (const auto problem = playWithPulseAudio(*punch, "sound_bench"))
            fail("the raw client cannot play: " + *problem);
        const auto onset = sink.waitForOnset();
        return onset ? std::optional(inMilliseconds(*onset - began)) : std::nullopt;
    };
    const auto nativeClient = [&]() -> std::optional<double> {
        sink.arm();
        const auto began = Clock::now();
        native->play();
        const auto onset = sink.waitForOnset();
        if (!onset)
            return std::nullopt;
        std::this_thread::sleep_until(*onset + soundLength + 300ms);
        return inMilliseconds(*onset - began);
    };

    const auto first = clickToSink(gbx);
    const auto firstFloor = clickToSink(floorWindow);
    const auto firstNative = clickToSink(nativeWindow);
    std::vector<double> closed, open, floors, raw, natives, nativesAlone, closedRatio, openRatio;
    std::vector<double> pathRatio, closedRawRatio, openRawRatio, closedNativeRatio, openNativeRatio;
    std::vector<double> nativePathRatio;
    std::vector<Heard> programSounds;  // whose streams are looked at at the end
    SpellCpu idle, afterSound;
    double busiestAfterSound = 0;  // the program's, of one spell
    double spellSeconds = 0;
    int missed = 0, lingered = 0;
    int unheard[6]{};  // of each kind of sound in a round, in the order below
    for (int round = 0; round < rounds; ++round) {
        if (!waitForStreams(gbx.pid, false, CloseTimeout))
            fail("the audio device stays open " + std::to_string(CloseTimeout.count()) +
                 " s after a sound");
        const SpellCpu idleSpell = idleFor(gbx.pid, server, Spell);
        // The spell after the sound begins with its last sample at the sink.
        const auto closedClick = clickToSink(gbx, 0ms);
        const SpellCpu afterSpell = idleFor(gbx.pid, server, Spell);
        std::this_thread::sleep_for(300ms);
        lingered += playbackStreams(gbx.pid) > 0;
        const auto openClick = clickToSink(gbx);
        const auto floorClick = clickToSink(floorWindow);
        const auto nativeClick = clickToSink(nativeWindow);
        const auto rawPlay = rawClient();
        const auto nativePlay = nativeClient();
        const bool heard[]{bool(closedClick), bool(openClick), bool(floorClick),
                           bool(nativeClick), bool(rawPlay),   bool(nativePlay)};
        if (std::ranges::count(heard, false)) {
            ++missed;  // a sound did not reach the sink
            for (size_t kind = 0; kind < std::size(heard); ++kind)
                unheard[kind] += !heard[kind];
            continue;
        }
        programSounds.push_back(*closedClick);
        programSounds.push_back(*openClick);
        idle.program += idleSpell.program;
        idle.server += idleSpell.server;
        afterSound.program += afterSpell.program;
        afterSound.server += afterSpell.server;
        busiestAfterSound = std::max(busiestAfterSound, afterSpell.program);
        spellSeconds += std::chrono::duration<double>(Spell).count();
        const double closedMs = closedClick->milliseconds, openMs = openClick->milliseconds;
        const double floorMs = floorClick->milliseconds, nativeMs = nativeClick->milliseconds;
        closed.push_back(closedMs);
        open.push_back(openMs);
        floors.push_back(floorMs);
        natives.push_back(nativeMs);
        raw.push_back(*rawPlay);
        nativesAlone.push_back(*nativePlay);
        closedRatio.push_back(closedMs / floorMs);
        openRatio.push_back(openMs / floorMs);
        closedNativeRatio.push_back(closedMs / nativeMs);
        openNativeRatio.push_back(openMs / nativeMs);
        pathRatio.push_back(floorMs / *rawPlay);
        nativePathRatio.push_back(nativeMs / *nativePlay);
        closedRawRatio.push_back(closedMs / *rawPlay);
        openRawRatio.push_back(openMs / *rawPlay);
    }
    // Every stream has stopped by now (each round began with none playing), or never will.
    waitForStreams(gbx.pid, false, CloseTimeout);
    const std::vector<double> recorderLatencies = sink.recorderLatencies();
    // Alone with the program: the floors' ready streams would keep the server awake too.
    watcher.reset();
    native.reset();
    endAndPeakMemory(floorWindow.pid);
    endAndPeakMemory(nativeWindow.pid);
    std::vector<double> leavingUnwatched;
    for (int click = 0; click < std::min(rounds, 5); ++click) {
        std::this_thread::sleep_for(1500ms);
        display.approach(gbx.id, gbx.x, gbx.y);
        std::this_thread::sleep_for(100ms);
        const auto clicked = display.click(gbx.x, gbx.y);
        std::this_thread::sleep_until(clicked + soundLength + 2500ms);
        const auto end = clicked +
                         std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double, std::milli>(median(closed))) +
                         soundLength;
        if (const auto stopped = streams.stoppedAfter(clicked))
            leavingUnwatched.push_back(inMilliseconds(*stopped - end));
    }
    std::vector<double> leaving;  // from a sound's last sample at the sink to its stream's stop
    int neverLeft = 0;
    for (size_t sound = 0; sound < programSounds.size(); ++sound) {
        const auto stopped = streams.stoppedAfter(programSounds[sound].onset);
        const bool beforeNext = sound + 1 == programSounds.size() ||
                                (stopped && *stopped < programSounds[sound + 1].onset);
        if (stopped && beforeNext)
            leaving.push_back(inMilliseconds(*stopped - programSounds[sound].end));
        else
            ++neverLeft;
    }
    endAndPeakMemory(gbx.pid);
    fs::remove_all(work);
    if (!first || !firstFloor || !firstNative || closed.empty())
        fail("no sound reached the sink");

    print("floor: click on a plain window playing through a raw client", median(floors), "ms");
    print("raw PulseAudio client alone, no window", median(raw), "ms");
    print("floor / raw client alone (the pointer's way to the button)", median(pathRatio), "x");
    print("native floor: click on a plain window, its stream made before", median(natives), "ms");
    print("native client alone, no window", median(nativesAlone), "ms");
    print("native floor / native client alone", median(nativePathRatio), "x");
    if (!recorderLatencies.empty())
        print("the recorder's latency at an onset, as the server reports it",
              median(recorderLatencies), "ms");
    print("first click after start-up to first sample", first->milliseconds, "ms");
    print("first click / the floor's first click", first->milliseconds / firstFloor->milliseconds,
          "x", atMost(first->milliseconds / firstFloor->milliseconds, 1.2));
    print("first click / the native floor's first click",
          first->milliseconds / firstNative->milliseconds, "x",
          atMost(first->milliseconds / firstNative->milliseconds, 1.2));
    print("click to first sample, device closed", median(closed), "ms");
    print("click to first sample, device closed / floor", median(closedRatio), "x",
          atMost(median(closedRatio), 1.2));
    print("click to first sample, device closed / native floor", median(closedNativeRatio), "x",
          atMost(median(closedNativeRatio), 1.2));
    print("click to first sample, device closed / raw client alone", median(closedRawRatio), "x");
    print("click to first sample, device open", median(open), "ms");
    print("click to first sample, device open / floor", median(openRatio), "x",
          atMost(median(openRatio), 1.2));
    print("click to first sample, device open / native floor", median(openNativeRatio), "x",
          atMost(median(openNativeRatio), 1.2));
    print("click to first sample, device open / raw client alone", median(openRawRatio), "x");
    if (!leaving.empty()) {
        print("a sound's last sample at the sink to its stream's stop, median", median(leaving),
              "ms", atMost(median(leaving), 50, "ms"));
        const double slowest = *std::max_element(leaving.begin(), leaving.end());
        print("a sound's last sample at the sink to its stream's stop, slowest", slowest, "ms",
              atMost(slowest, 250, "ms"));
    }
    if (!leavingUnwatched.empty()) {
        print("the same with no recorder on the sink (from the click), median",
              median(leavingUnwatched), "ms", atMost(median(leavingUnwatched), 50, "ms"));
        const double slowest = *std::max_element(leavingUnwatched.begin(), leavingUnwatched.end());
        print("the same with no recorder on the sink (from the click), slowest", slowest, "ms",
              atMost(slowest, 250, "ms"));
    }
    if (neverLeft)
        print("sounds whose stream was still playing at the next click", neverLeft,
              ("of " + std::to_string(programSounds.size())).c_str());
    print("rounds whose stream was still on the server 1.8 s after a sound", lingered,
          ("of " + std::to_string(rounds)).c_str());
    const auto share = [&](double seconds) { return seconds / spellSeconds * 100; };
    print("CPU in the 1.5 s after a sound's last sample, grudgebox", share(afterSound.program),
          "% of a core", atMost(share(afterSound.program), 0.1, "%"));
    print("CPU in the 1.5 s after a sound's last sample, grudgebox, the busiest spell",
          busiestAfterSound / std::chrono::duration<double>(Spell).count() * 100, "% of a core");
    print("CPU in 1.5 s idle spells (nothing playing), grudgebox", share(idle.program),
          "% of a core");
    print("CPU in the 1.5 s after a sound's last sample, sound server", share(afterSound.server),
          "% of a core");
    print("CPU in 1.5 s idle spells (nothing playing), sound server", share(idle.server),
          "% of a core");
    const double serverRatio = idle.server > 0 ? afterSound.server / idle.server : 0;
    print("sound server after a sound / idle", serverRatio, "x", atMost(serverRatio, 1.1));
    if (missed) {
        print("rounds left out (a sound not heard)", missed, "");
        const char* const kinds[]{
            "grudgebox, device closed", "grudgebox, device open", "the floor",
            "the native floor",         "the raw client alone",   "the native client alone"};
        for (size_t kind = 0; kind < std::size(kinds); ++kind) {
            if (unheard[kind])
                print(std::string("sounds not heard: ") + kinds[kind], unheard[kind], "");
        }
    }
    return 0;
}
