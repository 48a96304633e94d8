// Sound figures of the program on the X display in DISPLAY and the sound server that PULSE_SERVER
// names (its default sink a null sink), measured from outside: the time from a click on a sound
// button to the first sample of the sound at the sink, with the audio device closed (a click
// after a pause) and still open (a click soon after another sound), and the CPU that the
// program and the sound server use while the device stays open after a sound.
// The floor is a click on the same button of a window with the same widgets that plays the file
// through a raw PulseAudio client (click_floor): the pointer's way to the button is in both.
// A raw client started here, with no window, shows what that way costs. Each round takes one of
// each, so every ratio compares figures taken side by side; the median of the ratios is printed.
//
// usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PID ROUNDS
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
constexpr auto OpenSpell = 1500ms;  // idle CPU with the device open, in each round

[[noreturn]] void FailPulse(const char* what, int error)
{
    Fail(std::string(what) + ": " + pa_strerror(error));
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
        stream_ = pa_simple_new(nullptr, "sound_bench", PA_STREAM_RECORD, "null.monitor",
                                "sink watcher", &spec, nullptr, &attr, &error);
        if (!stream_)
            FailPulse("cannot record null.monitor", error);
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    ~SinkWatcher()
    {
        thread_.request_stop();
        thread_.join();
        pa_simple_free(stream_);
    }
    SinkWatcher(const SinkWatcher&) = delete;
    SinkWatcher& operator=(const SinkWatcher&) = delete;

    // From now on, the next sound's first sample is looked for.
    void Arm()
    {
        const std::scoped_lock lock(mutex_);
        onset_.reset();
        armed_ = true;
    }

    // The moment the first sample after Arm reached the sink.
    std::optional<Clock::time_point> Onset()
    {
        std::unique_lock lock(mutex_);
        found_.wait_for(lock, OnsetTimeout, [this] { return onset_.has_value(); });
        armed_ = false;
        return onset_;
    }

private:
    void Run(const std::stop_token& stop)
    {
        std::vector<int16_t> fragment(FragmentFrames);
        while (!stop.stop_requested()) {
            int error = 0;
            if (pa_simple_read(stream_, fragment.data(), fragment.size() * 2, &error) < 0)
                FailPulse("cannot read null.monitor", error);
            const Clock::time_point read = Clock::now();
            const auto loud = std::find_if(fragment.begin(), fragment.end(),
                                           [](int16_t s) { return std::abs(s) > SoundThreshold; });
            const std::scoped_lock lock(mutex_);
            if (!armed_ || onset_ || loud == fragment.end())
                continue;
            // The fragment arrived as its last sample was rendered.
            const auto after = fragment.end() - loud;
            onset_ = read - std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(double(after) / SinkRate));
            found_.notify_one();
        }
    }

    pa_simple* stream_ = nullptr;
    std::mutex mutex_;
    std::condition_variable found_;
    bool armed_ = false;
    std::optional<Clock::time_point> onset_;
    std::jthread thread_;
};

// The streams a process plays into the sound server: while the program's device is open, it has
// one.
int PlaybackStreams(pid_t pid)
{
    FILE* pactl = popen("pactl list sink-inputs", "r");
    if (!pactl)
        Fail("cannot run pactl");
    const std::string owner = "application.process.id = \"" + std::to_string(pid) + '"';
    int streams = 0;
    for (char line[512]; std::fgets(line, sizeof line, pactl);)
        streams += std::strstr(line, owner.c_str()) != nullptr;
    if (pclose(pactl) != 0)
        Fail("pactl failed");
    return streams;
}

