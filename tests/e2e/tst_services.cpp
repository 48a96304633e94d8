// The end-to-end harness against the real private services, with a probe window of known
// layout in place of the program: when these fail, no end-to-end result can be trusted.
#include "PrintQueue.h"
#include "ProbeWindow.h"
#include "ProgramUnderTest.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <memory>
#include <tuple>

using namespace gbx::e2e;

// Each test that needs a window starts a probe with a title and a frame position, finds that
// window, acts on it or measures it through XDisplay, and compares the result with the probe's
// known layout, exit code or output. The services are loaded once and shared by all tests, so a
// window of one test can still be listed when the next begins.
class TestServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void environmentHoldsOnlyThePrivateServices();
    void failuresExplainThemselves();
    void windowSearchMatchesTitleAndProcessExactly();
    void frameAndClientGeometry_data();
    void frameAndClientGeometry();
    void typedTextAndKeysReachTheWindow();
    void clickAtScreenPosition();
    void topLevelWindowsFollowClosing();
    void screenshotShowsTheWindow();

    void analysisFindsToneAndSilence_data();
    void analysisFindsToneAndSilence();
    void playedSoundsAreRecordedInOrder();

    void printedJobsBecomePdfsInOrder();

    void desktopsStartAndStopPrivately_data();
    void desktopsStartAndStopPrivately();

private:
    // Usable only once init() has created m_dir, because HOME is placed inside it.
    QProcessEnvironment environment() const;
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<ProgramUnderTest> startProbe(const QString& title, QPoint framePosition);
    void makeSound(const QString& name, const QStringList& soxEffects);
    QStringList shownTitles() const;
    void checkHarnessOn(const QProcessEnvironment& desktop, bool xwayland);

    Services m_services;
    // Replaced before each test and each data row; the old directory is deleted with its
    // QTemporaryDir, so no test finds files of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestServices::initTestCase()
{
    QVERIFY2(m_services.load({Service::X11, Service::Pulse, Service::Cups}),
             qPrintable(m_services.errorString()));
    QVERIFY2(!qEnvironmentVariable("GBX_PROBE_WINDOW").isEmpty(), "GBX_PROBE_WINDOW is not set");
}

void TestServices::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QProcessEnvironment TestServices::environment() const
{
    return m_services.environment(path(QStringLiteral("home")));
}

// Does not wait for the window: callers check the pointer, which is null when start() fails, and
// then call waitForWindow() if they need it. The caller owns the process object and keeps it for
// as long as it needs the probe.
std::unique_ptr<ProgramUnderTest> TestServices::startProbe(const QString& title,
                                                           QPoint framePosition)
{
    auto probe = std::make_unique<ProgramUnderTest>(environment());
    probe->setProgram(qEnvironmentVariable("GBX_PROBE_WINDOW"));
    const bool started = probe->start(
        {title, QString::number(framePosition.x()), QString::number(framePosition.y())},
        m_dir->path());
    return started ? std::move(probe) : nullptr;
}

// The input is sox's null file (-n), so the sound comes from the effects alone; it is written as
// 44100 Hz, mono, 16 bits. A failed check ends only this helper, not the calling test.
void TestServices::makeSound(const QString& name, const QStringList& soxEffects)
{
    // Without dither, silence stays digital silence.
    const QStringList arguments =
        QStringList{QStringLiteral("-D"),    QStringLiteral("-n"), QStringLiteral("-r"),
                    QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("1"),
                    QStringLiteral("-b"),    QStringLiteral("16"), path(name)} +
        soxEffects;
    QString error;
    QVERIFY2(runTool(QStringLiteral("sox"), arguments, environment(), 30s, &error),
             qPrintable(error));
}

// A failure to list the windows shows in the list, so that comparisons with it fail.
QStringList TestServices::shownTitles() const
{
    XDisplay display(environment());
    const auto windows = display.topLevelWindows();
    if (!windows)
        return {QStringLiteral("(cannot list windows: %1)").arg(display.errorString())};
    QStringList titles;
    for (const TopLevelWindow& window : *windows)
        titles.append(window.title);
    return titles;
}

