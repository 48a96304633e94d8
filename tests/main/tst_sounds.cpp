// The sound buttons and the worry sounds of the real main window, with a
// desktop that records what reaches the player and serves scripted draws.

#include "core/Conversions.h"
#include "fakes/FakeDesktop.h"
#include "fakes/TestDirectory.h"
#include "forms/FormLifetime.h"
#include "main/frmGBXMain.h"
#include "settings/GBXMast.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <map>
#include <random>

namespace {

using Numbers = QList<int>;

// Empty sound files of other languages in the program directory, by language.
using Voices = QMap<QString, Numbers>;

// A shown main window whose program directory holds the nineteen sound
// files, and `voices`, in a working directory of its own.
class Stage {
public:
    // The members below are built before this body runs, so the fake desktop and the working
    // directory are in place when the window is made. Set AppState options and the default locale
    // before creating a Stage, because the preload depends on them.
    explicit Stage(const Numbers& missing = {}, const Voices& voices = {})
    {
        for (auto [language, numbers] : voices.asKeyValueRange()) {
            QDir(program.path()).mkpath(QStringLiteral("voices/") + language);
            for (const int number : numbers) {
                // The files stay empty: the fake desktop only records paths, so it is enough that
                // they exist.
                QFile file(voice(language, number));
                if (!file.open(QIODevice::WriteOnly))
                    qFatal("cannot write %s", qPrintable(file.fileName()));
            }
        }
        for (int number = 2; number <= 20; ++number) {
            if (missing.contains(number))
                continue;
            QFile file(sound(number));
            // A failed QVERIFY would only return from this constructor and let the test run on
            // with half a stage, so setup errors end the process instead.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        window = forms::showForm<frmGBXMain>();
        // Building the window sets AppDir to the test binary's directory. It is replaced before
        // the waiting below runs the event loop, so that the preload finds the files made here.
        GBXMast::AppState.AppDir = program.path();
        // Ticks come when a test says so.
        const auto timers = window->findChildren<QTimer*>();
        if (timers.size() != 1 || timers[0]->interval() != 1000 || !timers[0]->isActive())
            qFatal("the window has no one-second timer");
        // From here on a tick happens only where a test calls Timer1_Timer() itself, which makes
        // the number of ticks exact.
        timers[0]->stop();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the window does not show");
        // The pointer is parked outside the window, so that the first mouseMove of a test really
        // enters a button and a pointer left there by an earlier test arms nothing.
        QCursor::setPos(window->frameGeometry().bottomRight() + QPoint(50, 50));
        QCoreApplication::processEvents();
        // The preloaded list is not cleared, since the preload may already have run during the
        // wait and its tests still need the result.
        desktop.played.clear();
        desktop.titles.clear();
    }

    // The full path of a sound in the program directory, in the form the desktop records it.
    // Number 0 stands for no file and gives an empty path.
    QString sound(int number) const
    {
        return number ? program.filePath(QStringLiteral("gbx%1.010").arg(number)) : QString();
    }
    // Keeps order and repeats, so the result can be compared directly with the list of played
    // sounds.
    QStringList sounds(const Numbers& numbers) const
    {
        QStringList paths;
        for (const int number : numbers)
            paths << sound(number);
        return paths;
    }
    QPushButton* button(int index) const { return window->soundButton(index); }
    QString voice(const QString& language, int number) const
    {
        return program.filePath(QStringLiteral("voices/%1/gbx%2.010").arg(language).arg(number));
    }

    FakeDesktop desktop;
    TestDirectory working;
    QTemporaryDir program;
    // Not deleted by Stage; the window is left to forms::unloadAll() in cleanup().
    frmGBXMain* window = nullptr;
};

}  // namespace

// Most tests here build a Stage, act on the window by mouse, keyboard or direct calls, and compare
// the paths in desktop.played with those from Stage::sounds(). A worry sound takes two steps:
// moving the pointer onto a different button arms it by way of GBXMast::WorryDone, and the next
// timer tick draws and plays it if the option is on. AppState, LastButton, WorryDone and the
// default QLocale belong to the whole process, so a test that changes one of them can affect those
// after it unless it is set again.
class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        GBXMast::AppState = {};
        GBXMast::LastButton = 0;  // as at the start of a process
    }
    void cleanup()
    {
        forms::unloadAll();
        // The default locale holds for the whole process, so a German test would otherwise leave
        // later ones looking for German voices.
        QLocale::setDefault(m_locale);
    }

    // The language's own voices where the program has them; English for any other
    // language, and for a setting that names none.
    void theVoicesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("folder");
        // Only the language counts, not the territory: de_AT shares voices/de, sv_FI gets Swedish
        // and ca_ES Catalan. Names that QLocale cannot parse become the C locale, so text such as
        // the last row never turns into a folder name.
        const QList<std::pair<const char*, const char*>> table{
            {"de", "voices/de"},
            {"de_AT", "voices/de"},
            {"de_DE.UTF-8", "voices/de"},
            {"fr_CA", "voices/fr"},
            {"es_MX", "voices/es"},
            {"it_CH", "voices/it"},
            {"pt_BR", "voices/pt"},
            {"pt_PT", "voices/pt"},
            {"nl_BE", "voices/nl"},
            {"pl_PL", "voices/pl"},
            {"ru_UA", "voices/ru"},
            {"uk_UA", "voices/uk"},
            {"cs_CZ", "voices/cs"},
            {"hu_HU", "voices/hu"},
            {"fi_FI", "voices/fi"},
            {"sv_FI", "voices/sv"},
            {"da_DK", "voices/da"},
            {"nb_NO", "voices/nb"},
            {"no", "voices/nb"},
            {"nn_NO", ""},
            {"ca_ES", "voices/ca"},
            {"tr_TR", "voices/tr"},
            {"en_US", ""},
            {"en_GB", ""},
            {"ja_JP", ""},
            {"zh_CN", ""},
            {"zh_TW", ""},
            {"he_IL", ""},
            {"ko_KR", ""},
            {"ar_EG", ""},
            {"C", ""},
            {"POSIX", ""},
            {"", ""},
            {"xx_YY", ""},
            {"garbage", ""},
            {"@euro", ""},
            {"../../etc", ""},
        };
        // The empty locale name needs a tag of its own, since a row called by an empty string
        // could not be told apart in the results.
        for (const auto& [locale, folder] : table)
            QTest::addRow("%s", *locale ? locale : "empty") << locale << folder;
    }
    void theVoicesFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, folder);
        QCOMPARE(frmGBXMain::voiceFolder(QLocale(locale)), folder);
    }

    // A spoken sound comes from the language's folder when it has that sound;
    // the other sounds, and the lines it lacks, are the program's own.
    void spokenSoundsComeInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("action");  // cN clicks button N, wN draws worry sound N
        QTest::addColumn<QString>("played");  // the folder below the program's
        QTest::newRow("German worry") << "de_DE"
                                      << "w16"
                                      << "voices/de";
        QTest::newRow("German Die") << "de_DE"
                                    << "c9"
                                    << "voices/de";
        QTest::newRow("German Flush is the program's") << "de_DE"
                                                       << "c6"
                                                       << "";
        QTest::newRow("German without that line") << "de_DE"
                                                  << "w19"
                                                  << "";
        QTest::newRow("Brazilian") << "pt_BR"
                                   << "w16"
                                   << "voices/pt";
        QTest::newRow("French, no French voices") << "fr_FR"
                                                  << "w16"
                                                  << "";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "w16"
                                  << "";
        QTest::newRow("C") << "C"
                           << "w16"
                           << "";
    }
    void spokenSoundsComeInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, action);
        QFETCH(QString, played);
        QLocale::setDefault(QLocale(locale));
        // German has sound 16 but not 19, and Portuguese has only 16, so the rows cover both a
        // voice that is found and a fall back to the program's file. No French folder exists at
        // all.
        Stage stage({}, {{QStringLiteral("de"), {2, 3, 13, 16}}, {QStringLiteral("pt"), {16}}});
        const int number = action.sliced(1).toInt();
        int expected = number;
        if (action.startsWith(u'w')) {
            const Numbers table{3, 13, 14, 15, 16, 17, 18, 19, 14, 16};
            // Aims at the middle of the wanted slot, away from rounding at its edges. For w16 the
            // first match is index 4, so the draw is 4.5 / 10 = 0.45; for w19 it is index 7 and
            // 0.75.
            stage.desktop.draws = {(float(table.indexOf(number)) + 0.5f) / 10};
            GBXMast::AppState.WorrySounds = core::True;
            // The option alone plays nothing: this move arms the sound and the tick after it plays
            // it.
            QTest::mouseMove(stage.button(5));
            stage.window->Timer1_Timer();
        } else {
            QTest::mouseClick(stage.button(number), Qt::LeftButton);
            // One sound for each button, so c9 expects 2 and c6 expects 4. Button 1 plays 8 after
            // its 6 and would not fit the single path compared below.
            expected = Numbers{20, 6, 11, 7, 9, 5, 4, 10, 12, 2}[number];
        }
        const QString file = QStringLiteral("gbx%1.010").arg(expected);
        QCOMPARE(
            stage.desktop.played,
            QStringList{stage.program.filePath(played.isEmpty() ? file : played + u'/' + file)});
    }

    // Only one language's voices are decoded: the user's where there are
    // any, the English ones for the rest.
    void preloadsTheVoicesOfOneLanguage()
    {
        GBXMast::AppState.WorrySounds = core::True;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // The spoken sounds are both worry sounds and button sounds: 2, 5 and 8 belong to Die,
        // Tickle and the second half of Hit. The French set is just as complete, so a preload that
        // took in every folder would show up.
        const Numbers spoken{2, 3, 5, 8, 13, 14, 15, 16, 17, 18, 19};
        Stage stage({}, {{QStringLiteral("de"), spoken}, {QStringLiteral("fr"), spoken}});
        // The wait ends as soon as the list is not empty, so the comparison relies on all sounds
        // being handed over before control returns to the event loop.
        QTRY_VERIFY(!stage.desktop.preloaded.isEmpty());

        QStringList expected;
        for (int number = 2; number <= 20; ++number) {
            expected << (spoken.contains(number) ? stage.voice(QStringLiteral("de"), number)
                                                 : stage.sound(number));
        }
        QStringList preloaded = stage.desktop.preloaded;
        // Neither the order of preloading nor a sound asked for twice matters, so both lists are
        // compared as sorted sets.
        preloaded.sort();
        preloaded.removeDuplicates();
        expected.sort();
        QCOMPARE(preloaded, expected);
    }

    void eachButtonPlaysItsSounds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("act");
        QTest::addColumn<Numbers>("played");
        const QList<std::pair<QString, Numbers>> table{
            {"Dynamite", {20}}, {"Hit", {6, 8}}, {"Smash", {11}}, {"Machine Gun", {7}},
            {"Punch", {9}},     {"Tickle", {5}}, {"Flush", {4}},  {"Shoot", {10}},
            {"Zap", {12}},      {"Die", {2}},
        };
        for (int index = 0; index < table.size(); ++index) {
            const auto& [act, played] = table[index];
            QTest::addRow("%s", qPrintable(act)) << index << act << played;
        }
    }
    void eachButtonPlaysItsSounds()
    {
        QFETCH(int, index);
        QFETCH(QString, act);
        QFETCH(Numbers, played);
        Stage stage;
        QPushButton* button = stage.button(index);
        QCOMPARE(button->toolTip(), act);

        // Hit pauses inside its click handler, so both of its sounds are already recorded when
        // mouseClick returns.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(stage.desktop.played, stage.sounds(played));
        // The desktop's mixer names each sound after its act, as the tooltip does.
        QCOMPARE(stage.desktop.titles, QStringList(played.size(), act));

        // The focused button pressed from the keyboard plays the same.
        stage.desktop.played.clear();
        stage.desktop.titles.clear();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(stage.desktop.played, stage.sounds(played));
        QCOMPARE(stage.desktop.titles, QStringList(played.size(), act));
    }

    void indicesBeyondTheButtonsPlayNothing_data()
    {
        QTest::addColumn<qint16>("index");
        QTest::newRow("-1") << qint16(-1);
        QTest::newRow("10") << qint16(10);
        QTest::newRow("smallest") << qint16(-32768);
        QTest::newRow("largest") << qint16(32767);
    }
    void indicesBeyondTheButtonsPlayNothing()
    {
        QFETCH(qint16, index);
        Stage stage;
        // Called directly because no button has such an index. Nothing may reach the player, not
        // even the empty path that a missing file gives.
        stage.window->cmdSnds_Click(index);
        QVERIFY(stage.desktop.played.isEmpty());
    }

    // The lookup is made in the program's directory, and the player gets the
    // file found there, whatever the working directory holds.
    void playsTheProgramsOwnFiles_data()
    {
        QTest::addColumn<QString>("inProgram");  // what stands at gbx7.010 there
        QTest::addColumn<bool>("plays");
        QTest::newRow("a file") << "file" << true;
        QTest::newRow("missing") << "" << false;
        QTest::newRow("a directory") << "directory" << false;
    }
    void playsTheProgramsOwnFiles()
    {
        QFETCH(QString, inProgram);
        QFETCH(bool, plays);
        Stage stage;
        const QString path = stage.sound(7);
        // Takes away the file Stage made, so that each row decides what stands at this path.
        QFile::remove(path);
        if (inProgram == "file")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        if (inProgram == "directory")
            QVERIFY(QDir().mkpath(path));
        // A decoy of the same name in the working directory: a lookup by relative path would find
        // it and play it in the rows where the program's file is missing.
        stage.working.write("gbx7.010", "not the program's");

        QTest::mouseClick(stage.button(3), Qt::LeftButton);
        // When there is no regular file the player is still called once, with an empty path. A
        // directory of that name counts as no file.
        QCOMPARE(stage.desktop.played, QStringList{plays ? path : QString()});
        QVERIFY(!plays || QFileInfo(stage.desktop.played[0]).isAbsolute());
    }

    void hitPausesBetweenItsTwoSounds()
    {
        Stage stage;
        QElapsedTimer clock;
        QList<qint64> times;
        // Takes the time of each call to the player, so times[0] belongs to sound 6 and times[1]
        // to sound 8. The comparison of the played list comes before the indexing and makes sure
        // both exist.
        stage.desktop.onPlay = [&](const QString&) { times << clock.elapsed(); };
        clock.start();
        QTest::mouseClick(stage.button(1), Qt::LeftButton);
        QCOMPARE(stage.desktop.played, stage.sounds({6, 8}));
        // Only the lower limit is checked, because a busy machine may stretch the pause.
        QVERIFY2(times[1] - times[0] >= 150, qPrintable(QString::number(times[1] - times[0])));
    }

    // A click that comes in during the pause is handled after "Hit", in turn.
    void aClickDuringTheHitPauseWaitsForIt()
    {
        Stage stage;
        QPushButton* smash = stage.button(2);
        // Runs inside the click on Hit, just as its first sound is played. It ignores the other
        // sounds, or each of them would queue a further click.
        stage.desktop.onPlay = [&](const QString& path) {
            if (path != stage.sound(6))
                return;
            const QPointF centre = smash->rect().center();
            // The events are posted rather than sent, so they wait in the queue while Hit pauses;
            // sending them would press Smash at once. Qt takes ownership of posted events, which
            // is why they are created with new and not deleted here.
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    smash, new QMouseEvent(
                               type, centre, smash->mapToGlobal(centre), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
        };
        QTest::mouseClick(stage.button(1), Qt::LeftButton);
        // Delivers the queued click if it has not been handled yet. Had the pause let input
        // through, 11 would stand between 6 and 8.
        QCoreApplication::processEvents();
        QCOMPARE(stage.desktop.played, stage.sounds({6, 8, 11}));
    }

    // Worry sounds only while they are on: one is decoded at its tick otherwise.
    void preloadsTheSoundsThatMayPlayOnceShown_data()
    {
        QTest::addColumn<bool>("worrySounds");
        QTest::addColumn<Numbers>("preloaded");
        // Eleven files for ten buttons, since Hit uses both 6 and 8.
        const Numbers buttons{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20};
        QTest::newRow("worry sounds off") << false << buttons;
        QTest::newRow("worry sounds on")
            << true << buttons + Numbers{3, 14, 15, 16, 17, 18, 19};  // 13 is missing
    }

    void preloadsTheSoundsThatMayPlayOnceShown()
    {
        QFETCH(bool, worrySounds);
        QFETCH(Numbers, preloaded);
        GBXMast::AppState.WorrySounds = worrySounds ? core::True : core::False;
        // Sound 13 is left out on disk and must then be left out of the preload too, instead of
        // being passed on as an empty path.
        Stage stage({13});
        QTRY_VERIFY(!stage.desktop.preloaded.isEmpty());

        QStringList expected = stage.sounds(preloaded);
        QStringList seen = stage.desktop.preloaded;
        seen.sort();
        seen.removeDuplicates();
        expected.sort();
        QCOMPARE(seen, expected);
        QVERIFY(stage.desktop.played.isEmpty());
    }

    // Events, one per word: on/off/one set the option (one: a stored 1);
    // mN and nN move onto button N (centre, corner); gN moves into the gap
    // after button N; menu moves onto the menu bar; t ticks; cN clicks button
    // N; fN gives it the focus.
    void worrySoundsFollowThePointer_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<Numbers>("played");
        // LastButton starts at 0, so moving onto button 0 is no change of button and arms nothing.
        QTest::newRow("first onto Dynamite") << "on m0 t t" << Numbers{};
        QTest::newRow("first onto another button") << "on m4 t" << Numbers{3};
        QTest::newRow("one per change of button") << "on m4 t t m4 t" << Numbers{3};
        QTest::newRow("moving about inside") << "on m4 t n4 m4 n4 t" << Numbers{3};
        QTest::newRow("nothing before the tick") << "on m4" << Numbers{};
        // Each crossing arms the same single flag, so four changes before a tick still give one
        // sound.
        QTest::newRow("crossing several, then resting") << "on m1 m2 m3 m4 t t n4 t" << Numbers{3};
        QTest::newRow("back through a gap") << "on m4 t g4 m4 t" << Numbers{3};
        QTest::newRow("back from the menu bar") << "on m4 t menu m4 t" << Numbers{3};
        // Unlike a gap or the menu bar, another button changes LastButton, so the return to button
        // 4 counts as new and arms a second sound.
        QTest::newRow("back through another button") << "on m4 t m5 m4 t" << Numbers{3, 3};
        QTest::newRow("off keeps it waiting") << "off m4 t t" << Numbers{};
        QTest::newRow("switched on, the first tick plays") << "off m4 t t on t t" << Numbers{3};
        // A tick while the option is off leaves the sound pending, and the first tick after it is
        // switched on again plays it.
        QTest::newRow("switched off before the tick") << "on m4 off t on t" << Numbers{3};
        QTest::newRow("a stored 1 counts as on") << "one m4 t" << Numbers{3};
        QTest::newRow("a click does not cancel it") << "on m2 c2 t" << Numbers{11, 3};
        QTest::newRow("clicks arm nothing") << "on c4 t" << Numbers{9};
        QTest::newRow("focus arms nothing") << "on f4 f7 t" << Numbers{};
    }
    void worrySoundsFollowThePointer()
    {
        QFETCH(QString, events);
        QFETCH(Numbers, played);
        // No draws are scripted, and the fake's own then pick sound 3, which is why the rows
        // expect 3 for each worry sound.
        Stage stage;
        for (const QString& event : events.split(u' ')) {
            // Words without a number, such as t or menu, convert to 0 here. That picks button 0,
            // which their branches do not use.
            const int index = event.sliced(1).toInt();
            QPushButton* button = stage.button(index);
            // Whole words are tested before first letters; otherwise menu would be taken for an m
            // event on button 0.
            if (event == "on" || event == "off" || event == "one") {
                GBXMast::AppState.WorrySounds = event == "on"    ? core::True
                                                : event == "one" ? 1
                                                                 : core::False;
            } else if (event == "menu") {
                QTest::mouseMove(stage.window->menuBar());
            } else if (event == "t") {
                stage.window->Timer1_Timer();
            } else if (event[0] == u'm') {
                QTest::mouseMove(button);
            } else if (event[0] == u'n') {
                // A point near the corner, still inside the button: the pointer moves without
                // leaving it.
                QTest::mouseMove(button, QPoint(3, 3));
            } else if (event[0] == u'g') {
                // Buttons are 41 wide and 44 apart. For g4 the right edge is 176 + 40 = 216, and 2
                // more gives 218, between button 4 and button 5, which starts at 220.
                QTest::mouseMove(stage.window->centralWidget(),
                                 button->geometry().topRight() + QPoint(2, 10));
            } else if (event[0] == u'c') {
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (event[0] == u'f') {
                button->setFocus(Qt::TabFocusReason);
            } else {
                QFAIL(qPrintable("unknown event " + event));
            }
        }
        QCOMPARE(stage.desktop.played, stage.sounds(played));
        // No button plays sound 3, so counting it counts the worry sounds alone. This also catches
        // a tick that draws without playing.
        QCOMPARE(stage.desktop.drawsTaken, played.count(3));  // one draw per worry sound
    }

    void theTimerPlaysAPendingWorrySound()
    {
        // Does without Stage, which stops the timer that is under test here. AppDir is not
        // redirected either, so only the number of calls to the player is compared, not the path.
        FakeDesktop desktop;
        TestDirectory working;
        auto* window = forms::showForm<frmGBXMain>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        GBXMast::AppState.WorrySounds = core::True;
        QTest::mouseMove(window->soundButton(6));
        // The tick comes from the real one-second timer, so the wait allows for several intervals.
        QTRY_COMPARE_WITH_TIMEOUT(desktop.played.size(), 1, 5000);
        QCOMPARE(GBXMast::WorryDone, core::True);
    }

    void eachDrawPicksItsWorrySound_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("played");
        const Numbers table{3, 13, 14, 15, 16, 17, 18, 19, 14, 16};
        // The middle of each tenth: r = 1 gives 0.05 and the first entry, r = 10 gives 0.95 and
        // the last. The two rows after the loop test the ends of the range, where a slip would
        // pick an index outside the table.
        for (int r = 1; r <= 10; ++r)
            QTest::addRow("r=%d", r) << (float(r) - 0.5f) / 10 << table[r - 1];
        QTest::newRow("zero") << 0.0f << 3;
        QTest::newRow("just below one") << std::nextafter(1.0f, 0.0f) << 16;
    }
    void eachDrawPicksItsWorrySound()
    {
        QFETCH(float, draw);
        QFETCH(int, played);
        Stage stage;
        stage.desktop.draws = {draw};
        GBXMast::AppState.WorrySounds = core::True;
        QTest::mouseMove(stage.button(5));
        stage.window->Timer1_Timer();
        QCOMPARE(stage.desktop.played, stage.sounds({played}));
        QCOMPARE(stage.desktop.titles, QStringList{"Worry sound"});
    }

    void worrySoundsFollowTheirOdds()
    {
        Stage stage;
        // The fixed seed gives the same draws on each run, so the result does not vary by chance.
        std::mt19937 generator(20240611);
        std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
        constexpr int Draws = 10000;
        for (int i = 0; i < Draws; ++i)
            stage.desktop.draws.push_back(uniform(generator));
        GBXMast::AppState.WorrySounds = core::True;
        for (int i = 0; i < Draws; ++i) {
            // Arms a sound directly, in place of moving the pointer onto another button 10000
            // times.
            GBXMast::WorryDone = core::False;
            stage.window->Timer1_Timer();
        }

        std::map<int, int> counts;
        for (const int number : {3, 13, 14, 15, 16, 17, 18, 19})
            counts[number] = int(stage.desktop.played.count(stage.sound(number)));
        for (const auto& [number, count] : counts) {
            // Sounds 14 and 16 stand twice in the table of ten, so they are due 2000 times and the
            // others 1000. The allowed deviation is 2000 / 7 = 285 or 1000 / 7 = 142, more than
            // four standard deviations in either case.
            const int expected = number == 14 || number == 16 ? Draws / 5 : Draws / 10;
            QVERIFY2(std::abs(count - expected) < expected / 7,
                     qPrintable(QStringLiteral("gbx%1: %2").arg(number).arg(count)));
        }
    }

    void aMissingWorrySoundIsNotTriedAgain()
    {
        Stage stage;
        // Sound 3 is the one picked when no draw is scripted, so the tick meets a missing file.
        QVERIFY(QFile::remove(stage.sound(3)));
        GBXMast::AppState.WorrySounds = core::True;
        QTest::mouseMove(stage.button(8));
        stage.window->Timer1_Timer();
        stage.window->Timer1_Timer();
        // The first tick passes an empty path to the player and still marks the sound as done; a
        // second entry would mean that the next tick had tried again.
        QCOMPARE(stage.desktop.played, QStringList{QString()});
        QCOMPARE(GBXMast::WorryDone, core::True);
    }

private:
    // Filled when the test object is constructed, before any test has called setDefault.
    const QLocale m_locale;  // the default that a test's may replace
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
