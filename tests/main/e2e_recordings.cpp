// The real program with its real sound files on a private sound server, PulseAudio or PipeWire:
// what reaches the sink when a button is clicked is that button's file, sample for sample up to
// the volume, with nothing added above 11 kHz (no images of a rate conversion, no clicks). On
// PipeWire, which resamples, it is the file's band below 16 kHz, up to a fraction of a sample.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

using namespace gbx::e2e;

namespace {

using Samples = std::span<const float>;

constexpr double MinimumCorrelation = 0.98;
constexpr int Attempts = 3;
// Energy above 11 kHz that the recording has beyond the file's own (scaled to the
// recording's level), against the file's whole energy.
constexpr double MaximumExtraHighDb = -40;

// Hit's pause, from the start of the first sound to the start of the second, and how far the
// recording may stray from it: a few ms of the server's scheduling, far less than opening a
// device or connecting to the server takes.
constexpr double HitPause = 0.2;
constexpr double HitPauseTolerance = 0.025;

constexpr int Hit = 1;

// When a click comes, as the player sees it.
enum class Moment {
    FirstClickAfterStartUp,     // the player has only just loaded, if at all
    RightAfterTheDeviceClosed,  // it must open the device again
};

double dot(Samples a, Samples b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// First sample louder than a twentieth of the peak; -1 in digital silence.
qsizetype firstSound(Samples x)
{
    float peak = 0;
    for (const float v : x)
        peak = std::max(peak, std::abs(v));
    if (peak == 0)
        return -1;
    for (qsizetype i = 0; i < qsizetype(x.size()); ++i) {
        if (std::abs(x[size_t(i)]) >= peak / 20)
            return i;
    }
    return -1;
}

// The best correlation of `wanted` (at `at` in its file) with the recording for lags within
// `slack` of `lag`, and that lag.
std::pair<double, qsizetype> lineUp(Samples recording, size_t at, Samples wanted, qsizetype lag,
                                    qsizetype slack)
{
    const double wantedEnergy = dot(wanted, wanted);
    std::pair<double, qsizetype> best{-1, lag};
    for (qsizetype l = lag - slack; l <= lag + slack; ++l) {
        const qsizetype from = l + qsizetype(at);
        if (from < 0 || from + qsizetype(wanted.size()) > qsizetype(recording.size()))
            continue;
        const Samples heard = recording.subspan(size_t(from), wanted.size());
        const double heardEnergy = dot(heard, heard);
        const double c =
            heardEnergy > 0 ? dot(heard, wanted) / std::sqrt(heardEnergy * wantedEnergy) : 0;
        if (c > best.first)
            best = {c, l};
    }
    return best;
}

// The best correlation of `wanted` with the recording between its samples, from `from` on
// within half a sample either way, by windowed-sinc interpolation of the recording: where the
// sound server resampled, the file's samples fall between the recording's.
double lineUpBetweenSamples(Samples recording, qsizetype from, Samples wanted)
{
    constexpr int HalfTaps = 32;
    constexpr int Steps = 10;  // per sample
    const double wantedEnergy = dot(wanted, wanted);
    std::vector<double> heard(wanted.size());
    double best = -1;
    for (int step = -Steps / 2; step <= Steps / 2; ++step) {
        const double fraction = double(step) / Steps;
        std::array<double, 2 * HalfTaps> kernel{};
        for (int k = -HalfTaps + 1; k <= HalfTaps; ++k) {
            const double x = k - fraction;
            const double sinc =
                x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double blackman = 0.42 + 0.5 * std::cos(std::numbers::pi * x / HalfTaps) +
                                    0.08 * std::cos(2 * std::numbers::pi * x / HalfTaps);
            kernel[size_t(k + HalfTaps - 1)] = sinc * blackman;
        }
        for (size_t i = 0; i < wanted.size(); ++i) {
            double sum = 0;
            for (int k = -HalfTaps + 1; k <= HalfTaps; ++k) {
                const qsizetype at = from + qsizetype(i) + k;
                if (at >= 0 && at < qsizetype(recording.size()))
                    sum += recording[size_t(at)] * kernel[size_t(k + HalfTaps - 1)];
            }
            heard[i] = sum;
        }
        const double heardEnergy =
            std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0);
        const double c = heardEnergy > 0
                             ? std::inner_product(heard.begin(), heard.end(), wanted.begin(), 0.0) /
                                   std::sqrt(heardEnergy * wantedEnergy)
                             : 0;
        best = std::max(best, c);
    }
    return best;
}

// The lag in [from, to] at which the recording lines up best with the start of the
// reference (its first 200 ms of sound, where every file differs most from silence).
qsizetype bestLag(Samples recording, Samples reference, int rate, qsizetype from, qsizetype to)
{
    const auto head = size_t(std::max<qsizetype>(0, firstSound(reference)));
    const Samples probe =
        reference.subspan(head, std::min(reference.size() - head, size_t(rate / 5)));
    return lineUp(recording, head, probe, (from + to) / 2, (to - from) / 2).second;
}

// Butterworth filters as cascades of biquads, one per quality factor.
std::vector<double> butterworth(Samples x, int rate, double cutoff,
                                std::initializer_list<double> qualities, bool highPass)
{
    std::vector<double> y(x.begin(), x.end());
    for (const double q : qualities) {
        const double w = 2 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        const double b0 = (highPass ? 1 + c : 1 - c) / 2 / a0;
        const double b1 = (highPass ? -(1 + c) : 1 - c) / a0;
        const double b2 = b0;
        const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : y) {
            const double out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = out;
            v = out;
        }
    }
    return y;
}