void TestServices::environmentHoldsOnlyThePrivateServices()
{
    // Misleading values in the test's own process: had environment() let them through, the checks
    // below would see them. They are unset before the first check, because a failing check returns
    // at once and would leave them set for later tests.
    qputenv("DISPLAY", ":4242");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const QProcessEnvironment env = environment();
    qunsetenv("DISPLAY");
    qunsetenv("PULSE_SERVER");

    QCOMPARE(env.value(QStringLiteral("DISPLAY")), m_services.value(QStringLiteral("DISPLAY")));
    QVERIFY(env.value(QStringLiteral("DISPLAY")).startsWith(u':'));
    QVERIFY(env.value(QStringLiteral("DISPLAY")) != QStringLiteral(":4242"));
    // mid(5) cuts off the prefix "unix:", so unix:/run/pulse becomes the path /run/pulse, which
    // has to exist.
    QVERIFY(QFile::exists(env.value(QStringLiteral("PULSE_SERVER")).mid(5)));
    QVERIFY(QFile::exists(env.value(QStringLiteral("CUPS_SERVER"))));
    QVERIFY(QDir(env.value(QStringLiteral("GBX_PDF_DIR"))).exists());
    QCOMPARE(env.value(QStringLiteral("HOME")), path(QStringLiteral("home")));
    QVERIFY(QDir(env.value(QStringLiteral("HOME"))).exists());
    QVERIFY2(!env.contains(QStringLiteral("QT_QPA_PLATFORM")),
             "the test's own offscreen platform must not reach the program");
}

void TestServices::failuresExplainThemselves()
{
    // The variable points at the fresh test directory for this one load(), which therefore finds
    // nothing of the pulse service. It is restored before any check can return, so that a failure
    // does not carry over into later tests.
    const QByteArray servicesDir = qgetenv("GBX_SERVICES_DIR");
    qputenv("GBX_SERVICES_DIR", m_dir->path().toLocal8Bit());
    Services missing;
    const bool loaded = missing.load({Service::Pulse});
    qputenv("GBX_SERVICES_DIR", servicesDir);
    QVERIFY(!loaded);
    QVERIFY2(missing.errorString().contains(u"fixture pulse"), qPrintable(missing.errorString()));

    ProgramUnderTest withoutArguments(environment());
    withoutArguments.setProgram(qEnvironmentVariable("GBX_PROBE_WINDOW"));
    QVERIFY(withoutArguments.start());
    QVERIFY(!withoutArguments.waitForWindow(QStringLiteral("never shown")));
    const QString error = withoutArguments.errorString();
    QVERIFY2(error.contains(u"exited with code 1") && error.contains(u"usage:"), qPrintable(error));

    const auto running = startProbe(QStringLiteral("Probe still running"), {100, 100});
    QVERIFY(running);
    // waitForExit() gives an optional exit code, so this tests that there is none yet, not that
    // the code is 0.
    QVERIFY(!running->waitForExit(100ms));
    QVERIFY2(running->errorString().contains(u"still running"), qPrintable(running->errorString()));
}

// xdotool matches case-insensitively and anywhere in the title; the harness must not.
void TestServices::windowSearchMatchesTitleAndProcessExactly()
{
    const QString title = QStringLiteral("Probe exact");
    const auto probe = startProbe(title, {100, 100});
    QVERIFY(probe);
    const auto window = probe->waitForWindow(title);
    QVERIFY2(window, qPrintable(probe->errorString()));

    XDisplay display(environment());
    // windowsTitled() returns an optional list. An empty optional, meaning that the windows could
    // not be listed, equals no list, not even an empty one, so the empty results below prove
    // searches that worked and found nothing.
    QCOMPARE(display.windowsTitled(title), QList<WindowId>{*window});
    QCOMPARE(display.windowsTitled(title, probe->processId()), QList<WindowId>{*window});
    QCOMPARE(display.windowsTitled(title, probe->processId() + 1), QList<WindowId>{});
    QCOMPARE(display.windowsTitled(QStringLiteral("probe exact")), QList<WindowId>{});
    QCOMPARE(display.windowsTitled(QStringLiteral("Probe")), QList<WindowId>{});
    QCOMPARE(display.countWindowsTitled(title, probe->processId()), 1);
    QCOMPARE(display.countWindowsTitled(QStringLiteral("Probe")), 0);
}

