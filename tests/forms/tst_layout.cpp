// Windows laid out by their design's rows and columns: where the texts fit nothing moves; a
// text that needs more room widens its control, what follows moves along and the window grows,
// each row keeping how it stands, columns staying in line, margins and gaps holding.
#include "forms/Layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int Margin = 8;

QFont tallFont()
{
    QFont font;
    font.setPixelSize(20);
    return font;
}

const QString LongText =
    QStringLiteral("A caption far, far wider than the design ever allowed for");

QLabel* label(QWidget& window, const QString& text, QRect place)
{
    auto* made = new QLabel(text, &window);
    made->setGeometry(place);
    return made;
}

QLabel* caption(QWidget& window, const QString& text, QRect place)
{
    QLabel* made = label(window, text, place);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return made;
}

QLineEdit* box(QWidget& window, QRect place)
{
    auto* made = new QLineEdit(&window);
    made->setGeometry(place);
    return made;
}

QPushButton* button(QWidget& window, const QString& text, QRect place)
{
    auto* made = new QPushButton(text, &window);
    made->setGeometry(place);
    return made;
}

// Nothing overlaps, everything lies inside the window, and every text has its room.
bool tidy(QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!window.rect().contains(controls[i]->geometry()) ||
            forms::missingWidth(*controls[i]) > 0 || forms::missingHeight(*controls[i]) > 0)
            return false;
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                return false;
        }
    }
    return true;
}

int rightGap(const QWidget& control)
{
    return control.parentWidget()->width() - control.geometry().right() - 1;
}

// A form in the way the contribution form is designed: captions set against their boxes,
// a row of two pairs, an address in the boxes' column and buttons in the corner.
struct Form {
    QWidget window;
    QLabel* name;
    QLineEdit* nameBox;
    QLabel* city;
    QLineEdit* cityBox;
    QLabel* state;
    QLineEdit* stateBox;
    QLabel* address;
    QPushButton* print;
    QPushButton* cancel;

    Form()
        : name(caption(window, QStringLiteral("Name:"), {12, 10, 60, 17})),
          nameBox(box(window, {75, 10, 200, 21})),
          city(caption(window, QStringLiteral("City:"), {12, 39, 60, 17})),
          cityBox(box(window, {75, 39, 80, 21})),
          state(caption(window, QStringLiteral("State:"), {180, 39, 40, 17})),
          stateBox(box(window, {223, 39, 52, 21})),
          address(label(window, QStringLiteral("1313 Grumble Street"), {75, 68, 150, 17})),
          print(button(window, QStringLiteral("Print"), {142, 93, 60, 25})),
          cancel(button(window, QStringLiteral("Cancel"), {210, 93, 60, 25}))
    {
        window.setFixedSize(290, 126);
    }

    void fit()
    {
        using forms::Align;
        forms::fitWindow(window, {{
                                      {Align::Span, {name, nameBox}, nameBox},
                                      {Align::Span, {city, cityBox, state, stateBox}, cityBox},
                                      {Align::Leading, {address}},
                                      {Align::Trailing, {print, cancel}},
                                  },
                                  {{name, city}, {nameBox, cityBox, address}}});
    }
};

}  // namespace

Q_DECLARE_METATYPE(forms::Align)

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void whereTheTextsFitNothingMoves();
    void aWiderTextWidensTheWindowAndEachRowKeepsItsStand();
    void aCaptionWidensIntoTheRoomBeforeItKeepingApartFromTheBoxThere();
    void aCaptionWiderThanItsRoomPushesItsColumns();
    void buttonsInTheCornerWidenTowardTheLeadingEdge();
    void rowsGrowTallerAndPushWhatLiesBelow_data();
    void rowsGrowTallerAndPushWhatLiesBelow();
    void marginsHoldAllRound_data();
    void marginsHoldAllRound();
    void rightToLeftIsTheMirrorImage();
};

void TestLayout::whereTheTextsFitNothingMoves()
{
    Form form;
    QList<QRect> designed;
    for (const QWidget* control : form.window.findChildren<QWidget*>())
        designed << control->geometry();

    form.fit();

    QList<QRect> now;
    for (const QWidget* control : form.window.findChildren<QWidget*>())
        now << control->geometry();
    QCOMPARE(now, designed);
    QCOMPARE(form.window.size(), QSize(290, 126));
}

