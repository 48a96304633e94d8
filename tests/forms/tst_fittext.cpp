// Room for texts: rows grow into free room before they push what lies below,
// captions widen and then widen their window, and nothing ends up overlapping.
#include "forms/FitText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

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
    void rightAlignedCaptionWithoutRoomPushesItsColumn();
    void buttonsSetAgainstTheRightEdgeWidenLeftwards();
    void aWiderWindowKeepsEachRowsAlignment();
    void keepMarginsGivesTextsAndButtonsTheMargin_data();
    void keepMarginsGivesTextsAndButtonsTheMargin();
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
    below->setGeometry(20, 40, 30, 16);
    const int needed = caption->sizeHint().width();

    forms::widenToText(*caption);

    QCOMPARE(caption->width(), needed);
    QCOMPARE(forms::missingWidth(*caption), 0);
    QVERIFY(right->x() > caption->geometry().right());  // moved along in its row
    QCOMPARE(below->x(), 20);                           // another row, to the left: stays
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

// With no room left of it, a right-aligned caption keeps the margin and pushes the column of
// boxes beside it, in every row, and the window grows; the captions of that column stay
// against their boxes.
void TestFitText::rightAlignedCaptionWithoutRoomPushesItsColumn()
{
    QWidget window;
    window.setFixedSize(200, 100);
    auto* caption = new QLabel(QStringLiteral("Contribution Amount (US$):"), &window);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(16, 10, 40, 16);
    auto* box = new QLineEdit(&window);
    box->setGeometry(60, 10, 50, 16);
    auto* city = new QLabel(QStringLiteral("City:"), &window);
    city->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    city->setGeometry(16, 40, 40, 16);
    auto* cityBox = new QLineEdit(&window);
    cityBox->setGeometry(60, 40, 50, 16);
    auto* address = new QLabel(QStringLiteral("1313 Grumble Street"), &window);
    address->setGeometry(60, 70, 100, 16);  // in the boxes' column
    auto* heading = new QLabel(QStringLiteral("Send it to:"), &window);
    heading->setGeometry(8, 70, 45, 16);
    const int needed = caption->sizeHint().width();
    const int pushed = needed - 40 - 8;
    QVERIFY(pushed > 0);

    forms::widenToText(*caption);

    QCOMPARE(caption->x(), 8);
    QCOMPARE(caption->width(), needed);
    QCOMPARE(box->x(), 60 + pushed);
    QCOMPARE(cityBox->x(), 60 + pushed);
    QCOMPARE(address->x(), 60 + pushed);
    QCOMPARE(city->geometry(), QRect(16, 40, 40 + pushed, 16));
    QCOMPARE(heading->x(), 8);
    QCOMPARE(window.width(), 200 + pushed);
    QVERIFY(tidy(window));
}

void TestFitText::aWiderWindowKeepsEachRowsAlignment()
{
    QWidget window;
    window.setFixedSize(200, 160);
    auto* caption = new QLabel(
        QStringLiteral("A caption far, far wider than the design ever allowed for"), &window);
    caption->setGeometry(10, 10, 60, 16);
    auto* exit = new QPushButton(QStringLiteral("Exit"), &window);
    exit->setGeometry(140, 40, 50, 20);  // 10 px from the right edge
    auto* centre = new QPushButton(QStringLiteral("centre"), &window);
    centre->setGeometry(70, 70, 60, 16);
    auto* block = new QLabel(QStringLiteral("from margin to margin"), &window);
    block->setGeometry(8, 95, 184, 16);
    auto* left = new QPushButton(QStringLiteral("Left"), &window);
    left->setGeometry(10, 120, 50, 16);
    auto* leaning = new QPushButton(QStringLiteral("Leaning"), &window);
    leaning->setGeometry(80, 120, 50, 16);  // same row as "Left": the row leans left
    // Nearer the right edge, but a text set from the left: it stays where it begins.
    auto* note = new QLabel(QStringLiteral("note"), &window);
    note->setGeometry(140, 140, 50, 16);

    forms::widenToText(*caption);

    const int wider = window.width() - 200;
    QVERIFY(wider > 0);
    QCOMPARE(window.width() - exit->geometry().right() - 1, 10);
    QVERIFY(std::abs(centre->x() - (window.width() - centre->geometry().right() - 1)) <= 1);
    QCOMPARE(block->geometry(), QRect(8, 95, 184 + wider, 16));
    QCOMPARE(left->x(), 10);
    QCOMPARE(leaning->x(), 80);
    QCOMPARE(note->x(), 140);
    QVERIFY(tidy(window));
}