void TestServices::frameAndClientGeometry_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QPoint>("framePosition");
    QTest::newRow("plain title") << QStringLiteral("Probe") << QPoint(123, 77);
    // Read as a pattern, this title does not match itself: after the dot, [1]+ asks for a 1 where
    // the title has a bracket. It is found only if the search takes it literally.
    QTest::newRow("title with regex characters")
        << QStringLiteral("probe.[1]+(x)? ^$ \\ | {2}") << QPoint(480, 300);
}

void TestServices::frameAndClientGeometry()
{
    QFETCH(QString, title);
    QFETCH(QPoint, framePosition);
    const auto probe = startProbe(title, framePosition);
    QVERIFY(probe);
    const auto window = probe->waitForWindow(title);
    QVERIFY2(window, qPrintable(probe->errorString()));

    XDisplay display(environment());
    const auto frame = display.frameGeometry(*window);
    QVERIFY2(frame, qPrintable(display.errorString()));
    const auto client = display.geometry(*window);
    QVERIFY2(client, qPrintable(display.errorString()));
    QCOMPARE(frame->topLeft(), framePosition);
    QCOMPARE(client->size(), probe::windowSize);
    QVERIFY(frame->contains(*client));
    // contains() also accepts two equal rectangles, so a frame reported without its decorations
    // would pass the check above; only a client area that starts lower shows that the title bar
    // was counted.
    QVERIFY2(client->top() > frame->top(), "the window manager gives the window a title bar");
}

void TestServices::typedTextAndKeysReachTheWindow()
{
    const QString title = QStringLiteral("Probe typing");
    const auto probe = startProbe(title, {200, 200});
    QVERIFY(probe);
    QVERIFY2(probe->waitForWindow(title), qPrintable(probe->errorString()));

    XDisplay display(environment());
    // This text is typed only to be removed: select all and BackSpace in one key() call show that
    // a modifier and a list of keys separated by spaces both work. If either failed, the output
    // compared below would differ.
    QVERIFY2(display.type(QStringLiteral("discarded")), qPrintable(display.errorString()));
    QVERIFY2(display.key(QStringLiteral("ctrl+a BackSpace")), qPrintable(display.errorString()));
    QVERIFY2(display.type(QStringLiteral("Grudge 42!")), qPrintable(display.errorString()));
    QVERIFY2(display.key(QStringLiteral("Return")), qPrintable(display.errorString()));

    const auto exitCode = probe->waitForExit();
    QVERIFY2(exitCode, qPrintable(probe->errorString()));
    QCOMPARE(*exitCode, probe::typedExit);
    QCOMPARE(probe->standardOutput(), QStringLiteral("typed:Grudge 42!\n"));
}

void TestServices::clickAtScreenPosition()
{
    const QString title = QStringLiteral("Probe clicking");
    const auto probe = startProbe(title, {300, 250});
    QVERIFY(probe);
    const auto window = probe->waitForWindow(title);
    QVERIFY2(window, qPrintable(probe->errorString()));

    XDisplay display(environment());
    const auto client = display.geometry(*window);
    QVERIFY2(client, qPrintable(display.errorString()));
    // buttonRect is relative to the client area, so its centre is added to the client's screen
    // position. The frame's corner would be too high by the title bar. With a client area at (301,
    // 270) and a centre of (60, 20), the click goes to (361, 290).
    QVERIFY2(display.clickAt(client->topLeft() + probe::buttonRect.center()),
             qPrintable(display.errorString()));

    const auto exitCode = probe->waitForExit();
    QVERIFY2(exitCode, qPrintable(probe->errorString()));
    QCOMPARE(*exitCode, probe::clickedExit);
    QCOMPARE(probe->standardOutput(), QStringLiteral("clicked\n"));
}