bool WaitForStreams(pid_t pid, bool wanted, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while ((PlaybackStreams(pid) > 0) != wanted) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

struct Window {
    pid_t pid = 0;
    xcb_window_t id = 0;
    int x = 0;  // the middle of the Punch button, on the screen
    int y = 0;
};

Window StartWindow(Display& display, const fs::path& program, const fs::path& directory,
                   const std::vector<std::string>& arguments)
{
    const auto started = Clock::now();
    const pid_t pid = Start(program, directory, arguments);
    const auto painted = display.WaitForFirstPaint(pid, started + 20s);
    if (!painted) {
        EndAndPeakMemory(pid);
        Fail(program.string() + " drew nothing");
    }
    WaitUntilQuiet(pid, painted->at);
    const Rect rect = display.Geometry(painted->window);
    return {pid, painted->window, rect.x + ButtonPitch * PunchButton + ButtonPitch / 2,
            rect.y + rect.height - ClientHeight + ClientHeight / 2};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        Fail("usage: sound_bench PROGRAM CLICK_FLOOR SERVER_PID ROUNDS");
    const fs::path program = argv[1];
    const fs::path clickFloor = argv[2];
    const pid_t server = std::atoi(argv[3]);
    const int rounds = std::max(1, std::atoi(argv[4]));
    const fs::path punchPath = program.parent_path() / PunchFile;
    const auto punch = ReadWav(punchPath);
    if (!punch)
        Fail("cannot read " + punchPath.string());
    const auto soundLength = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(punch->Seconds()));

    const fs::path work = fs::temp_directory_path() / ("gbx-sound-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::ofstream(work / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n0\r\n";

    const auto watching = Clock::now();
    SinkWatcher sink;
    Display display;
    // The program's window lies at 100,200 (its settings), the floor's well below it.
    const Window gbx = StartWindow(display, program, work, {});
    const Window floorWindow = StartWindow(display, clickFloor, work,
                                           {punchPath.string(), "-qwindowgeometry", "+100+500"});
    // An idle null sink takes up to 2 s to hand its first data to the watcher.
    std::this_thread::sleep_until(watching + 2s);

    const auto clickToSink = [&](const Window& window) -> std::optional<double> {
        // The window has the focus and the pointer rests on the button, as when a user clicks
        // in a window already in use; a click that focuses a window waits for the window manager.
        display.Approach(window.id, window.x, window.y);
        std::this_thread::sleep_for(100ms);
        sink.Arm();
        const auto clicked = display.Click(window.x, window.y);
        const auto onset = sink.Onset();
        if (!onset)
            return std::nullopt;
        std::this_thread::sleep_until(*onset + soundLength + 300ms);
        return Milliseconds(*onset - clicked);
    };
    const auto rawClient = [&]() -> std::optional<double> {
        sink.Arm();
        const auto began = Clock::now();
        if (const auto problem = PlayWithPulseAudio(*punch, "sound_bench"))
            Fail("the raw client cannot play: " + *problem);
        const auto onset = sink.Onset();
        return onset ? std::optional(Milliseconds(*onset - began)) : std::nullopt;
    };

    const auto first = clickToSink(gbx);
    const auto firstFloor = clickToSink(floorWindow);
    std::vector<double> closed, open, floors, raw, closedRatio, openRatio, pathRatio;
    std::vector<double> closedRawRatio, openRawRatio;
    double programCpu = 0, serverCpu = 0, openSeconds = 0;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!WaitForStreams(gbx.pid, false, CloseTimeout))
            Fail("the audio device stays open " + std::to_string(CloseTimeout.count()) +
                 " s after a sound");
        std::this_thread::sleep_for(500ms);
        const auto closedClick = clickToSink(gbx);
        const double programBefore = ThreadCpuSeconds(gbx.pid);
        const double serverBefore = ThreadCpuSeconds(server);
        std::this_thread::sleep_for(OpenSpell);
        const double programUsed = ThreadCpuSeconds(gbx.pid) - programBefore;
        const double serverUsed = ThreadCpuSeconds(server) - serverBefore;
        if (!WaitForStreams(gbx.pid, true, 0s)) {
            ++missed;  // the device closed too soon after the sound for an open-device click
            continue;
        }
        programCpu += programUsed;
        serverCpu += serverUsed;
        openSeconds += std::chrono::duration<double>(OpenSpell).count();
        const auto openClick = clickToSink(gbx);
        const auto floorClick = clickToSink(floorWindow);
        const auto rawPlay = rawClient();
        if (!closedClick || !openClick || !floorClick || !rawPlay) {
            ++missed;  // a sound did not reach the sink
            continue;
        }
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
    EndAndPeakMemory(gbx.pid);
    EndAndPeakMemory(floorWindow.pid);
    fs::remove_all(work);
    if (!first || !firstFloor || closed.empty())
        Fail("no sound reached the sink");

    Print("floor: click on a plain window playing through a raw client", Median(floors), "ms");
    Print("raw PulseAudio client alone, no window", Median(raw), "ms");
    Print("floor / raw client alone (the pointer's way to the button)", Median(pathRatio), "x");
    Print("first click after start-up to first sample", *first, "ms");
    Print("first click / the floor's first click", *first / *firstFloor, "x");
    Print("click to first sample, device closed", Median(closed), "ms");
    Print("click to first sample, device closed / floor", Median(closedRatio), "x",
          AtMost(Median(closedRatio), 1.2));
    Print("click to first sample, device closed / raw client alone", Median(closedRawRatio), "x");
    Print("click to first sample, device open", Median(open), "ms");
    Print("click to first sample, device open / floor", Median(openRatio), "x",
          AtMost(Median(openRatio), 1.2));
    Print("click to first sample, device open / raw client alone", Median(openRawRatio), "x");
    const double programShare = openSeconds ? programCpu / openSeconds * 100 : 0;
    Print("idle CPU with the device open, grudgebox", programShare, "% of a core",
          AtMost(programShare, 0.5, "%"));
    Print("idle CPU with the device open, sound server",
          openSeconds ? serverCpu / openSeconds * 100 : 0, "% of a core");
    if (missed)
        Print("rounds left out (device closed too soon, or a sound not heard)", missed, "");
    return 0;
}
