// The real program with its real sound files on a private sound server: what reaches the
// sink when a button is clicked is that button's file, sample for sample up to the volume,
// with nothing added above 11 kHz (no images of a rate conversion, no clicks).
#include "E2ETestBase.h"
#include "Sound.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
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

double dot(Samples a, Samples b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// First sample louder than a twentieth of the peak.
qsizetype firstSound(Samples x)
{
    float peak = 0;
    for (const float v : x)
        peak = std::max(peak, std::abs(v));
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

// The lag in [from, to] at which the recording lines up best with the start of the
// reference (its first 200 ms of sound, where every file differs most from silence).
qsizetype bestLag(Samples recording, Samples reference, int rate, qsizetype from, qsizetype to)
{
    const auto head = size_t(std::max<qsizetype>(0, firstSound(reference)));
    const Samples probe =
        reference.subspan(head, std::min(reference.size() - head, size_t(rate / 5)));
    return lineUp(recording, head, probe, (from + to) / 2, (to - from) / 2).second;
}

// 4th-order Butterworth high-pass at 11 kHz: two biquads.
std::vector<double> aboveElevenKilohertz(Samples x, int rate)
{
    std::vector<double> y(x.begin(), x.end());
    for (const double q : {0.5411961, 1.3065630}) {
        const double w = 2 * std::numbers::pi * 11000.0 / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0;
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

Comparison compare(Samples recording, qsizetype lag, Samples file, int rate)
{
    const auto block = size_t(rate / 20);
    const qsizetype slack = rate * 15 / 1000;
    const qsizetype gap = rate / 1000;
    double loudest = 0;
    for (size_t at = 0; at + block <= file.size(); at += block)
        loudest = std::max(loudest, dot(file.subspan(at, block), file.subspan(at, block)));

    Comparison result;
    double heardHigh = 0, fileHigh = 0, fileEnergy = 0;
    for (size_t at = 0; at + block <= file.size(); at += block) {
        const Samples wanted = file.subspan(at, block);
        const double wantedEnergy = dot(wanted, wanted);
        if (wantedEnergy < loudest * 1e-5)
            continue;
        ++result.blocks;
        auto [best, bestLag] = lineUp(recording, at, wanted, lag, slack);
        if (best < MinimumCorrelation)  // a longer gap: look further for the stream
            std::tie(best, bestLag) = lineUp(recording, at, wanted, lag, 8 * slack);
        // From where the block was expected to where it was found, and a little around.
        const qsizetype from =
            std::max<qsizetype>(0, std::min(lag, bestLag) + qsizetype(at) - slack);
        const qsizetype to = std::min<qsizetype>(
            qsizetype(recording.size()), std::max(lag, bestLag) + qsizetype(at + block) + slack);
        const Samples around =
            recording.subspan(size_t(from), size_t(std::max<qsizetype>(0, to - from)));
        const bool dropout = longestSilence(around) >= gap && longestSilence(wanted) < gap;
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
        const Samples heard = recording.subspan(size_t(lag + qsizetype(at)), block);
        const double gain = dot(heard, wanted) / wantedEnergy;
        heardHigh += energy(aboveElevenKilohertz(heard, rate));
        fileHigh += gain * gain * energy(aboveElevenKilohertz(wanted, rate));
        fileEnergy += gain * gain * wantedEnergy;
    }
    if (fileEnergy > 0)
        result.extraHighDb = 10 * std::log10(std::max(heardHigh - fileHigh, 1e-30) / fileEnergy);
    return result;
}

}  // namespace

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
        const auto sound = loadFile(file);
        QVERIFY2(sound, qPrintable(errorString()));
        for (int attempt = 1;; ++attempt) {
            const auto heard = recordClick(button, sound->duration());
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
            const Comparison result = compare(recording, lag, expected, rate);
            if (attempt < Attempts && spoilt(result))
                continue;
            expectMatch(result);
            return;
        }
    }

    // Hit: the whack for as long as the pause lasts, then the cry whole.
    void hitPlaysTheWhackThenTheWholeCry()
    {
        const auto whack = loadFile(6);
        QVERIFY2(whack, qPrintable(errorString()));
        const auto cry = loadFile(8);
        QVERIFY2(cry, qPrintable(errorString()));
        for (int attempt = 1;; ++attempt) {
            const auto heard = recordClick(1, 0.2 + cry->duration());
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
            QVERIFY2(whackHeard >= rate / 10 && whackHeard < qsizetype(whack->samples().size()),
                     qPrintable(QString::number(whackHeard)));

            const Comparison whackResult = compare(
                recording, whackAt, Samples(whack->samples()).first(size_t(whackHeard)), rate);
            const Comparison cryResult = compare(recording, cryAt, cry->samples(), rate);
            if (attempt < Attempts && (spoilt(whackResult) || spoilt(cryResult)))
                continue;
            expectMatch(whackResult);
            if (QTest::currentTestFailed())
                return;
            expectMatch(cryResult);
            return;
        }
    }

private:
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
    [[nodiscard]] std::optional<Recording> recordClick(int button, double seconds)
    {
        const QString path = session().filePath(QStringLiteral("sink-%1.wav").arg(button));
        SinkRecorder recorder(session().environment());
        if (!recorder.start(path)) {
            setErrorString(recorder.errorString());
            return std::nullopt;
        }
        const auto centre = session().buttonCentre(m_main, button);
        if (!centre || !display().clickAt(*centre)) {
            setErrorString(QStringLiteral("cannot click button %1: %2")
                               .arg(button)
                               .arg(centre ? display().errorString() : session().errorString()));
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

    WindowId m_main = 0;
};

QTEST_GUILESS_MAIN(TestRecordingsEndToEnd)
#include "e2e_recordings.moc"