void TestServices::topLevelWindowsFollowClosing()
{
    const QString leftTitle = QStringLiteral("Probe left");
    const QString rightTitle = QStringLiteral("Probe right");
    const auto left = startProbe(leftTitle, {40, 40});
    QVERIFY(left);
    // Waiting for the left window before starting the right one fixes the order of mapping, and
    // with it the order of the list compared below.
    const auto leftWindow = left->waitForWindow(leftTitle);
    QVERIFY2(leftWindow, qPrintable(left->errorString()));
    const auto right = startProbe(rightTitle, {600, 40});
    QVERIFY(right);
    const auto rightWindow = right->waitForWindow(rightTitle);
    QVERIFY2(rightWindow, qPrintable(right->errorString()));

    // Windows of earlier tests may take a moment to leave the window manager's list.
    QTRY_COMPARE(shownTitles(), QStringList({leftTitle, rightTitle}));
    XDisplay display(environment());
    // The focus follows a little after mapping, so this polls. value_or(0) turns a missing answer
    // into an id that no window has, instead of reading an empty optional.
    QTRY_COMPARE(display.activeWindow().value_or(0), *rightWindow);
    QVERIFY2(display.waitUntilActive(*rightWindow), qPrintable(display.errorString()));
    QVERIFY(!display.waitUntilActive(*leftWindow, 200ms));
    QVERIFY2(display.errorString().contains(u"did not get the focus"),
             qPrintable(display.errorString()));

    // The key must go to the window named, not to the one that has the focus.
    QVERIFY2(display.key(*leftWindow, QStringLiteral("Escape")), qPrintable(display.errorString()));
    const auto exitCode = left->waitForExit();
    QVERIFY2(exitCode, qPrintable(left->errorString()));
    QCOMPARE(*exitCode, probe::escapeExit);
    QTRY_COMPARE(shownTitles(), QStringList{rightTitle});
    // Had Escape gone to the focused window instead, the right probe would have exited and the
    // left one would still be waiting.
    QVERIFY(right->isRunning());
}

void TestServices::screenshotShowsTheWindow()
{
    const QString title = QStringLiteral("Probe screenshot");
    const auto probe = startProbe(title, {500, 400});
    QVERIFY(probe);
    const auto window = probe->waitForWindow(title);
    QVERIFY2(window, qPrintable(probe->errorString()));
    XDisplay display(environment());
    const auto client = display.geometry(*window);
    QVERIFY2(client, qPrintable(display.errorString()));

    const QString shot = path(QStringLiteral("shot.png"));
    // Takes a new picture on every call, so that QTRY_COMPARE can watch the window being painted.
    // A failed screenshot yields 0 instead of a pixel of an image that was not written.
    const auto pixelAt = [&](QPoint point) {
        return display.screenshot(shot) ? QImage(shot).pixel(point) : QRgb{};
    };
    // Mapped is not yet painted.
    QTRY_COMPARE(pixelAt(client->topLeft() + probe::backgroundPoint), probe::background);
    QCOMPARE(QImage(shot).size(), QSize(1280, 1024));
    // With the frame at (500, 400), a point 40 pixels left of and above the client area is still
    // on the screen but outside the probe's background, so the picture cannot be that one colour
    // throughout.
    QVERIFY(pixelAt(client->topLeft() - QPoint(40, 40)) != probe::background);
}

void TestServices::analysisFindsToneAndSilence_data()
{
    QTest::addColumn<double>("frequency");
    QTest::newRow("220 Hz") << 220.0;
    QTest::newRow("880 Hz") << 880.0;
    QTest::newRow("3000 Hz") << 3000.0;
    QTest::newRow("silence") << 0.0;
}

