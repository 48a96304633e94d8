/*
 * Pins down how core turns doubles into bounded integers and how it reads a number from the start
 * of a text. A slot whose name ends in _data fills a table, and Qt Test runs the slot of the same
 * name once per row, so the column names and types in addColumn and QFETCH have to match. The
 * locale test has no table; it swaps the process-wide default locale and has to put it back.
 */
#include "core/Conversions.h"

#include <QTest>

#include <limits>

using namespace core;

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void roundsToNearestEvenAndClamps_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("half to even zero") << 0.5 << 0;
        QTest::newRow("one and a half") << 1.5 << 2;
        QTest::newRow("two and a half") << 2.5 << 2;
        QTest::newRow("negative half") << -2.5 << -2;
        // Both neighbours are equally near and the even one is taken: 1012.5 goes down to 1012,
        // while 1013.5 goes up to 1014.
        QTest::newRow("1012.5 twips") << 1012.5 << 1012;
        QTest::newRow("1013.5 twips") << 1013.5 << 1014;
        QTest::newRow("just below half") << 3.4999 << 3;
        QTest::newRow("top of range") << 32767.0 << 32767;
        QTest::newRow("over the top") << 40000.0 << 32767;
        QTest::newRow("under the bottom") << -99999.0 << -32768;
        // Rounded by itself this would be 32768, one past the 16-bit top, so the limit has to win
        // over the tie rule.
        QTest::newRow("rounds over the top") << 32767.5 << 32767;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767;
        // NaN compares false with both limits, so clamping by comparison does not settle it; the
        // expected result is 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void roundsToNearestEvenAndClamps()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(roundToInt16(value), expected);
    }

    void roundsToThirtyTwoBitsAndClamps_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("beyond 16 bits") << 45000.0 << 45000;
        QTest::newRow("beyond 16 bits, negative") << -45000.5 << -45000;
        QTest::newRow("over the top") << 1e12 << std::numeric_limits<qint32>::max();
        QTest::newRow("under the bottom") << -1e12 << std::numeric_limits<qint32>::min();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void roundsToThirtyTwoBitsAndClamps()
    {
        QFETCH(double, value);
        QFETCH(qint32, expected);
        QCOMPARE(roundToInt32(value), expected);
    }

    void floorsDown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("draw of zero") << 1.0 << 1;
        QTest::newRow("just below eleven") << 10.999999 << 10;
        // Cutting toward zero would give 0; the floor of -0.5 is -1.
        QTest::newRow("negative") << -0.5 << -1;
        QTest::newRow("huge") << 1e9 << 32767;
    }
    void floorsDown()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(floorToInt16(value), expected);
    }

    void readsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "1005" << 1005.0;
        QTest::newRow("negative") << "-120" << -120.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("blanks first") << "  42" << 42.0;
        QTest::newRow("trailing text") << "12abc" << 12.0;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        // An e without digits after it is no exponent, so the number ends before it.
        QTest::newRow("dangling exponent") << "7e" << 7.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "abc" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("comma is no decimal point") << "2,5" << 2.0;
        QTest::newRow("too big") << "1e999" << std::numeric_limits<double>::infinity();
        QTest::newRow("too big, negative") << "-1e999" << -std::numeric_limits<double>::infinity();
        // Four hundred nines come to nearly 1e400, beyond the largest double of about 1.8e308, so
        // infinity is reached without an exponent.
        QTest::newRow("too many digits")
            << QString(400, u'9') << std::numeric_limits<double>::infinity();
        QTest::newRow("too small") << "1e-999" << 0.0;
    }
    void readsTheLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leadingNumber(text), expected);
    }

    void readsTheSameUnderAnyLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const double number = leadingNumber(u"2.5");
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // skip the reset.
        QLocale::setDefault(previous);
        QCOMPARE(number, 2.5);
    }
};

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