void TestLayout::aWiderTextWidensTheWindowAndEachRowKeepsItsStand()
{
    QWidget window;
    window.setFixedSize(200, 160);
    QLabel* wide = label(window, LongText, {10, 10, 60, 16});
    QPushButton* exit = button(window, QStringLiteral("Exit"), {140, 40, 50, 20});
    QPushButton* centre = button(window, QStringLiteral("centre"), {70, 70, 60, 16});
    QLabel* block = label(window, QStringLiteral("from margin to margin"), {8, 95, 184, 16});
    QPushButton* left = button(window, QStringLiteral("Left"), {10, 120, 50, 16});
    QLabel* note = label(window, QStringLiteral("note"), {140, 136, 50, 16});
    const int needed = wide->sizeHint().width();

    using forms::Align;
    forms::fitWindow(window, {{
                                 {Align::Leading, {wide}},
                                 {Align::Trailing, {exit}},
                                 {Align::Centre, {centre}},
                                 {Align::Span, {block}, block},
                                 {Align::Leading, {left}},
                                 {Align::Leading, {note}},
                             }});

    // The text widens to the margin, and the window by the rest.
    QCOMPARE(wide->geometry(), QRect(10, 10, needed, 16));
    QCOMPARE(window.width(), 10 + needed + Margin);
    QCOMPARE(window.height(), 160);
    const int wider = window.width() - 200;
    QCOMPARE(rightGap(*exit), 10);
    QVERIFY(std::abs(centre->x() - rightGap(*centre)) <= 1);
    QCOMPARE(block->geometry(), QRect(8, 95, 184 + wider, 16));
    QCOMPARE(left->x(), 10);
    QCOMPARE(note->x(), 140);
    QVERIFY(tidy(window));
}

// The room before a caption set against its box is free as far as the margin, or the
// designed gap where that is less: the caption keeps apart from the box before it.
void TestLayout::aCaptionWidensIntoTheRoomBeforeItKeepingApartFromTheBoxThere()
{
    Form form;
    const QRect stateBox = form.stateBox->geometry();
    form.state->setText(QStringLiteral("Province:"));
    const int needed = form.state->sizeHint().width();
    QVERIFY(needed > 40 && needed <= 180 - 155 - Margin + 40);

    form.fit();

    QCOMPARE(form.state->geometry(), QRect(220 - needed, 39, needed, 17));
    QCOMPARE(form.stateBox->geometry(), stateBox);
    QCOMPARE(form.window.size(), QSize(290, 126));

    form.state->setText(QStringLiteral("State or province:"));
    form.fit();

    QCOMPARE(form.state->x(), form.cityBox->geometry().right() + 1 + Margin);
    QVERIFY(form.window.width() > 290);
    QVERIFY(tidy(form.window));
}

void TestLayout::aCaptionWiderThanItsRoomPushesItsColumns()
{
    Form form;
    form.city->setText(QStringLiteral("Town or city:"));
    const int needed = form.city->sizeHint().width();
    const int pushed = needed - 60 - (12 - Margin);
    QVERIFY(pushed > 0);

    form.fit();

    // The caption keeps the margin and moves its edge and what follows along; the captions
    // and the boxes of its columns, and the address in the boxes' column, go with it.
    QCOMPARE(form.city->geometry(), QRect(Margin, 39, needed, 17));
    QCOMPARE(form.name->geometry().right(), form.city->geometry().right());
    for (const QWidget* control : QList<QWidget*>{form.nameBox, form.cityBox, form.address})
        QCOMPARE(control->x(), 75 + pushed);
    QCOMPARE(form.window.width(), 290 + pushed);
    // The boxes that end in line still do; the buttons stay in their corner.
    QCOMPARE(form.nameBox->geometry().right(), form.stateBox->geometry().right());
    QCOMPARE(rightGap(*form.stateBox), 15);
    QCOMPARE(rightGap(*form.cancel), 20);
    QVERIFY(form.state->x() - form.cityBox->geometry().right() - 1 >= Margin);
    QVERIFY(tidy(form.window));
}

// Buttons set against the trailing edge: a longer caption widens its button toward the
// leading edge and moves the one before it along; one longer than the room before them
// widens the window, and the row keeps to its edge.
void TestLayout::buttonsInTheCornerWidenTowardTheLeadingEdge()
{
    Form form;
    form.cancel->setText(QStringLiteral("Annuleren"));
    const int missing = forms::missingWidth(*form.cancel);
    QVERIFY(missing > 0 && missing < 60);

    form.fit();

    QCOMPARE(form.cancel->geometry(), QRect(210 - missing, 93, 60 + missing, 25));
    QCOMPARE(form.print->geometry(), QRect(142 - missing, 93, 60, 25));
    QCOMPARE(form.window.size(), QSize(290, 126));

    Form longer;
    longer.print->setText(LongText);
    longer.fit();

    QCOMPARE(longer.print->x(), Margin);
    QVERIFY(longer.window.width() > 290);
    QCOMPARE(rightGap(*longer.cancel), 20);
    QVERIFY(tidy(longer.window));
}