// 0.3 s of silence, 0.5 s of a sine at half of full scale, 0.2 s of silence.
void TestServices::analysisFindsToneAndSilence()
{
    QFETCH(double, frequency);
    const QString name = QStringLiteral("sound.wav");
    if (frequency > 0) {
        makeSound(name, {QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"),
                         QString::number(frequency), QStringLiteral("vol"), QStringLiteral("0.5"),
                         QStringLiteral("pad"), QStringLiteral("0.3"), QStringLiteral("0.2")});
    } else {
        // trim cuts one second out of sox's endless null input, the same length as the tone case,
        // so the checks of duration and window count hold for both.
        makeSound(name, {QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("1")});
    }
    QString error;
    const auto recording = Recording::load(path(name), &error);
    QVERIFY2(recording, qPrintable(error));
    QCOMPARE(recording->sampleRate(), 44100);
    QCOMPARE(qRound(recording->duration() * 1000), 1000);
    const auto windows = recording->windows(50ms);
    // 1 s in steps of 50 ms gives 20 windows, and window n begins at n * 50 ms: number 2 at 0.10 s
    // and number 18 at 0.90 s lie in the silence, number 11 at 0.55 s inside the tone, which lasts
    // from 0.3 s to 0.8 s.
    QCOMPARE(windows.size(), size_t(20));

    if (frequency == 0) {
        QVERIFY(!recording->soundStart());
        // Exactly zero, which relies on makeSound() turning dither off.
        QCOMPARE(windows[10].rms, 0.0);
        return;
    }
    // value_or(-1) makes a sound that was not found fail with -1 as the actual value, instead of
    // reading an empty optional.
    QCOMPARE(recording->soundStart().value_or(-1), 0.3);
    QCOMPARE(recording->toneStart(frequency).value_or(-1), 0.3);
    // A tone that is not there must not be found, for 220 Hz one of 330 Hz; otherwise toneStart()
    // might just report any sound.
    QVERIFY(!recording->toneStart(frequency * 1.5));
    const SoundWindow& middle = windows[11];
    // Half a percent either way: 1.1 Hz at 220 Hz, 15 Hz at 3000 Hz.
    QVERIFY2(qAbs(middle.frequency - frequency) < frequency * 0.005,
             qPrintable(QString::number(middle.frequency)));
    // The RMS of a sine is its peak divided by the square root of 2, here 0.5 / 1.414 = 0.354, so
    // about 0.344 to 0.364 passes.
    QVERIFY2(qAbs(middle.rms - 0.5 / std::sqrt(2.0)) < 0.01,
             qPrintable(QString::number(middle.rms)));
    QVERIFY(windows[2].rms < 0.001);
    QVERIFY(windows[18].rms < 0.001);
}

