#include "fakes/FakeDesktop.h"
#include "fakes/TestDirectory.h"
#include "fakes/Windows.h"
#include "settings/GBXMast.h"

#include "core/Conversions.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <sys/stat.h>

namespace {

// A window standing in for the main one; edges in pixels, 15 twips each.
std::unique_ptr<QWidget> mainWindowAt(int leftPx, int topPx)
{
    auto window = mainWindowStandIn({leftPx, topPx});
    // Attaching again replaces the window of an earlier call, so a test can save from one window
    // and restore into another. The caller owns the widget and has to keep it alive while its
    // position is checked.
    GBXMast::attachMainWindow(*window);
    return window;
}

}  // namespace

class TestGBXMast : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        GBXMast::AppState = {};
        // Some tests point these paths into their own directory; without the reset the next test
        // would read or save there.
        GBXMast::SettingsReadPath = GBXMast::SettingsWritePath = GBXMast::SettingsFileName;
    }

    void readPlacesTheWindowAndRestoresTheFlags()
    {
        TestDirectory dir;
        dir.write("GBX.stg", "1005\r\n150\r\n1\r\n1\r\n");
        auto window = mainWindowAt(0, 0);
        GBXMast::ReadSettingsFile();
        // The file has top before left while QPoint takes x first: 150 / 15 = 10 is x and 1005 /
        // 15 = 67 is y.
        QCOMPARE(window->pos(), QPoint(10, 67));
        QCOMPARE(GBXMast::AppState.ContribFlag, 1);
        // The file's 1 becomes -1 in memory, the same value as core::True in the tests below.
        QCOMPARE(GBXMast::AppState.WorrySounds, -1);
        QCOMPARE(GBXMast::AppState.SavedTop, 0);  // a read leaves the saved edges alone
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        // Three good lines are still not enough: the read must have all four before it applies
        // one. Were it to apply lines as they came, the window would move to (10, 67) and
        // ContribFlag would become 1.
        QTest::newRow("three lines") << QByteArray("1005\r\n150\r\n1\r\n") << true;
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        TestDirectory dir;
        if (exists)
            dir.write("GBX.stg", bytes);
        GBXMast::AppState.ContribFlag = 0;
        GBXMast::AppState.WorrySounds = 0;
        auto window = mainWindowAt(33, 44);
        GBXMast::ReadSettingsFile();
        QCOMPARE(window->pos(), QPoint(33, 44));
        QCOMPARE(GBXMast::AppState.ContribFlag, 0);
        QCOMPARE(GBXMast::AppState.WorrySounds, 0);
    }

    void writeRecordsTheWindowAndTheFlags()
    {
        TestDirectory dir;
        // The old file is longer than the new one, so a save that overwrote it without truncating
        // would leave the extra lines behind.
        dir.write("GBX.stg", "1\r\n2\r\n3\r\n1\r\nextra\r\nlines\r\n");
        auto window = mainWindowAt(10, 67);
        GBXMast::AppState.ContribFlag = 0;
        GBXMast::AppState.WorrySounds = -1;
        GBXMast::WriteSettingsFile();
        QCOMPARE(dir.read("GBX.stg"), QByteArray("1005\r\n150\r\n0\r\n1\r\n"));
        QCOMPARE(GBXMast::AppState.SavedTop, 1005);
        QCOMPARE(GBXMast::AppState.SavedLeft, 150);
    }

    // A wide desktop: 3000 px is 45000 twips, beyond a 16-bit number.
    void edgesBeyondSixteenBitsComeBackWhereTheyWere()
    {
        TestDirectory dir;
        {
            // The edges become 3000 * 15 = 45000 and -8 * 15 = -120. The first exceeds 32767, the
            // largest signed 16-bit value, so both SavedLeft and the parsing need a wider type;
            // the second shows that a negative edge keeps its sign.
            auto window = mainWindowAt(3000, -8);
            GBXMast::WriteSettingsFile();
        }
        QCOMPARE(dir.read("GBX.stg"), QByteArray("-120\r\n45000\r\n0\r\n0\r\n"));
        QCOMPARE(GBXMast::AppState.SavedLeft, 45000);
        auto window = mainWindowAt(0, 0);
        GBXMast::ReadSettingsFile();
        QCOMPARE(window->pos(), QPoint(3000, -8));
    }

    // A folder or a FIFO named GBX.stg: the read finds no settings and does
    // not wait, the save leaves it as it is and says what it is.
    void whatIsNoFileIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("named");
        QTest::newRow("folder") << false << "folder";
        QTest::newRow("FIFO") << true << "named pipe";
    }
    void whatIsNoFileIsNeitherReadNorWritten()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, named);
        FakeDesktop desktop;
        TestDirectory dir;
        const QByteArray path = QFile::encodeName(dir.filePath("GBX.stg"));
        // mkfifo reports success as 0 and mkdir as true, hence the comparison in one branch alone.
        QVERIFY(fifo ? ::mkfifo(path.constData(), 0600) == 0 : QDir(dir.path()).mkdir("GBX.stg"));
        auto window = mainWindowAt(33, 44);
        GBXMast::AppState.WorrySounds = core::True;
        GBXMast::ReadSettingsFile();  // would hang here on a FIFO opened for a blocking read
        QCOMPARE(window->pos(), QPoint(33, 44));
        QCOMPARE(GBXMast::AppState.WorrySounds, core::True);

        GBXMast::WriteSettingsFile();
        // The desktop has been collecting since before the read, so a single message means that
        // the read kept quiet and the save reported once.
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages[0].contains(dir.filePath("GBX.stg")) &&
                     desktop.messages[0].contains(named),
                 qPrintable(desktop.messages[0]));
        struct stat status {};
        // lstat looks at the entry itself without following a link, so a save that had replaced
        // the folder or pipe with something else would be noticed.
        QCOMPARE(::lstat(path.constData(), &status), 0);
        QVERIFY(fifo ? S_ISFIFO(status.st_mode) : S_ISDIR(status.st_mode));
    }

    void aSavedPositionComesBackAtTheNextStart()
    {
        TestDirectory dir;
        {
            auto window = mainWindowAt(200, 100);
            GBXMast::AppState.ContribFlag = 1;
            GBXMast::WriteSettingsFile();
        }
        // Clearing AppState imitates a fresh start: whatever comes back after this has to come
        // from the file.
        GBXMast::AppState = {};
        auto window = mainWindowAt(0, 0);
        GBXMast::ReadSettingsFile();
        QCOMPARE(window->pos(), QPoint(200, 100));
        QCOMPARE(GBXMast::AppState.ContribFlag, 1);
    }

    void afterTheMainWindowClosedASaveKeepsWhereItStood()
    {
        TestDirectory dir;
        auto window = mainWindowAt(20, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->close();
        // With the widget destroyed, the save can no longer ask it for its position and must use
        // what was kept earlier: 40 * 15 = 600 for the top and 20 * 15 = 300 for the left.
        window.reset();
        GBXMast::WriteSettingsFile();
        QCOMPARE(dir.read("GBX.stg"), QByteArray("600\r\n300\r\n0\r\n0\r\n"));
    }

    void aFailedSaveTellsTheUserAndKeepsTheOldFile()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        dir.write("GBX.stg", "1\r\n2\r\n0\r\n1\r\n");
        // Without write permission the save cannot open the file. Root is not bound by this
        // permission, so the test needs an ordinary user account. A save that went through would
        // show as 150 in the first two lines.
        QFile::setPermissions(dir.filePath("GBX.stg"), QFile::ReadOwner);
        auto window = mainWindowAt(10, 10);
        GBXMast::WriteSettingsFile();
        QCOMPARE(dir.read("GBX.stg"), QByteArray("1\r\n2\r\n0\r\n1\r\n"));
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages[0].contains(dir.filePath("GBX.stg")),
                 qPrintable(desktop.messages[0]));
    }

    // The user's settings folder: made, for its owner only, when first saved into; where it
    // cannot be made, the user hears once which file could not be saved.
    void aSaveMakesTheSettingsFolderOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("inTheWay");  // a file made where a folder belongs
        QTest::newRow("made") << QString();
        QTest::newRow("a file in its place") << "cfg/grudgebox";
        QTest::newRow("a file in its parent's place") << "cfg";
    }
    void aSaveMakesTheSettingsFolderOrSaysWhyNot()
    {
        QFETCH(QString, inTheWay);
        FakeDesktop desktop;
        TestDirectory dir;
        if (!inTheWay.isEmpty()) {
            // Makes the folders above the obstructing file: for "cfg/grudgebox" that is "cfg", and
            // for "cfg" it is ".", which already exists, so mkpath still succeeds.
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(inTheWay).path()));
            dir.write(inTheWay, "mine");
        }
        GBXMast::SettingsWritePath = dir.filePath("cfg/grudgebox/GBX.stg");
        GBXMast::AppState.WorrySounds = core::True;
        auto window = mainWindowAt(10, 20);
        GBXMast::WriteSettingsFile();
        if (inTheWay.isEmpty()) {
            QCOMPARE(dir.read("cfg/grudgebox/GBX.stg"), QByteArray("300\r\n150\r\n0\r\n1\r\n"));
            QCOMPARE(desktop.messages.size(), 0);
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(dir.filePath("cfg/grudgebox")).constData(), &status),
                     0);
            // The mask drops the file type bits from st_mode and leaves the permissions, which
            // must give the group and others nothing.
            QCOMPARE(status.st_mode & 0777, 0700u);
            return;
        }
        QCOMPARE(dir.read(inTheWay), QByteArray("mine"));
        QCOMPARE(desktop.messages.size(), 1);
        // The message has to name the entry that is really in the way. In the last row that is the
        // parent "cfg", not the settings folder below it.
        QVERIFY2(desktop.messages[0].contains(GBXMast::SettingsWritePath) &&
                     desktop.messages[0].contains(dir.filePath(inTheWay) + " is a file"),
                 qPrintable(desktop.messages[0]));
    }

    // Until an earlier version's file is moved, it is read where it is and the save goes to
    // the new place.
    void readAndWritePlacesMayDiffer()
    {
        FakeDesktop desktop;
        TestDirectory dir;
        dir.write("old.stg", "1005\r\n150\r\n1\r\n1\r\n");
        GBXMast::SettingsReadPath = dir.filePath("old.stg");
        GBXMast::SettingsWritePath = dir.filePath("new/GBX.stg");
        auto window = mainWindowAt(0, 0);
        GBXMast::ReadSettingsFile();
        QCOMPARE(window->pos(), QPoint(10, 67));
        // The folder "new" does not exist yet, so the save has to make it. The values come from
        // the preceding read, which is why the new file matches the old one, and the old one must
        // remain as it was.
        GBXMast::WriteSettingsFile();
        QCOMPARE(dir.read("new/GBX.stg"), QByteArray("1005\r\n150\r\n1\r\n1\r\n"));
        QCOMPARE(dir.read("old.stg"), QByteArray("1005\r\n150\r\n1\r\n1\r\n"));
    }
};

QTEST_MAIN(TestGBXMast)
#include "tst_gbxmast.moc"
