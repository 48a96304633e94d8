// Figures for bench/sound.sh, on the sound server that PULSE_SERVER names:
// how long cmdSnds_Click holds the window, and the time from it to the first
// sample at the null sink, with the device closed (first click after a pause)
// and open (a click soon after another), against a minimal PulseAudio client
// playing the same file as the floor. Prints "figure<TAB>value<TAB>unit" lines.
//
// usage: gbx_bench_sound [ROUNDS]   (run in a scratch directory: it reads GBX.stg there)

#include "Stats.h"
#include "main/frmGBXMain.h"
#include "platform/Forms.h"
#include "platform/SdlSoundPlayer.h"
#include "settings/GBXMast.h"

#include <SDL.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;
using bench::Median;
using bench::Milliseconds;
using namespace std::chrono_literals;

namespace {

constexpr int PunchButton = 4;  // a short sound: rounds stay short
const char* const PunchFile = "gbx9.010";
constexpr int SinkRate = 44100;
constexpr int FragmentFrames = SinkRate / 200;  // 5 ms
constexpr qint16 SoundThreshold = 64;           // about -54 dBFS

[[noreturn]] void Fail(const char* what, int error)
{
    std::fprintf(stderr, "gbx_bench_sound: %s: %s\n", what, pa_strerror(error));
    std::exit(1);
}

// Reads the null sink's monitor in 5 ms fragments and notes when the first
// sample of a sound reached the sink.
class SinkWatcher {
public:
    SinkWatcher()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, SinkRate, 1};
        const pa_buffer_attr attr{std::uint32_t(-1), std::uint32_t(-1), std::uint32_t(-1),
                                  std::uint32_t(-1), FragmentFrames * 2};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "gbx_bench_sound", PA_STREAM_RECORD, "null.monitor",
                                "sink watcher", &spec, nullptr, &attr, &error);
        if (!stream_)
            Fail("cannot record null.monitor", error);
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    ~SinkWatcher()
    {
        thread_.request_stop();
        thread_.join();
        pa_simple_free(stream_);
    }
    SinkWatcher(const SinkWatcher&) = delete;
    SinkWatcher& operator=(const SinkWatcher&) = delete;

    // The moment the next sound's first sample reached the sink.
    std::optional<Clock::time_point> nextOnset(Clock::duration timeout)
    {
        std::unique_lock lock(mutex_);
        onset_.reset();
        armed_ = true;
        found_.wait_for(lock, timeout, [this] { return onset_.has_value(); });
        armed_ = false;
        return onset_;
    }

private:
    void run(const std::stop_token& stop)
    {
        std::vector<qint16> fragment(FragmentFrames);
        while (!stop.stop_requested()) {
            int error = 0;
            if (pa_simple_read(stream_, fragment.data(), fragment.size() * 2, &error) < 0)
                Fail("cannot read null.monitor", error);
            const Clock::time_point read = Clock::now();
            const auto loud = std::find_if(fragment.begin(), fragment.end(),
                                           [](qint16 s) { return std::abs(s) > SoundThreshold; });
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

// The floor: connect, make a stream with the player's buffer size, write the
// file as it is and let the server convert it.
Clock::time_point PlayWithPulseAudio(const QString& path)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(qPrintable(path), &spec, &data, &size) || spec.format != AUDIO_S16LSB) {
        std::fprintf(stderr, "gbx_bench_sound: cannot read %s as 16-bit WAV\n", qPrintable(path));
        std::exit(1);
    }
    const Clock::time_point start = Clock::now();
    const pa_sample_spec sampleSpec{PA_SAMPLE_S16LE, std::uint32_t(spec.freq), spec.channels};
    const std::uint32_t buffer = 2 * 512 * 2 * spec.channels;  // two of SDL's 512-frame buffers
    const pa_buffer_attr attr{std::uint32_t(-1), buffer, std::uint32_t(-1), std::uint32_t(-1),
                              std::uint32_t(-1)};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "gbx_bench_sound", PA_STREAM_PLAYBACK, nullptr,
                                      "floor", &sampleSpec, nullptr, &attr, &error);
    if (!stream)
        Fail("cannot play", error);
    if (pa_simple_write(stream, data, size, &error) < 0 || pa_simple_drain(stream, &error) < 0)
        Fail("cannot play", error);
    pa_simple_free(stream);
    SDL_FreeWAV(data);
    return start;
}

void Print(const char* figure, double value, const char* unit)
{
    std::printf("%s\t%.3f\t%s\n", figure, value, unit);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    SinkWatcher sink;

    auto* window = platform::ShowForm<frmGBXMain>();
    QTest::qWait(1500);  // the window's preloading is done
    const QString punch = GBXMast::AppState.AppDir + u'/' + QLatin1String(PunchFile);
    const auto deviceClosed = platform::SdlSoundPlayer::DefaultLinger + 1500ms;

    std::vector<double> clickMicroseconds;
    std::vector<double> closedMilliseconds;
    std::vector<double> openMilliseconds;
    std::vector<double> floorMilliseconds;
    const auto clickToSink = [&](std::vector<double>& latencies) {
        std::optional<Clock::time_point> onset;
        std::thread waiter([&] { onset = sink.nextOnset(3s); });
        std::this_thread::sleep_for(20ms);  // the watcher is armed
        QElapsedTimer timer;
        const Clock::time_point click = Clock::now();
        timer.start();
        window->cmdSnds_Click(PunchButton);
        clickMicroseconds.push_back(double(timer.nsecsElapsed()) / 1000);
        waiter.join();
        if (onset)
            latencies.push_back(Milliseconds(*onset - click));
    };
    for (int round = 0; round < rounds; ++round) {
        QTest::qWait(int(std::chrono::milliseconds(deviceClosed).count()));
        clickToSink(closedMilliseconds);
        QTest::qWait(1000);  // the sound is over, the device still open
        clickToSink(openMilliseconds);
        QTest::qWait(1000);

        std::optional<Clock::time_point> onset;
        std::thread waiter([&] { onset = sink.nextOnset(3s); });
        std::this_thread::sleep_for(20ms);
        const Clock::time_point start = PlayWithPulseAudio(punch);
        waiter.join();
        if (onset)
            floorMilliseconds.push_back(Milliseconds(*onset - start));
    }
    platform::UnloadAll();

    if (closedMilliseconds.empty() || openMilliseconds.empty() || floorMilliseconds.empty()) {
        std::fprintf(stderr, "gbx_bench_sound: no sound reached the sink\n");
        return 1;
    }
    Print("cmdSnds_Click entry to return, median", Median(clickMicroseconds), "us");
    Print("cmdSnds_Click entry to return, max",
          *std::max_element(clickMicroseconds.begin(), clickMicroseconds.end()), "us");
    Print("click to first sample at sink, device closed, median", Median(closedMilliseconds), "ms");
    Print("click to first sample at sink, device open, median", Median(openMilliseconds), "ms");
    Print("floor: pa_simple client to first sample, median", Median(floorMilliseconds), "ms");
    Print("device closed / floor", Median(closedMilliseconds) / Median(floorMilliseconds), "x");
    return 0;
}