// A row grows as tall as its neediest text: the controls that lack height grow by as much,
// the others stay centred on them, and what lies below moves down as far as the room below
// the row, down to the margin, falls short.
void TestLayout::rowsGrowTallerAndPushWhatLiesBelow_data()
{
    QTest::addColumn<int>("roomBelow");
    QTest::newRow("no room but the margin") << 0;
    QTest::newRow("room enough") << 40;
}

void TestLayout::rowsGrowTallerAndPushWhatLiesBelow()
{
    QFETCH(int, roomBelow);
    Form form;
    for (QWidget* below : QList<QWidget*>{form.address, form.print, form.cancel})
        below->move(below->x(), below->y() + roomBelow);
    form.window.setFixedHeight(126 + roomBelow);
    form.cityBox->setFont(tallFont());
    form.stateBox->setFont(tallFont());
    const int grow = forms::missingHeight(*form.cityBox);
    QVERIFY(grow > 0 && grow < 40);
    const int pushed = roomBelow == 0 ? grow : 0;

    form.fit();

    QCOMPARE(form.cityBox->geometry(), QRect(75, 39, 80, 21 + grow));
    QCOMPARE(form.stateBox->height(), 21 + grow);
    QCOMPARE(form.city->y(), 39 + grow / 2);
    QCOMPARE(form.nameBox->y(), 10);
    QCOMPARE(form.address->y(), 68 + roomBelow + pushed);
    QCOMPARE(form.cancel->y(), 93 + roomBelow + pushed);
    QCOMPARE(form.window.size(), QSize(290, 126 + roomBelow + pushed));
    QVERIFY(tidy(form.window));
}

void TestLayout::marginsHoldAllRound_data()
{
    QTest::addColumn<forms::Align>("align");
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<QSize>("grown");
    // A row of buttons from edge to edge, as the About box's: it moves in and stays centred.
    QTest::newRow("centred row from edge to edge")
        << forms::Align::Centre << QList<QRect>{{0, 80, 100, 20}, {104, 80, 94, 20}}
        << QSize(200, 110) << QList<QRect>{{8, 80, 100, 20}, {112, 80, 94, 20}} << QSize(214, 110);
    // A button across the window with a few pixels at its sides and bottom, as the License's.
    QTest::newRow("spanning button")
        << forms::Align::Span << QList<QRect>{{4, 60, 193, 20}} << QSize(200, 82)
        << QList<QRect>{{8, 60, 193, 20}} << QSize(209, 88);
    QTest::newRow("too near the top")
        << forms::Align::Leading << QList<QRect>{{50, 3, 60, 20}} << QSize(200, 60)
        << QList<QRect>{{50, 8, 60, 20}} << QSize(200, 60);
    QTest::newRow("margins enough")
        << forms::Align::Span << QList<QRect>{{8, 8, 184, 20}} << QSize(200, 36)
        << QList<QRect>{{8, 8, 184, 20}} << QSize(200, 36);
}

void TestLayout::marginsHoldAllRound()
{
    QFETCH(forms::Align, align);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QSize, client);
    QFETCH(QList<QRect>, expected);
    QFETCH(QSize, grown);
    QWidget window;
    window.setFixedSize(client);
    // A picture in no row keeps its place by the edge, but for the room above.
    QLabel* picture = label(window, QString(), {2, 30, 12, 12});
    forms::Row row{align, {}, nullptr};
    for (const QRect& place : buttons)
        row.controls << button(window, QStringLiteral("Button"), place);
    row.stretch = row.controls.front();

    forms::fitWindow(window, {{row}});

    QCOMPARE(window.size(), grown);
    for (qsizetype i = 0; i < row.controls.size(); ++i)
        QCOMPARE(row.controls[i]->geometry(), expected[i]);
    QCOMPARE(picture->geometry(), QRect(2, 30 + expected[0].y() - buttons[0].y(), 12, 12));
}

void TestLayout::rightToLeftIsTheMirrorImage()
{
    Form leftToRight;
    Form rightToLeft;
    rightToLeft.window.setLayoutDirection(Qt::RightToLeft);
    for (Form* form : {&leftToRight, &rightToLeft}) {
        form->city->setText(QStringLiteral("Town or city:"));
        form->fit();
    }

    const int width = leftToRight.window.width();
    QCOMPARE(rightToLeft.window.size(), leftToRight.window.size());
    const QList<QWidget*> expected = leftToRight.window.findChildren<QWidget*>();
    const QList<QWidget*> mirrored = rightToLeft.window.findChildren<QWidget*>();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QRect ltr = expected[i]->geometry();
        QCOMPARE(mirrored[i]->geometry(),
                 QRect(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height()));
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
