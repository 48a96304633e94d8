/*
 * Checks line splitting, whole-file replacement and file lookup against real files on disk. The
 * splitting test works on bytes in memory, while the others each fill a fresh TestDirectory, call
 * the platform function and then look at what is left on disk. The replacement tests pass a bare
 * "f.txt", so they rely on that name resolving inside the TestDirectory.
 */
#include "common/TestDirectory.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace platform;

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitsAtEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        // An unterminated last line still counts, while an end after the last line adds no empty
        // one.
        QTest::newRow("last line open") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
        // Only CR followed by LF is a pair: here LF ends "a", CR ends an empty line, and "b" is
        // left over.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }
    void splitsAtEveryLineEnd()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(data), lines);
    }

    void replacesTheWholeFile()
    {
        TestDirectory dir;
        // Longer than the replacement, 30 bytes against 7, so any old tail left behind would show.
        dir.write("f.txt", "old1\r\nold2\r\nold3\r\nold4\r\nold5\r\n");
        const WriteResult result = ReplaceTextLines("f.txt", {"1", "-2"});
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(dir.read("f.txt"), QByteArray("1\r\n-2\r\n"));
        // Hidden files are listed too, so a leftover temporary file fails the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.txt"});
    }

    void leavesAReadOnlyFileAlone()
    {
        TestDirectory dir;
        dir.write("f.txt", "kept\r\n");
        QFile::setPermissions(dir.filePath("f.txt"), QFile::ReadOwner | QFile::ReadUser);
        const WriteResult result = ReplaceTextLines("f.txt", {"new"});
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(dir.read("f.txt"), QByteArray("kept\r\n"));
    }

    void failsWhereADirectoryStands()
    {
        TestDirectory dir;
        QVERIFY(QDir(dir.path()).mkdir("f.txt"));
        const WriteResult result = ReplaceTextLines("f.txt", {"new"});
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("f.txt")).isDir());
        // A failed read gives no value, which differs from the empty list of an empty file.
        QVERIFY(!ReadTextLines("f.txt").has_value());
    }

    void looksUpNormalFilesOnly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // The leading backslash is the only separator between directory and name, and the result
        // is the bare name.
        QTest::newRow("present") << "\\gbx20.010"
                                 << "gbx20.010";
        QTest::newRow("missing") << "\\gbx7.010"
                                 << "";
        QTest::newRow("directory") << "\\folder.010"
                                   << "";
        QTest::newRow("hidden") << "\\.gbx3.010"
                                << "";
    }
    void looksUpNormalFilesOnly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TestDirectory dir;
        dir.write("gbx20.010", "RIFF");
        // It exists, so an empty result comes from its being hidden, not missing.
        dir.write(".gbx3.010", "RIFF");
        QVERIFY(QDir(dir.path()).mkdir("folder.010"));
        QCOMPARE(FileLookup(dir.path() + stored), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