// 4th order, high-pass and low-pass at 11 kHz.
std::vector<double> aboveElevenKilohertz(Samples x, int rate)
{
    return butterworth(x, rate, 11000, {0.5411961, 1.3065630}, true);
}
std::vector<double> belowElevenKilohertz(Samples x, int rate)
{
    return butterworth(x, rate, 11000, {0.5411961, 1.3065630}, false);
}

// 8th order, low-pass at 16 kHz. PipeWire's rate conversion and back, measured with white
// noise, keeps what lies below unchanged (flat to 16.5 kHz) and takes most of what lies above
// (-10 dB at 18.5 kHz, -27 dB at 19.5 kHz).
std::vector<float> belowSixteenKilohertz(Samples x, int rate)
{
    const auto y = butterworth(x, rate, 16000, {0.5097956, 0.6013449, 0.8999762, 2.5629154}, false);
    return {y.begin(), y.end()};
}

double energy(const std::vector<double>& x)
{
    return std::inner_product(x.begin(), x.end(), x.begin(), 0.0);
}

// The longest stretch of exact zeros.
qsizetype longestSilence(Samples x)
{
    qsizetype longest = 0, run = 0;
    for (const float v : x) {
        run = v == 0.0F ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The file against the recording, 50 ms at a time. Each block is lined up on its own,
// within 15 ms of the one before (120 ms if that fails). A loaded machine can starve the sound
// server: it then plays a few milliseconds of exact silence and goes on later in the stream. A
// block that does not match and holds such a gap where the file has none counts as a dropout, not a
// mismatch, and the next block finds the stream again.
struct Comparison {
    int blocks = 0;    // that sound (the file's silent stretches are left out)
    int dropouts = 0;  // of those, spoilt by the sound server
    int matched = 0;   // the same wave at some volume (correlation >= minimum)
    double worstCorrelation = 1;
    double extraHighDb = -300;  // over the matched blocks clear of dropouts
};

// `resampled`: the sound server converted the sound's rate and back, so only the band below
// 16 kHz is the file's, and a block may lie between the recording's samples.
Comparison compare(Samples recording, qsizetype lag, Samples file, int rate, bool resampled)
{
    const auto block = size_t(rate / 20);
    const qsizetype slack = rate * 15 / 1000;
    const qsizetype gap = rate / 1000;
    double loudest = 0;
    for (size_t at = 0; at + block <= file.size(); at += block)
        loudest = std::max(loudest, dot(file.subspan(at, block), file.subspan(at, block)));
    // What is compared; the dropouts' digital silence is looked for in what was recorded.
    std::vector<float> heardBand, fileBand;
    if (resampled) {
        heardBand = belowSixteenKilohertz(recording, rate);
        fileBand = belowSixteenKilohertz(file, rate);
    }
    const Samples heardSignal = resampled ? Samples(heardBand) : recording;
    const Samples fileSignal = resampled ? Samples(fileBand) : file;

    Comparison result;
    double heardHigh = 0, fileHigh = 0, fileEnergy = 0;
    for (size_t at = 0; at + block <= file.size(); at += block) {
        if (dot(file.subspan(at, block), file.subspan(at, block)) < loudest * 1e-5)
            continue;
        ++result.blocks;
        const Samples wanted = fileSignal.subspan(at, block);
        auto [best, bestLag] = lineUp(heardSignal, at, wanted, lag, slack);
        if (best < MinimumCorrelation && resampled)
            best = lineUpBetweenSamples(heardSignal, bestLag + qsizetype(at), wanted);
        if (best < MinimumCorrelation) {  // a longer gap: look further for the stream
            std::tie(best, bestLag) = lineUp(heardSignal, at, wanted, lag, 8 * slack);
            if (best < MinimumCorrelation && resampled)
                best = lineUpBetweenSamples(heardSignal, bestLag + qsizetype(at), wanted);
        }
        // From where the block was expected to where it was found, and a little around.
        const qsizetype from =
            std::max<qsizetype>(0, std::min(lag, bestLag) + qsizetype(at) - slack);
        const qsizetype to = std::min<qsizetype>(
            qsizetype(recording.size()), std::max(lag, bestLag) + qsizetype(at + block) + slack);
        const Samples around =
            recording.subspan(size_t(from), size_t(std::max<qsizetype>(0, to - from)));
        const bool dropout =
            longestSilence(around) >= gap && longestSilence(file.subspan(at, block)) < gap;
        if (best < MinimumCorrelation && dropout) {
            ++result.dropouts;
            continue;
        }
        result.worstCorrelation = std::min(result.worstCorrelation, best);
        if (best < MinimumCorrelation)
            continue;
        ++result.matched;
        lag = bestLag;
        if (dropout)
            continue;  // the gap's edges click
        // The volume from the energies, which a shift by a fraction of a sample leaves alone.
        const Samples heard = heardSignal.subspan(size_t(lag + qsizetype(at)), block);
        const double squaredGain =
            energy(belowElevenKilohertz(heard, rate)) / energy(belowElevenKilohertz(wanted, rate));
        heardHigh += energy(aboveElevenKilohertz(heard, rate));
        fileHigh += squaredGain * energy(aboveElevenKilohertz(wanted, rate));
        fileEnergy += squaredGain * dot(wanted, wanted);
    }
    if (fileEnergy > 0)
        result.extraHighDb = 10 * std::log10(std::max(heardHigh - fileHigh, 1e-30) / fileEnergy);
    return result;
}

}  // namespace

Q_DECLARE_METATYPE(Moment)

class TestRecordingsEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    // One run of the program plays every button.
    TestRecordingsEndToEnd() : E2ETestBase({Service::X11, Service::Pulse}, SessionScope::TestCase)
    {
    }

private slots:
    void initTestCase()
    {
        GBX_E2E_BASE(initTestCase);
        // Worry sounds off: moving from button to button must not play anything else.
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n0\r\n"), qPrintable(errorString()));
        QVERIFY2(display().mouseMove({1200, 950}), qPrintable(display().errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        m_main = *main;
    }

    void cleanupTestCase()
    {
        const auto end = qScopeGuard([this] { E2ETestBase::cleanupTestCase(); });
        if (!program().isRunning())
            return;
        QVERIFY2(display().key(m_main, QStringLiteral("alt+x")),
                 qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    void eachButtonPlaysItsFileUnchanged_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("file");
        QTest::newRow("Dynamite") << 0 << 20;
        QTest::newRow("Smash") << 2 << 11;
        QTest::newRow("Machine Gun") << 3 << 7;
        QTest::newRow("Punch") << 4 << 9;
        QTest::newRow("Tickle") << 5 << 5;
        QTest::newRow("Flush") << 6 << 4;
        QTest::newRow("Shoot") << 7 << 10;
        QTest::newRow("Zap") << 8 << 12;
        QTest::newRow("Die") << 9 << 2;
    }
    void eachButtonPlaysItsFileUnchanged()
    {
        QFETCH(int, button);
        QFETCH(int, file);
        expectClickPlaysFile(button, file);
    }

    // Hit: the whack for as long as the pause lasts, then the cry whole, the pause counted
    // from the whack's start. Both sounds of the click, even when the player is busy loading
    // or opening the device as the click comes.
    void hitPlaysTheWhackThenTheWholeCry_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::newRow("first click after start-up") << Moment::FirstClickAfterStartUp;
        QTest::newRow("right after the device closed") << Moment::RightAfterTheDeviceClosed;
    }
    void hitPlaysTheWhackThenTheWholeCry()
    {
        QFETCH(Moment, moment);
        const auto whack = loadFile(6);
        QVERIFY2(whack, qPrintable(errorString()));
        const auto cry = loadFile(8);
        QVERIFY2(cry, qPrintable(errorString()));
        const auto prepare = [this, moment] {
            return moment == Moment::FirstClickAfterStartUp ? restartProgram()
                                                            : waitUntilTheDeviceCloses();
        };
        for (int attempt = 1;; ++attempt) {
            const auto heard = recordClick(Hit, HitPause + cry->duration(), prepare);
            QVERIFY2(heard, qPrintable(errorString()));
            QCOMPARE(whack->sampleRate(), heard->sampleRate());
            QCOMPARE(cry->sampleRate(), heard->sampleRate());
            const Samples recording = heard->samples();
            const int rate = heard->sampleRate();

            const qsizetype start = firstSound(recording);
            QVERIFY2(start >= 0, "nothing reached the sink");
            const qsizetype rough = start - firstSound(whack->samples());
            const qsizetype whackAt =
                bestLag(recording, whack->samples(), rate, rough - rate / 40, rough + rate / 40);
            const qsizetype cryAt = bestLag(recording, cry->samples(), rate, whackAt + rate / 20,
                                            whackAt + rate * 3 / 5);
            const qsizetype whackHeard = cryAt - whackAt;
            const double pause = double(whackHeard) / rate;
            const QString pauseHeard =
                QStringLiteral("the cry starts %1 ms after the whack").arg(pause * 1000, 0, 'f', 1);
            qInfo("%s", qPrintable(pauseHeard));
            QVERIFY2(whackHeard >= rate / 10 && whackHeard < qsizetype(whack->samples().size()),
                     qPrintable(pauseHeard));

            const Comparison whackResult =
                compare(recording, whackAt, Samples(whack->samples()).first(size_t(whackHeard)),
                        rate, m_resampled);
            const Comparison cryResult =
                compare(recording, cryAt, cry->samples(), rate, m_resampled);
            if (attempt < Attempts && (spoilt(whackResult) || spoilt(cryResult)))
                continue;
            expectMatch(whackResult);
            if (QTest::currentTestFailed())
                return;
            expectMatch(cryResult);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(std::abs(pause - HitPause) <= HitPauseTolerance, qPrintable(pauseHeard));
            return;
        }
    }

    // The sound plays on unbroken while the program is held up (a machine busy with a build
    // can stop it for as long): the server has the whole sound from the start.
    void aSoundPlaysOnWhileTheProgramIsHeldUp()
    {
        constexpr int Dynamite = 0;
        const qint64 pid = program().processId();
        const auto resume = qScopeGuard([pid] { ::kill(pid_t(pid), SIGCONT); });
        expectClickPlaysFile(Dynamite, 20, [pid] {
            QTest::qWait(200);
            if (::kill(pid_t(pid), SIGSTOP) != 0)
                return false;
            QTest::qWait(1500);
            return ::kill(pid_t(pid), SIGCONT) == 0;
        });
    }

private:
    // The button's click plays the file, up to what a starved sound server spoils.
    void expectClickPlaysFile(int button, int file, const std::function<bool()>& afterClick = {})
    {
        const auto sound = loadFile(file);
        QVERIFY2(sound, qPrintable(errorString()));
        for (int attempt = 1;; ++attempt) {
            const auto heard = recordClick(button, sound->duration(), {}, afterClick);
            QVERIFY2(heard, qPrintable(errorString()));
            QCOMPARE(sound->sampleRate(), heard->sampleRate());  // else the player converts
            const Samples recording = heard->samples();
            const Samples expected = sound->samples();
            const int rate = heard->sampleRate();

            const qsizetype start = firstSound(recording);
            QVERIFY2(start >= 0, "nothing reached the sink");
            const qsizetype rough = start - firstSound(expected);
            const qsizetype lag =
                bestLag(recording, expected, rate, rough - rate / 40, rough + rate / 40);
            const Comparison result = compare(recording, lag, expected, rate, m_resampled);
            if (attempt < Attempts && spoilt(result))
                continue;
            expectMatch(result);
            return;
        }
    }

    [[nodiscard]] std::optional<Recording> loadFile(int number)
    {
        QString error;
        auto file = Recording::load(qEnvironmentVariable("GBX_SOURCE_DIR") +
                                        QStringLiteral("/assets/sounds/gbx%1.010").arg(number),
                                    &error);
        if (!file)
            setErrorString(error);
        return file;
    }

    // Clicks the button with the sink recording, until the sound has had `seconds` to play.
    // `prepare` brings the moment of the click, once the recording runs; `afterClick` runs
    // right after it.
    [[nodiscard]] std::optional<Recording> recordClick(int button, double seconds,
                                                       const std::function<bool()>& prepare = {},
                                                       const std::function<bool()>& afterClick = {})
    {
        const QString path = session().filePath(QStringLiteral("sink-%1.wav").arg(button));
        SinkRecorder recorder(session().environment());
        if (!recorder.start(path)) {
            setErrorString(recorder.errorString());
            return std::nullopt;
        }
        if (prepare && !prepare())
            return std::nullopt;
        const auto centre = session().buttonCentre(m_main, button);
        if (!centre || !display().clickAt(*centre)) {
            setErrorString(QStringLiteral("cannot click button %1: %2")
                               .arg(button)
                               .arg(centre ? display().errorString() : session().errorString()));
            return std::nullopt;
        }
        if (afterClick && !afterClick()) {
            setErrorString(QStringLiteral("the program could not be held up"));
            return std::nullopt;
        }
        QTest::qWait(int(seconds * 1000) + 400);
        if (!recorder.stop()) {
            setErrorString(recorder.errorString());
            return std::nullopt;
        }
        QString error;
        auto recording = Recording::load(path, &error);
        if (!recording)
            setErrorString(error);
        return recording;
    }

    // The file's sounding 50 ms blocks come back as the same wave (nine in ten at least, as
    // a starved server can also lose a little without a gap), but for the sound server's
    // dropouts, and carry nothing above 11 kHz that the file does not.
    // A recording that the sound server starved too often says nothing about the program:
    // the click is recorded again.
    static bool spoilt(const Comparison& result)
    {
        if (result.dropouts <= std::max(1, result.blocks / 4))
            return false;
        qInfo("%d of %d blocks lost to the sound server: once more", result.dropouts,
              result.blocks);
        return true;
    }

    static void expectMatch(const Comparison& result)
    {
        const QString figures = QStringLiteral(
                                    "%1 of %2 blocks match, %3 dropouts (worst correlation %4), "
                                    "extra above 11 kHz %5 dB")
                                    .arg(result.matched)
                                    .arg(result.blocks)
                                    .arg(result.dropouts)
                                    .arg(result.worstCorrelation, 0, 'f', 4)
                                    .arg(result.extraHighDb, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(result.blocks > 0, "the file is silent");
        QVERIFY2(result.dropouts <= std::max(1, result.blocks / 4), qPrintable(figures));
        QVERIFY2(result.matched * 10 >= (result.blocks - result.dropouts) * 9, qPrintable(figures));
        QVERIFY2(result.extraHighDb <= MaximumExtraHighDb, qPrintable(figures));
    }

    // Exit, and a new start of the program.
    [[nodiscard]] bool restartProgram()
    {
        if (!display().key(m_main, QStringLiteral("alt+x"))) {
            setErrorString(display().errorString());
            return false;
        }
        if (program().waitForExit() != 0) {
            setErrorString(QStringLiteral("Exit failed: ") + program().errorString());
            return false;
        }
        const auto main = startAndWaitForMain();
        if (main)
            m_main = *main;
        return main.has_value();
    }

    // The player closes the device (or corks it) once the last sound ends, or after a linger.
    [[nodiscard]] bool waitUntilTheDeviceCloses()
    {
        SoundServer server(session().environment());
        if (server.waitUntilNothingPlays(program().processId()))
            return true;
        setErrorString(server.errorString());
        return false;
    }

    WindowId m_main = 0;
    // PipeWire's graph runs at 48 kHz: what a stream at the files' 44.1 kHz plays is
    // resampled there, and again for the recording.
    const bool m_resampled = soundServerName() == u"pipewire";
};

QTEST_GUILESS_MAIN(TestRecordingsEndToEnd)
#include "e2e_recordings.moc"