void TestServices::playedSoundsAreRecordedInOrder()
{
    makeSound(QStringLiteral("low.wav"),
              {QStringLiteral("synth"), QStringLiteral("0.4"), QStringLiteral("sine"),
               QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5")});
    makeSound(QStringLiteral("high.wav"),
              {QStringLiteral("synth"), QStringLiteral("0.4"), QStringLiteral("sine"),
               QStringLiteral("1320"), QStringLiteral("vol"), QStringLiteral("0.5")});
    QString error;
    // Given several inputs, sox joins them one after another. Played as one file, the tones start
    // 0.4 s apart, with no pause for starting a second player.
    QVERIFY2(runTool(QStringLiteral("sox"),
                     {path(QStringLiteral("low.wav")), path(QStringLiteral("high.wav")),
                      path(QStringLiteral("both.wav"))},
                     environment(), 30s, &error),
             qPrintable(error));

    SinkRecorder recorder(environment());
    const QString recordingPath = path(QStringLiteral("recording.wav"));
    // The recorder has to run before paplay starts and may stop only after paplay has returned, or
    // part of the sound would be missing.
    QVERIFY2(recorder.start(recordingPath), qPrintable(recorder.errorString()));
    QTest::qWait(200);  // a lead-in of silence, which the recording must keep
    QVERIFY2(runTool(QStringLiteral("paplay"), {path(QStringLiteral("both.wav"))}, environment(),
                     30s, &error),
             qPrintable(error));
    QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

    const auto recording = Recording::load(recordingPath, &error);
    QVERIFY2(recording, qPrintable(error));
    const auto soundStart = recording->soundStart();
    QVERIFY2(soundStart, "nothing reached the null sink");
    // The wait of 200 ms less 50 ms of tolerance. A recording that dropped its leading silence
    // would start near 0.
    QVERIFY2(*soundStart >= 0.15, qPrintable(QStringLiteral("sound from %1 s").arg(*soundStart)));
    const auto low = recording->toneStart(440);
    const auto high = recording->toneStart(1320);
    QVERIFY(low && high);
    // The high tone begins where the low one ends, 0.4 s later: starts at 0.30 s and 0.72 s pass,
    // a distance of 0.5 s does not. The sign of the difference is kept, so the reverse order fails
    // too.
    QVERIFY2(qAbs(*high - *low - 0.4) <= 0.06,
             qPrintable(QStringLiteral("440 Hz at %1 s, 1320 Hz at %2 s").arg(*low).arg(*high)));
}

void TestServices::printedJobsBecomePdfsInOrder()
{
    PrintQueue queue(environment());
    // The form feed gives the second job two pages, so the page counts tell which job a PDF came
    // from.
    const QList<QPair<QString, QByteArray>> jobs{
        {QStringLiteral("one.txt"), "a grudge\n"},
        {QStringLiteral("two.txt"), "page one\fpage two\n"}};
    for (const auto& [name, text] : jobs) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QString error;
        QVERIFY2(runTool(QStringLiteral("lp"), {path(name)}, environment(), 30s, &error),
                 qPrintable(error));
    }

    const auto first = queue.waitForPdf();
    QVERIFY2(first, qPrintable(queue.errorString()));
    QCOMPARE(first->pages, 1);
    const auto second = queue.waitForPdf();
    QVERIFY2(second, qPrintable(queue.errorString()));
    QCOMPARE(second->pages, 2);
    QVERIFY(second->path != first->path);

    const QString png = path(QStringLiteral("page.png"));
    QVERIFY2(queue.renderPage(first->path, png), qPrintable(queue.errorString()));
    const QImage page(png);
    QVERIFY(!page.isNull());
    QVERIFY2(page.height() > page.width(), "a portrait page");
    // Counts pixels darker than mid-grey: some prove that text was printed, fewer than one in
    // twenty that the page was not filled. On a page of 600 by 800 pixels the limit is 24000.
    qsizetype dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                ++dark;
        }
    }
    QVERIFY2(dark > 0, "the text is on the page");
    QVERIFY2(dark < page.width() * page.height() / 20, "the page is mostly blank paper");
}

void TestServices::desktopsStartAndStopPrivately_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("wayland");
    QTest::newRow("mutter on X11") << QStringLiteral("mutter-x11") << false;
    QTest::newRow("mutter on Wayland") << QStringLiteral("mutter-wayland") << true;
    QTest::newRow("kwin on X11") << QStringLiteral("kwin-x11") << false;
    QTest::newRow("kwin on Wayland") << QStringLiteral("kwin-wayland") << true;
}

