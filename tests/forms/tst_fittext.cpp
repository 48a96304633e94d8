// Room for texts: rows grow into free room before they push what lies below,
// captions widen and then widen their window, and nothing ends up overlapping.
#include "forms/FitText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QFont tallFont()
{
    QFont font;
    font.setPixelSize(20);
    return font;
}

// Nothing overlaps, and everything lies inside the window.
bool tidy(QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!window.rect().contains(controls[i]->geometry()))
            return false;
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                return false;
        }
    }
    return true;
}

}  // namespace

class TestFitText : public QObject {
    Q_OBJECT

private slots:
    void rowGrowsIntoFreeRoomThenPushesWhatLiesBelow_data();
    void rowGrowsIntoFreeRoomThenPushesWhatLiesBelow();
    void captionWidensToTheEdgeThenWidensTheWindow();
    void captionWideningItsWindowKeepsAMargin();
    void rightAlignedCaptionWidensLeftwards();
};

void TestFitText::rowGrowsIntoFreeRoomThenPushesWhatLiesBelow_data()
{
    QTest::addColumn<int>("belowTop");
    QTest::addColumn<bool>("pushed");
    QTest::newRow("room enough below") << 80 << false;
    QTest::newRow("next row close by") << 24 << true;
}

void TestFitText::rowGrowsIntoFreeRoomThenPushesWhatLiesBelow()
{
    QFETCH(int, belowTop);
    QFETCH(bool, pushed);
    QWidget window;
    window.setFixedSize(200, 100);
    auto* picture = new QLabel(&window);
    picture->setGeometry(4, 10, 12, 12);
    auto* box = new QLineEdit(&window);
    box->setFont(tallFont());
    box->setGeometry(20, 10, 100, 12);
    auto* twin = new QLineEdit(&window);
    twin->setFont(tallFont());
    twin->setGeometry(130, 10, 60, 12);
    auto* below = new QLabel(QStringLiteral("below"), &window);
    below->setGeometry(20, belowTop, 100, 16);
    const int missing = forms::missingHeight(*box);
    QVERIFY(missing > 0);

    forms::fitRows(window);

    QCOMPARE(forms::missingHeight(*box), 0);
    QCOMPARE(box->height(), 12 + missing);
    QCOMPARE(twin->geometry(), QRect(130, 10, 60, 12 + missing));  // the row stays one height
    QCOMPARE(picture->y(), 10 + missing / 2);                      // centred on the row
    QVERIFY(tidy(window));
    if (pushed) {
        QVERIFY(below->y() > belowTop);
        QCOMPARE(window.height(), 100 + below->y() - belowTop);
    } else {
        QCOMPARE(below->y(), belowTop);
        QCOMPARE(window.size(), QSize(200, 100));
    }
}

void TestFitText::captionWidensToTheEdgeThenWidensTheWindow()
{
    QWidget window;
    window.setFixedSize(100, 60);
    auto* caption = new QLabel(QStringLiteral("A caption far wider than designed"), &window);
    caption->setGeometry(10, 10, 30, 16);
    auto* right = new QPushButton(QStringLiteral("X"), &window);
    right->setGeometry(60, 10, 30, 16);
    auto* below = new QLabel(QStringLiteral("below"), &window);
    below->setGeometry(60, 40, 30, 16);
    const int needed = caption->sizeHint().width();

    forms::widenToText(*caption);

    QCOMPARE(caption->width(), needed);
    QCOMPARE(forms::missingWidth(*caption), 0);
    QVERIFY(right->x() > caption->geometry().right());  // moved along in its row
    QCOMPARE(below->x(), 60);                           // another row: stays
    QCOMPARE(window.height(), 60);
    QVERIFY(window.width() > 100);
    // The row's last control keeps a margin to the window's edge, as designs do.
    QVERIFY(window.width() - right->geometry().right() - 1 >= 8);
    QVERIFY(tidy(window));
}

void TestFitText::captionWideningItsWindowKeepsAMargin()
{
    QWidget window;
    window.setFixedSize(100, 40);
    auto* caption = new QLabel(QStringLiteral("A caption far wider than designed"), &window);
    caption->setGeometry(10, 10, 60, 16);

    forms::widenToText(*caption);

    QCOMPARE(forms::missingWidth(*caption), 0);
    QCOMPARE(window.width() - caption->geometry().right() - 1, 8);
}

void TestFitText::rightAlignedCaptionWidensLeftwards()
{
    QWidget window;
    window.setFixedSize(300, 40);
    auto* caption = new QLabel(QStringLiteral("Contribution Amount (US$):"), &window);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(200, 10, 40, 16);

    forms::widenToText(*caption);

    QCOMPARE(caption->geometry().right(), 239);
    QCOMPARE(forms::missingWidth(*caption), 0);
    QCOMPARE(window.size(), QSize(300, 40));
}

QTEST_MAIN(TestFitText)
#include "tst_fittext.moc"
