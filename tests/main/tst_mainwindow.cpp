/*
 * Checks the real main window from outside: its look, where it opens, how it answers the keyboard,
 * which file a button plays and what it saves on leaving. Each test sets up a FakeDesktop and a
 * TestDirectory before the window, because the constructor already reads GBX.stg and calls on the
 * desktop. Tests that need focus or key events get the window from forms::showForm and leave it to
 * cleanup(); the others keep it as a local. GBXMast::AppState is shared by all of them, so init()
 * resets it before each test and each data row.
 */
#include "fakes/FakeDesktop.h"
#include "fakes/TestDirectory.h"
#include "forms/FormLifetime.h"
#include "main/frmGBXMain.h"
#include "settings/GBXMast.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { GBXMast::AppState = {}; }
    void cleanup() { forms::unloadAll(); }

    void hasTheDesignedFace()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        frmGBXMain window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Grudgebox Jr."));
        // The last of the ten buttons starts at 44 * 9 = 396 and is 41 wide, so the row ends at
        // 437 and one pixel is left over, as it is below the buttons.
        QCOMPARE(window.centralWidget()->size(), QSize(438, 42));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!window.windowIcon().isNull());

        const QStringList acts{"Dynamite", "Hit",   "Smash", "Machine Gun", "Punch",
                               "Tickle",   "Flush", "Shoot", "Zap",         "Die"};
        QSet<qint64> pictures;
        for (int index = 0; index < frmGBXMain::ButtonCount; ++index) {
            const QPushButton* button = window.soundButton(index);
            QCOMPARE(button->geometry(), QRect(44 * index, 0, 41, 41));
            QCOMPARE(button->toolTip(), acts[index]);
            QCOMPARE(button->accessibleName(), acts[index]);
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->icon().actualSize(QSize(32, 32)), QSize(32, 32));
            pictures.insert(button->icon().pixmap(32, 32).toImage().cacheKey());
        }
        QCOMPARE(pictures.size(), frmGBXMain::ButtonCount);

        QStringList captions;
        for (const QAction* item : window.menuBar()->actions()) {
            QVERIFY(!item->menu());  // each runs its command at once
            captions << item->text();
        }
        QCOMPARE(captions, (QStringList{"E&xit", "&Configure", "&About"}));
    }

    void opensWhereTheSettingsSay()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        // The top comes first, then the left, both in fifteenths of a pixel: 1500 / 15 = 100 down
        // and 3000 / 15 = 200 across. The file must exist before the window is built.
        dir.write("GBX.stg", "1500\r\n3000\r\n1\r\n1\r\n");
        frmGBXMain window;
        QCOMPARE(window.pos(), QPoint(200, 100));  // before it is ever shown
        // Both flags are stored as 1, but only WorrySounds is turned into -1 on loading.
        QCOMPARE(GBXMast::AppState.ContribFlag, 1);
        QCOMPARE(GBXMast::AppState.WorrySounds, -1);
        QCOMPARE(GBXMast::AppState.AppDir, QCoreApplication::applicationDirPath());
        QCOMPARE(GBXMast::WorryDone, -1);
        QCOMPARE(desktop.randomizeCalls, 1);
    }

    void keepsItsCaptionBarReachable_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QPoint>("position");
        // Here -120 / 15 = -8, which still leaves part of the caption on the screen. The far left
        // row asks for -30000 / 15 = -2000 and the last one for 32000 / 15 = 2133, below a screen
        // 1024 high, so both are pulled back.
        QTest::newRow("partly above the screen stays")
            << QByteArray("-120\r\n0\r\n0\r\n0\r\n") << QPoint(0, -8);
        QTest::newRow("right edge hanging off stays")
            << QByteArray("1500\r\n18000\r\n0\r\n0\r\n") << QPoint(1200, 100);
        QTest::newRow("far left comes back")
            << QByteArray("1500\r\n-30000\r\n0\r\n0\r\n") << QPoint(0, 100);
        QTest::newRow("below the screen comes back")
            << QByteArray("32000\r\n300\r\n0\r\n0\r\n") << QPoint(20, -1);  // -1: bottom
    }
    void keepsItsCaptionBarReachable()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QPoint, position);
        FakeDesktop desktop;
        TestDirectory dir;
        dir.write("GBX.stg", settings);
        frmGBXMain window;
        // The bottom position depends on the height of the window frame, which is known only once
        // the window exists, so the row carries -1 as a marker.
        if (position.y() == -1)
            position.setY(1024 - window.frameGeometry().height());
        QCOMPARE(window.pos(), position);
    }

    void tabCyclesThroughTheButtons()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        auto* window = forms::showForm<frmGBXMain>();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->soundButton(0));
        for (int step = 1; step <= frmGBXMain::ButtonCount; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The tenth Tab leaves button 9 and must wrap round to button 0, hence the remainder.
            QCOMPARE(QApplication::focusWidget(), window->soundButton(step % 10));
        }
    }

    // Enter and Space alike press the focused button; Tab moves on first.
    void theKeyboardPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("played");  // file names in the program's directory
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << QStringList{"gbx11.010"};
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringList{"gbx11.010"};
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << QStringList{"gbx11.010"};
        QTest::newRow("Ctrl+Return is no press")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << QStringList{};
    }
    void theKeyboardPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, played);
        FakeDesktop desktop;
        TestDirectory dir;
        dir.write("gbx11.010", "RIFF");
        auto* window = forms::showForm<frmGBXMain>();
        // This has to follow showForm, since building the window points AppDir at the test
        // binary's own directory.
        GBXMast::AppState.AppDir = dir.path();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->soundButton(2));  // Smash
        desktop.played.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        // The rows hold bare names because the temporary directory differs from run to run.
        for (QString& name : played)
            name = dir.filePath(name);
        QCOMPARE(desktop.played, played);
    }

    // The program's directory is a local path; only the stored names use
    // backslashes.
    void playsFromAProgramDirectoryOfAnyName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "program";
        // On Linux a backslash is an ordinary character in a file name, so neither this folder nor
        // the next may be split or have its ending trimmed.
        QTest::newRow("with a backslash") << "a\\b";
        QTest::newRow("ending in a backslash") << "ab\\";
    }
    void playsFromAProgramDirectoryOfAnyName()
    {
        QFETCH(QString, folder);
        FakeDesktop desktop;
        TestDirectory dir;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString programDir = dir.filePath(folder);
        QVERIFY(QFile(programDir + "/gbx20.010").open(QIODevice::WriteOnly));
        frmGBXMain window;
        GBXMast::AppState.AppDir = programDir;
        desktop.played.clear();
        window.cmdSnds_Click(0);
        QCOMPARE(desktop.played, QStringList{programDir + "/gbx20.010"});
    }

    void menuCommandsAnswerTheirAccessKeys()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        auto* window = forms::showForm<frmGBXMain>();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QSignalSpy configure(window, &frmGBXMain::configureRequested);
        QSignalSpy about(window, &frmGBXMain::aboutRequested);

        QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(configure.count(), 1);
        QCOMPARE(about.count(), 1);
        // Neither command saves the settings; the file appears only with the exit below.
        QVERIFY(!QFile::exists(dir.filePath("GBX.stg")));

        // Saving reverses the conversion on loading: 67 * 15 = 1005 for the top, 150 * 15 = 2250
        // for the left, and a WorrySounds of -1 is written as 1 in the fourth line.
        window->move(150, 67);
        GBXMast::AppState.WorrySounds = -1;
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(dir.read("GBX.stg"), QByteArray("1005\r\n2250\r\n0\r\n1\r\n"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