// Each its own display, found by what the env file says alone, where the harness works, and
// gone after `stop`.
void TestServices::desktopsStartAndStopPrivately()
{
    QFETCH(QString, desktop);
    QFETCH(bool, wayland);
    const QString script =
        qEnvironmentVariable("GBX_SOURCE_DIR") + QStringLiteral("/tests/e2e/gbx-services");
    const QString dir = path(QStringLiteral("services"));
    // Set up before the start, so that a desktop that comes up only in part is stopped too. It
    // also runs after the explicit stop at the end, where its result no longer matters. The
    // variables it captures by reference are declared earlier and so outlive it.
    const auto stop = qScopeGuard([&] {
        QString ignored;
        std::ignore = runTool(script, {QStringLiteral("stop"), desktop, dir},
                              QProcessEnvironment::systemEnvironment(), 30s, &ignored);
    });
    QString error;
    QVERIFY2(runTool(script, {QStringLiteral("start"), desktop, dir},
                     QProcessEnvironment::systemEnvironment(), 60s, &error),
             qPrintable(error));

    QFile envFile(dir + u'/' + desktop + QStringLiteral(".env"));
    QVERIFY(envFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QProcessEnvironment client;
    client.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const QByteArray& line : envFile.readAll().split('\n')) {
        // Splits at the first equals sign, so a value may hold more of them: A=b=c gives A and
        // b=c. Empty lines and lines without a name are passed over.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            client.insert(QString::fromUtf8(line.left(equals)),
                          QString::fromUtf8(line.mid(equals + 1)));
    }
    const QString display = client.value(QStringLiteral("DISPLAY"));
    QVERIFY2(display.startsWith(u':') && display != environment().value(QStringLiteral("DISPLAY")),
             qPrintable(display));
    const QString waylandDisplay = client.value(QStringLiteral("WAYLAND_DISPLAY"));
    QCOMPARE(!waylandDisplay.isEmpty(), wayland);
    if (wayland)
        QVERIFY2(waylandDisplay.startsWith(u'/') && QFile::exists(waylandDisplay),
                 qPrintable(waylandDisplay));
    // A window manager that follows EWMH sets this property on the root window. xprop prints a
    // line even when it is missing, so the output is searched for the window id.
    const auto supporting = runTool(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, client, 10s, &error);
    QVERIFY2(supporting && supporting->contains("window id"), qPrintable(error));
    checkHarnessOn(client, wayland);
    // A failed check inside checkHarnessOn() returns only from there, so the failure is asked for
    // here; the guard still stops the desktop.
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(runTool(script, {QStringLiteral("stop"), desktop, dir},
                     QProcessEnvironment::systemEnvironment(), 30s, &error),
             qPrintable(error));
    QVERIFY(!envFile.exists());
    QVERIFY(!runTool(QStringLiteral("xdpyinfo"), {}, client, 10s, &error));
    // For display :7 this is /tmp/.X11-unix/X7, the socket of the X server, which has to be gone
    // with it.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + display.mid(1)));
    if (wayland)
        QVERIFY(!QFile::exists(waylandDisplay));
}

// The frame where the probe put it, and under XWayland, which has no picture of its root
// window, a picture of the screen put together from the frames.
void TestServices::checkHarnessOn(const QProcessEnvironment& desktop, bool xwayland)
{
    // Starts from the usual environment, so HOME stays in the test directory, and lets the
    // desktop's variables replace those of the same name, DISPLAY above all. The platform is set
    // last so that the desktop's variables cannot override it.
    QProcessEnvironment environment = this->environment();
    environment.insert(desktop);
    // The harness reads X windows: with Qt's Wayland plugin installed, the probe would
    // otherwise open as a Wayland client where WAYLAND_DISPLAY is set.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ProgramUnderTest probe(environment);
    probe.setProgram(qEnvironmentVariable("GBX_PROBE_WINDOW"));
    const QString title = QStringLiteral("Probe on another desktop");
    QVERIFY2(probe.start({title, QStringLiteral("300"), QStringLiteral("200")}, m_dir->path()),
             qPrintable(probe.errorString()));
    const auto window = probe.waitForWindow(title);
    QVERIFY2(window, qPrintable(probe.errorString()));

    XDisplay display(environment);
    const auto frame = display.frameGeometry(*window);
    QVERIFY2(frame, qPrintable(display.errorString()));
    QCOMPARE(frame->topLeft(), QPoint(300, 200));
    const auto client = display.geometry(*window);
    QVERIFY2(client, qPrintable(display.errorString()));
    QCOMPARE(client->size(), probe::windowSize);
    QVERIFY(frame->contains(*client));
    // On X11 it is the root window's picture, as on openbox, only slower under mutter.
    if (!xwayland)
        return;

    const QString shot = path(QStringLiteral("desktop.png"));
    const auto pixelAt = [&](QPoint point) {
        return display.screenshot(shot) ? QImage(shot).pixel(point) : QRgb{};
    };
    QTRY_COMPARE(pixelAt(client->topLeft() + probe::backgroundPoint), probe::background);
    QCOMPARE(QImage(shot).size(), QSize(1280, 1024));
}

// Runs with a QCoreApplication: the windows belong to other processes, and the test itself uses
// only QImage, which needs no display.
QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
