/*
 * Checks the four-line settings text in both directions: numbers formatted and joined into exact
 * bytes, and bytes split and parsed into a record. The order of the lines is top, left, contrib,
 * worry, and the tables list their columns in that order too. Writing ends each line with CR LF,
 * while reading takes other line ends and junk but wants at least four lines. The two directions
 * are tested apart, so a change to the format has to be made in both tables.
 */
#include "core/SettingsFile.h"

#include "core/Conversions.h"
#include "core/TextFile.h"

#include <QLocale>
#include <QTest>

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheExactBytes_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("contrib");
        QTest::addColumn<int>("worry");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("the 17-byte example")
            << 1005 << 150 << 0 << -1 << QByteArray::fromHex("313030350d0a3135300d0a300d0a310d0a");
        QTest::newRow("negative top, zero left")
            << -120 << 0 << 1 << 0 << QByteArray("-120\r\n0\r\n1\r\n0\r\n");
        QTest::newRow("range ends")
            << -32768 << 32767 << 0 << 0 << QByteArray("-32768\r\n32767\r\n0\r\n0\r\n");
        // The edges are not held to 16 bits as the flags are: -40000 and 45000 come out whole.
        QTest::newRow("edges beyond 16 bits")
            << -40000 << 45000 << 0 << 0 << QByteArray("-40000\r\n45000\r\n0\r\n0\r\n");
        // Reading turns the text 1 into -1, so a worry of 1 is not the true value and is written
        // as 0.
        QTest::newRow("only True writes 1")
            << 0 << 0 << 0 << 1 << QByteArray("0\r\n0\r\n0\r\n0\r\n");
    }
    void writesTheExactBytes()
    {
        QFETCH(int, top);
        QFETCH(int, left);
        QFETCH(int, contrib);
        QFETCH(int, worry);
        QFETCH(QByteArray, bytes);
        // Only the flags are narrowed to 16 bits; a flag row outside -32768 to 32767 would change
        // here, before the code under test sees it.
        const auto lines = core::formatSettingsLines(top, left, qint16(contrib), qint16(worry));
        QCOMPARE(core::joinLines(lines), bytes);
    }

    void writesTheSameUnderAnyLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Both edges are long enough for digit grouping to show: a German format would give -1.234
        // and 45.000, which would not read back as the same numbers.
        const QStringList lines = core::formatSettingsLines(-1234, 45000, 1, core::True);
        QLocale::setDefault(previous);
        QCOMPARE(lines, QStringList({"-1234", "45000", "1", "1"}));
    }

    void readsWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("contrib");
        QTest::addColumn<int>("worry");
        QTest::newRow("as written")
            << QByteArray("1005\r\n150\r\n0\r\n1\r\n") << 1005.f << 150.f << 0 << -1;
        QTest::newRow("LF only") << QByteArray("15\n30\n1\n1\n") << 15.f << 30.f << 1 << -1;
        QTest::newRow("last line unterminated")
            << QByteArray("1\r\n2\r\n3\r\n1") << 1.f << 2.f << 3 << -1;
        QTest::newRow("extra lines ignored")
            << QByteArray("1\r\n2\r\n3\r\n0\r\n1\r\nx\r\n") << 1.f << 2.f << 3 << 0;
        // A tie goes to the even neighbour, so 2.5 gives 2 and the 3.5 of the next row gives 4.
        QTest::newRow("2.5 rounds to 2")
            << QByteArray("0\r\n0\r\n2.5\r\n0\r\n") << 0.f << 0.f << 2 << 0;
        QTest::newRow("3.5 rounds to 4")
            << QByteArray("0\r\n0\r\n3.5\r\n0\r\n") << 0.f << 0.f << 4 << 0;
        QTest::newRow("flag beyond range clamps")
            << QByteArray("0\r\n0\r\n99999\r\n0\r\n") << 0.f << 0.f << 32767 << 0;
        // No double holds 1e999, so it overflows to infinity, and the flag must still end at the
        // 16-bit limit.
        QTest::newRow("flag beyond range in exponent form clamps")
            << QByteArray("0\r\n0\r\n1e999\r\n0\r\n") << 0.f << 0.f << 32767 << 0;
        QTest::newRow("flag below range in exponent form clamps")
            << QByteArray("0\r\n0\r\n-1e999\r\n0\r\n") << 0.f << 0.f << -32768 << 0;
        // Empty lines count as lines: this text has four, so it gives a record of zeros and is not
        // refused as short.
        QTest::newRow("empty and junk give 0")
            << QByteArray("\r\nabc\r\n\r\n\r\n") << 0.f << 0.f << 0 << 0;
        // Edges keep their fraction; rounded like a flag, 1012.5 would become 1012.
        QTest::newRow("fractional edge kept")
            << QByteArray("1012.5\r\n-7.25\r\n0\r\n0\r\n") << 1012.5f << -7.25f << 0 << 0;
        QTest::newRow("worry 0") << QByteArray("0\r\n0\r\n0\r\n0\r\n") << 0.f << 0.f << 0 << 0;
        // The worry line is matched as text, not as a number: a blank before or after the 1, or a
        // leading zero, already makes it false.
        QTest::newRow("worry blank before")
            << QByteArray("0\r\n0\r\n0\r\n 1\r\n") << 0.f << 0.f << 0 << 0;
        QTest::newRow("worry blank after")
            << QByteArray("0\r\n0\r\n0\r\n1 \r\n") << 0.f << 0.f << 0 << 0;
        QTest::newRow("worry 01") << QByteArray("0\r\n0\r\n0\r\n01\r\n") << 0.f << 0.f << 0 << 0;
        QTest::newRow("worry -1") << QByteArray("0\r\n0\r\n0\r\n-1\r\n") << 0.f << 0.f << 0 << 0;
        QTest::newRow("worry empty") << QByteArray("0\r\n0\r\n0\r\n\r\n") << 0.f << 0.f << 0 << 0;
    }
    void readsWhatTheFileHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(float, top);
        QFETCH(float, left);
        QFETCH(int, contrib);
        QFETCH(int, worry);
        const auto record = core::parseSettingsLines(core::splitLines(bytes));
        // QVERIFY leaves the test when there is no record, so the lines below never dereference an
        // empty optional.
        QVERIFY(record.has_value());
        QCOMPARE(record->top, top);
        QCOMPARE(record->left, left);
        QCOMPARE(record->ContribFlag, contrib);
        QCOMPARE(record->WorrySounds, worry);
    }

    void refusesAShortFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // Three good numbers are still refused; no default is filled in for the missing fourth
        // line.
        QTest::newRow("three lines") << QByteArray("1\r\n2\r\n3\r\n");
        QTest::newRow("one line") << QByteArray("1005");
    }
    void refusesAShortFile()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!core::parseSettingsLines(core::splitLines(bytes)).has_value());
    }
};

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
