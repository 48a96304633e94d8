// Designed places and sizes as the desktop reads them: mirrored in a language that reads
// from the right, and designed point sizes in proportion to the desktop's font.
#include "forms/DesignedForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each test takes its cases from the slot of the same name ending in _data. The first checks
// geometry and alignment on real widgets; the second works on fonts alone and needs no window.
class TestDesignedForm : public QObject {
    Q_OBJECT

private slots:
    void rightToLeftMirrorsEveryPlace_data();
    void rightToLeftMirrorsEveryPlace();
    void designedSizesFollowTheDesktopFont_data();
    void designedSizesFollowTheDesktopFont();
};

void TestDesignedForm::rightToLeftMirrorsEveryPlace_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("left to right: as designed")
        << Qt::LeftToRight << QRect(10, 5, 60, 20) << QRect(100, 40, 92, 16)
        << (Qt::AlignLeft | Qt::AlignVCenter);
    // Whatever the text's own direction: the caption here is English.
    QTest::newRow("right to left: mirrored")
        << Qt::RightToLeft << QRect(130, 5, 60, 20) << QRect(8, 40, 92, 16)
        << (Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void TestDesignedForm::rightToLeftMirrorsEveryPlace()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QRect, button);
    QFETCH(QRect, label);
    QFETCH(Qt::Alignment, alignment);
    QWidget window;
    window.setLayoutDirection(direction);
    // The width is what places are mirrored across: new x = 200 - x - width. The button goes to
    // 200 - 10 - 60 = 130 and the caption to 200 - 100 - 92 = 8.
    window.setFixedSize(200, 60);
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(10, 5, 60, 20);
    auto* caption = new QLabel(QStringLiteral("Caption"), &window);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setGeometry(100, 40, 92, 16);
    // A child of the caption, not of the window, to show that mirroring stops at the window's
    // direct children.
    auto* inner = new QLabel(QStringLiteral("inside the caption"), caption);
    inner->setGeometry(0, 0, 10, 10);

    forms::mirrorForReading(window);

    QCOMPARE(ok->geometry(), button);
    QCOMPARE(caption->geometry(), label);
    // In the mirrored row AlignAbsolute goes with AlignRight, because Qt otherwise swaps left and
    // right in a right-to-left layout and the text would end up on the left again.
    QCOMPARE(caption->alignment(), alignment);
    // What a control holds is its own to lay out.
    QCOMPARE(inner->geometry(), QRect(0, 0, 10, 10));
    QCOMPARE(window.size(), QSize(200, 60));
}

void TestDesignedForm::designedSizesFollowTheDesktopFont_data()
{
    QTest::addColumn<QFont>("desktop");
    QTest::addColumn<qreal>("designed");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixels");
    QFont points8(QStringLiteral("DejaVu Sans"));
    points8.setPointSizeF(8.25);
    QFont points13(QStringLiteral("DejaVu Sans"));
    points13.setPointSizeF(13);
    QFont pixels11(QStringLiteral("DejaVu Sans"));
    pixels11.setPixelSize(11);
    QTest::newRow("the design's own font") << points8 << 9.75 << 9.75 << -1;
    // Sizes scale by the desktop's size over the design's 8.25 points: 12 * 13 / 8.25 is about
    // 18.9. At 8.25 the factor is 1, so 9.75 stays as it is.
    QTest::newRow("a larger desktop font") << points13 << 12.0 << 13 * 12 / 8.25 << -1;
    // A font sized in pixels stays in pixels: 16.5 * 11 / 8.25 = 22. QFont reports -1 for
    // whichever unit is not in use, hence the -1 in each row.
    QTest::newRow("a font sized in pixels") << pixels11 << 16.5 << -1.0 << 22;
}

void TestDesignedForm::designedSizesFollowTheDesktopFont()
{
    QFETCH(QFont, desktop);
    QFETCH(qreal, designed);
    QFETCH(qreal, points);
    QFETCH(int, pixels);
    // Bold is set on the desktop font so that the last check can tell whether the result was
    // derived from it or built anew from family and size.
    desktop.setBold(true);

    const QFont font = forms::designedFont(desktop, designed);

    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.family(), desktop.family());
    QVERIFY(font.bold());
}

QTEST_MAIN(TestDesignedForm)
#include "tst_designedform.moc"
