// Sound figures of the program on the X display in DISPLAY and the sound server that PULSE_SERVER
// names (its default sink a null sink), measured from outside: the time from a click on a sound
// button to the first sample of the sound at the sink, with the audio device closed (a click
// after a pause) and still open (a click soon after another sound), against a raw PulseAudio
// client that connects and plays the same file; and the CPU that the program and the sound
// server use while the device stays open after a sound. Each round takes one of each, so every
// ratio compares figures taken side by side; the median of the ratios is printed.
//
// usage: sound_bench PROGRAM SERVER_PID ROUNDS
#include "Probe.h"
#include "Stats.h"
#include "Wav.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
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

// The floor: connect, make a stream with a buffer of two 512-frame periods, write the file's
// samples as they are and let the server convert them. Returns the moment it began.
Clock::time_point PlayWithPulseAudio(const Wav& wav)
{
    const Clock::time_point start = Clock::now();
    const pa_sample_spec spec{PA_SAMPLE_S16LE, wav.rate, static_cast<uint8_t>(wav.channels)};
    const uint32_t buffer = 2 * 512 * 2 * wav.channels;
    const pa_buffer_attr attr{uint32_t(-1), buffer, uint32_t(-1), uint32_t(-1), uint32_t(-1)};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "sound_bench", PA_STREAM_PLAYBACK, nullptr,
                                      "floor", &spec, nullptr, &attr, &error);
    if (!stream)
        FailPulse("cannot play", error);
    if (pa_simple_write(stream, wav.samples.data(), wav.samples.size(), &error) < 0 ||
        pa_simple_drain(stream, &error) < 0)
        FailPulse("cannot play", error);
    pa_simple_free(stream);
    return start;
}

// Streams playing into the sound server: while the program's device is open it has one.
int PlaybackStreams()
{
    FILE* pactl = popen("pactl list short sink-inputs", "r");
    if (!pactl)
        Fail("cannot run pactl");
    int lines = 0;
    for (int c; (c = std::fgetc(pactl)) != EOF;)
        lines += c == '\n';
    if (pclose(pactl) != 0)
        Fail("pactl failed");
    return lines;
}

bool WaitForStreams(bool wanted, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while ((PlaybackStreams() > 0) != wanted) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        Fail("usage: sound_bench PROGRAM SERVER_PID ROUNDS");
    const fs::path program = argv[1];
    const pid_t server = std::atoi(argv[2]);
    const int rounds = std::max(1, std::atoi(argv[3]));
    const auto punch = ReadWav(program.parent_path() / PunchFile);
    if (!punch)
        Fail(std::string("cannot read ") + PunchFile + " beside the program");
    const auto soundLength = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(punch->Seconds()));

    const fs::path work = fs::temp_directory_path() / ("gbx-sound-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::ofstream(work / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n0\r\n";

    SinkWatcher sink;
    Display display;
    const auto started = Clock::now();
    const pid_t pid = Start(program, work);
    const auto painted = display.WaitForFirstPaint(pid, started + 20s);
    if (!painted) {
        EndAndPeakMemory(pid);
        Fail("the program drew nothing");
    }
    // Ready, and the sink watcher has data flowing (an idle null sink takes up to 2 s).
    WaitUntilQuiet(pid, painted->at);
    std::this_thread::sleep_for(std::max(Clock::duration(0), started + 2s - Clock::now()));
    const Rect window = display.Geometry(painted->window);
    const int x = window.x + ButtonPitch * PunchButton + ButtonPitch / 2;
    const int y = window.y + window.height - ClientHeight + ClientHeight / 2;

    const auto clickToSink = [&]() -> std::optional<double> {
        sink.Arm();
        const auto clicked = display.Click(x, y);
        const auto onset = sink.Onset();
        if (!onset)
            return std::nullopt;
        std::this_thread::sleep_for(*onset + soundLength + 300ms - Clock::now());
        return Milliseconds(*onset - clicked);
    };
    const auto floor = [&]() -> std::optional<double> {
        sink.Arm();
        const auto began = PlayWithPulseAudio(*punch);
        const auto onset = sink.Onset();
        return onset ? std::optional(Milliseconds(*onset - began)) : std::nullopt;
    };

    const auto first = clickToSink();
    const auto firstFloor = floor();
    std::vector<double> closed, open, floors, closedRatio, openRatio;
    double programCpu = 0, serverCpu = 0, openSeconds = 0;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!WaitForStreams(false, CloseTimeout))
            Fail("the audio device stays open " + std::to_string(CloseTimeout.count()) +
                        " s after a sound");
        std::this_thread::sleep_for(500ms);
        const auto closedClick = clickToSink();
        if (!WaitForStreams(true, 0s)) {
            ++missed;  // the device closed too soon after the sound for an open-device click
            continue;
        }
        const double programBefore = ThreadCpuSeconds(pid);
        const double serverBefore = ThreadCpuSeconds(server);
        std::this_thread::sleep_for(OpenSpell);
        const double programUsed = ThreadCpuSeconds(pid) - programBefore;
        const double serverUsed = ThreadCpuSeconds(server) - serverBefore;
        if (!WaitForStreams(true, 0s)) {
            ++missed;
            continue;
        }
        programCpu += programUsed;
        serverCpu += serverUsed;
        openSeconds += std::chrono::duration<double>(OpenSpell).count();
        const auto openClick = clickToSink();
        const auto floorPlay = floor();
        if (!closedClick || !openClick || !floorPlay) {
            ++missed;
            continue;
        }
        closed.push_back(*closedClick);
        open.push_back(*openClick);
        floors.push_back(*floorPlay);
        closedRatio.push_back(*closedClick / *floorPlay);
        openRatio.push_back(*openClick / *floorPlay);
    }
    EndAndPeakMemory(pid);
    fs::remove_all(work);
    if (!first || !firstFloor || closed.empty())
        Fail("no sound reached the sink");

    Print("raw PulseAudio client to first sample (floor)", Median(floors), "ms");
    Print("first click after start-up to first sample", *first, "ms");
    Print("first click / floor beside it", *first / *firstFloor, "x");
    Print("click to first sample, device closed", Median(closed), "ms");
    Print("click to first sample, device closed / floor", Median(closedRatio), "x",
          AtMost(Median(closedRatio), 1.2));
    Print("click to first sample, device open", Median(open), "ms");
    Print("click to first sample, device open / floor", Median(openRatio), "x",
          AtMost(Median(openRatio), 1.2));
    const double programShare = programCpu / openSeconds * 100;
    Print("idle CPU with the device open, grudgebox", programShare, "% of a core",
          AtMost(programShare, 0.5, "%"));
    Print("idle CPU with the device open, sound server", serverCpu / openSeconds * 100,
          "% of a core");
    if (missed)
        Print("rounds left out (device closed too soon or sound not heard)", missed, "");
    return 0;
}
