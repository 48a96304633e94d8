// The real program as a client of a private sound server, PulseAudio or PipeWire: what a
// desktop's volume mixer shows of its sounds, and sounds that come back by themselves when the
// server went away and returns.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTest>

using namespace gbx::e2e;

namespace {

// The desktop file's id, which is also the name of the installed icon.
const QString AppId = QStringLiteral("com.quillmarsh.Grudgebox");

constexpr int Dynamite = 0;
constexpr int Punch = 4;
constexpr int Zap = 8;

const QByteArray WorrySoundsOff = "1500\r\n3000\r\n0\r\n0\r\n";
const QByteArray WorrySoundsOn = "1500\r\n3000\r\n0\r\n1\r\n";

enum class Outage { WhileIdle, WhilePlaying };

QString describe(const QList<SinkInput>& streams)
{
    QStringList names;
    for (const SinkInput& stream : streams)
        names << u'"' + stream.properties.value(QStringLiteral("media.name")) + u'"';
    return names.isEmpty() ? QStringLiteral("nothing") : names.join(QStringLiteral(" and "));
}

}  // namespace

Q_DECLARE_METATYPE(Outage)

class TestSoundServerEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestSoundServerEndToEnd() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void init()
    {
        GBX_E2E_BASE(init);
        // Out of the way of where the window will open.
        QVERIFY2(display().mouseMove({1200, 950}), qPrintable(display().errorString()));
    }

    // While a sound plays, the mixer lists it under the program's name and icon, in the role
    // of a game's sounds, and named after the act or the worry sound that plays, to its end.
    void theMixerNamesTheProgramAndWhatPlays_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("name");
        QTest::newRow("Punch") << QList<int>{Punch} << "Punch";
        QTest::newRow("Hit, both of its sounds") << QList<int>{1} << "Hit";
        QTest::newRow("Zap right after Punch") << QList<int>{Punch, Zap} << "Zap";
        QTest::newRow("a worry sound") << QList<int>{} << "Worry sound";
    }
    void theMixerNamesTheProgramAndWhatPlays()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, name);
        const bool worry = clicks.isEmpty();
        QVERIFY2(writeSettings(worry ? WorrySoundsOn : WorrySoundsOff), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        if (worry) {
            const auto centre = session().buttonCentre(*main, Punch);
            QVERIFY2(centre, qPrintable(session().errorString()));
            QTest::qWait(1200);  // a tick or more with nothing pending
            // The next tick, within a second, plays one.
            QVERIFY2(display().mouseMove(*centre), qPrintable(display().errorString()));
        }
        for (const int button : clicks)
            QVERIFY2(clickButton(*main, button), qPrintable(errorString()));

        const auto stream = waitForStreamNamed(name);
        QVERIFY2(stream, qPrintable(errorString()));
        const QList<std::pair<QString, QString>> expected{
            {QStringLiteral("application.name"), MainTitle},
            {QStringLiteral("application.id"), AppId},
            {QStringLiteral("application.icon_name"), AppId},
            {QStringLiteral("media.role"), QStringLiteral("game")},
            {QStringLiteral("media.name"), name}};
        QStringList wrong;
        for (const auto& [key, value] : expected) {
            if (stream->properties.value(key) != value)
                wrong << QStringLiteral("%1 is \"%2\", not \"%3\"")
                             .arg(key, stream->properties.value(key), value);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        const auto rest = namesUntilSilent();
        QVERIFY2(rest, qPrintable(errorString()));
        QCOMPARE(*rest, QStringList{name});
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    // Once the window is up the program keeps one stream on the server, corked, and a click
    // plays on that stream: the same index, not a stream made for it. The next one waits
    // corked again when the sound is over.
    void aClickPlaysOnTheStreamKeptReady()
    {
        QVERIFY2(writeSettings(WorrySoundsOff), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        SoundServer server(session().environment());
        const auto readyStream = [&]() -> std::optional<int> {
            const auto streams = server.sinkInputsOf(program().processId());
            if (!streams || streams->size() != 1 || !streams->first().corked)
                return std::nullopt;
            return streams->first().index;
        };
        std::optional<int> ready;
        QTRY_VERIFY2_WITH_TIMEOUT((ready = readyStream()).has_value(),
                                  qPrintable(server.errorString()), 10000);
        const int before = *ready;

        QVERIFY2(clickButton(*main, Dynamite), qPrintable(errorString()));
        const auto stream = waitForStreamNamed(QStringLiteral("Dynamite"));
        QVERIFY2(stream, qPrintable(errorString()));
        QCOMPARE(stream->index, before);
        QVERIFY2(server.waitUntilNothingPlays(program().processId()),
                 qPrintable(server.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT((ready = readyStream()).has_value(),
                                  qPrintable(server.errorString()), 10000);
        QVERIFY(*ready != before);

        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    // The server goes away and comes back. Meanwhile clicks are silent, the program goes on
    // and says once why it is silent; once the server is back, the next click is heard.
    void soundComesBackWithTheServer_data()
    {
        QTest::addColumn<Outage>("outage");
        QTest::newRow("server gone while idle") << Outage::WhileIdle;
        QTest::newRow("server gone while a sound plays") << Outage::WhilePlaying;
    }
    void soundComesBackWithTheServer()
    {
        QFETCH(Outage, outage);
        QVERIFY2(writeSettings(WorrySoundsOff), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(clickButton(*main, Dynamite), qPrintable(errorString()));
        QVERIFY2(waitForStreamNamed({}), qPrintable(errorString()));
        SoundServer server(session().environment());
        if (outage == Outage::WhileIdle) {
            QVERIFY2(server.waitUntilNothingPlays(program().processId()),
                     qPrintable(server.errorString()));
        }
        const auto restore = qScopeGuard([&server] {
            if (server.isStopped() && !server.start())
                qWarning("the sound server did not come back: %s",
                         qPrintable(server.errorString()));
        });
        QVERIFY2(server.stop(), qPrintable(server.errorString()));
        for (const int button : {Punch, 1, Zap})
            QVERIFY2(clickButton(*main, button), qPrintable(errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(program().standardError().contains(u"no sound"),
                                  qPrintable(program().standardError()), 10000);
        // The window still answers at once.
        QVERIFY2(display().key(*main, "alt+a"), qPrintable(display().errorString()));
        const auto about = program().waitForWindow(AboutTitle, 5s);
        QVERIFY2(about, qPrintable(program().errorString()));
        QVERIFY2(display().key(*about, "Return"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(AboutTitle), 0, 5000);

        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QString path = session().filePath(QStringLiteral("sink.wav"));
        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(path), qPrintable(recorder.errorString()));
        QVERIFY2(clickButton(*main, Punch), qPrintable(errorString()));
        QVERIFY2(waitForStreamNamed(QStringLiteral("Punch")), qPrintable(errorString()));
        QTest::qWait(700);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));
        QString error;
        const auto recording = Recording::load(path, &error);
        QVERIFY2(recording, qPrintable(error));
        QVERIFY2(recording->soundStart(), "nothing reached the sink after the server came back");
        QCOMPARE(program().standardError().count(QStringLiteral("no sound")), 1);

        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

private:
    // The program's streams that play: corked ones are silent.
    [[nodiscard]] std::optional<QList<SinkInput>> playingStreams(SoundServer& server)
    {
        auto streams = server.sinkInputsOf(program().processId());
        if (!streams)
            setErrorString(server.errorString());
        else
            streams->removeIf([](const SinkInput& stream) { return stream.corked; });
        return streams;
    }

    // The program's stream once every one of its streams that plays is named `name`, or any
    // name when `name` is empty.
    [[nodiscard]] std::optional<SinkInput> waitForStreamNamed(const QString& name)
    {
        SoundServer server(session().environment());
        const QDeadlineTimer deadline(5s);
        QStringList seen;
        while (!deadline.hasExpired()) {
            auto streams = playingStreams(server);
            if (!streams)
                return std::nullopt;
            const QString names = describe(*streams);
            if (seen.isEmpty() || seen.last() != names)
                seen << names;
            if (!streams->isEmpty() &&
                (name.isEmpty() || std::ranges::all_of(*streams, [&name](const SinkInput& stream) {
                     return stream.properties.value(QStringLiteral("media.name")) == name;
                 })))
                return streams->first();
            QTest::qWait(20);
        }
        setErrorString(QStringLiteral("no stream named \"%1\" played; what did: %2")
                           .arg(name, seen.join(QStringLiteral(", then "))));
        return std::nullopt;
    }

    // The names of the program's streams that play, from now until none does.
    [[nodiscard]] std::optional<QStringList> namesUntilSilent()
    {
        SoundServer server(session().environment());
        const QDeadlineTimer deadline(10s);
        QStringList names;
        while (!deadline.hasExpired()) {
            const auto streams = playingStreams(server);
            if (!streams)
                return std::nullopt;
            if (streams->isEmpty())
                return names;
            for (const SinkInput& stream : *streams) {
                const QString name = stream.properties.value(QStringLiteral("media.name"));
                if (!names.contains(name))
                    names << name;
            }
            QTest::qWait(20);
        }
        setErrorString(QStringLiteral("still playing after 10 s: ") + names.join(u", "));
        return std::nullopt;
    }
};

QTEST_GUILESS_MAIN(TestSoundServerEndToEnd)
#include "e2e_soundserver.moc"