void TestFitText::keepMarginsGivesTextsAndButtonsTheMargin_data()
{
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<QSize>("grown");
    // A row of buttons from edge to edge, as the About box's: it moves in and stays centred.
    QTest::newRow("row from edge to edge")
        << QList<QRect>{{0, 80, 100, 20}, {104, 80, 94, 20}} << QSize(200, 110)
        << QList<QRect>{{8, 80, 100, 20}, {112, 80, 94, 20}} << QSize(214, 110);
    // A full-width button with a few pixels at its sides and bottom, as the License's.
    QTest::newRow("full-width button") << QList<QRect>{{4, 60, 193, 20}} << QSize(200, 82)
                                       << QList<QRect>{{8, 60, 193, 20}} << QSize(209, 88);
    // A button against the right edge moves with it, and one to its left in the window's
    // other row stays.
    QTest::newRow("right-aligned button")
        << QList<QRect>{{150, 60, 48, 20}, {10, 20, 50, 20}} << QSize(200, 90)
        << QList<QRect>{{150, 60, 48, 20}, {10, 20, 50, 20}} << QSize(206, 90);
    QTest::newRow("too near the top") << QList<QRect>{{50, 3, 50, 20}} << QSize(200, 60)
                                      << QList<QRect>{{50, 8, 50, 20}} << QSize(200, 65);
    QTest::newRow("margins enough") << QList<QRect>{{8, 8, 184, 20}} << QSize(200, 36)
                                    << QList<QRect>{{8, 8, 184, 20}} << QSize(200, 36);
}

void TestFitText::keepMarginsGivesTextsAndButtonsTheMargin()
{
    QFETCH(QList<QRect>, buttons);
    QFETCH(QSize, client);
    QFETCH(QList<QRect>, expected);
    QFETCH(QSize, grown);
    QWidget window;
    window.setFixedSize(client);
    // A picture keeps its place by the edge.
    auto* picture = new QLabel(&window);
    picture->setGeometry(2, 30, 12, 12);
    QList<QPushButton*> made;
    for (const QRect& rect : buttons) {
        made << new QPushButton(QStringLiteral("Button"), &window);
        made.back()->setGeometry(rect);
    }

    forms::keepMargins(window);

    QCOMPARE(window.size(), grown);
    for (qsizetype i = 0; i < made.size(); ++i)
        QCOMPARE(made[i]->geometry(), expected[i]);
    QCOMPARE(picture->x(), 2);
}

// Buttons set against the right edge, as Configure's and the form's: a longer caption widens
// its button to the left and moves the one before it along, and the window stays; a caption
// longer than the room before them widens the window, keeping the row against its edge.
void TestFitText::buttonsSetAgainstTheRightEdgeWidenLeftwards()
{
    QWidget window;
    window.setFixedSize(200, 60);
    auto* print = new QPushButton(QStringLiteral("Print"), &window);
    print->setGeometry(100, 30, 40, 20);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), &window);
    cancel->setGeometry(150, 30, 40, 20);
    const int missing = forms::missingWidth(*cancel);
    QVERIFY(missing > 0 && missing < 92);

    forms::widenToText(*cancel);

    QCOMPARE(forms::missingWidth(*cancel), 0);
    QCOMPARE(cancel->geometry().right(), 189);
    QCOMPARE(print->geometry(), QRect(100 - missing, 30, 40, 20));
    QCOMPARE(window.size(), QSize(200, 60));

    print->setText(QStringLiteral("A caption far, far wider than the room before it"));
    forms::widenToText(*print);

    QCOMPARE(forms::missingWidth(*print), 0);
    QCOMPARE(print->x(), 8);
    QVERIFY(window.width() > 200);
    QCOMPARE(window.width() - cancel->geometry().right() - 1, 10);
    QVERIFY(tidy(window));
}

QTEST_MAIN(TestFitText)
#include "tst_fittext.moc"
