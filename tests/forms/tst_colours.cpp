// Contrast by WCAG 2, and colours from the palette kept readable on the window.
#include "forms/Colours.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

namespace {

// Finds the tooltip by its window type among the application's top-level widgets, since QToolTip
// hands out no pointer to it. The visibility check matters, as a hidden tooltip widget can still
// be in the list. Null means no tip is up, and the caller polls for both outcomes.
QWidget* shownToolTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    }
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(QPalette::ColorRole)

class TestColours : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs its namesake once for each row, so
    // the two names must match but for that ending. The last slot has no table and runs once.
    void contrastFollowsWcag_data();
    void contrastFollowsWcag();
    void readableColourKeepsAReadableRoleAndMendsAFaintOne_data();
    void readableColourKeepsAReadableRoleAndMendsAFaintOne();
    void edgeStandsOutAgainstWindowAndBox_data();
    void edgeStandsOutAgainstWindowAndBox();
    void toolTipIsDarkOnADarkDesktop_data();
    void toolTipIsDarkOnADarkDesktop();
    void aToolTipShowsInThePaletteOfItsMoment();
};

void TestColours::contrastFollowsWcag_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Worked figures: the extremes, and greys on either side of the linear part of sRGB.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // The lighter colour counts as the upper term whichever argument it is, so swapping the two
    // must give the same 21.
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    // Grey 0x76 has a luminance of about 0.181, so 1.05 / 0.231 gives 4.54.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    // 0x0a is 0.0392 of full scale, within the linear part: 0.0392 / 12.92 = 0.00304, and 0.05304
    // / 0.05 = 1.061.
    QTest::newRow("dark grey on black") << QColor(0x0a, 0x0a, 0x0a) << QColor(Qt::black) << 1.061;
    // Red alone has a luminance of 0.2126, so 1.05 / 0.2626 = 4.0. Blue, in the next row, has
    // 0.0722, so 0.1222 / 0.05 = 2.44.
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
}

void TestColours::contrastFollowsWcag()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The table's figures are rounded, hence the tolerance. On failure the message shows the ratio
    // that was found.
    QVERIFY2(qAbs(forms::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(forms::contrastRatio(a, b))));
}

void TestColours::readableColourKeepsAReadableRoleAndMendsAFaintOne_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("shadow");
    // True where the palette's own shadow must come back untouched, false where another colour has
    // to take its place.
    QTest::addColumn<bool>("kept");
    QTest::newRow("dark shadow on a light window")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(0x40, 0x40, 0x40) << true;
    QTest::newRow("light shadow on a dark window")
        << QColor(0x22, 0x20, 0x20) << QColor(Qt::white) << QColor(0xe7, 0xe4, 0xe0) << true;
    // This grey has about 3.95:1 against the window, too little here, yet the edge test below
    // keeps the same grey on the same window: an edge needs less contrast than text.
    QTest::newRow("grey shadow, too faint on a light window")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(0x76, 0x76, 0x76) << false;
    QTest::newRow("black shadow on a dark window")
        << QColor(0x32, 0x32, 0x32) << QColor(0xee, 0xee, 0xec) << QColor(Qt::black) << false;
    // A theme whose own text hardly reads, or reads but not clearly: its text is the best
    // there is.
    QTest::newRow("faint text as well") << QColor(0x80, 0x80, 0x80) << QColor(0x70, 0x70, 0x70)
                                        << QColor(0x60, 0x60, 0x60) << false;
    QTest::newRow("text of 5:1 only") << QColor(0xff, 0xff, 0xff) << QColor(0x6b, 0x6b, 0x6b)
                                      << QColor(0xa0, 0xa0, 0xa0) << false;
}

void TestColours::readableColourKeepsAReadableRoleAndMendsAFaintOne()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, shadow);
    QFETCH(bool, kept);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Shadow, shadow);

    const QColor colour = forms::readableColour(palette, QPalette::Shadow);
    if (kept) {
        QCOMPARE(colour, shadow);
        return;
    }
    // The window text limits what mending can reach. In the row "faint text as well" it has only
    // about 1.25:1 against the window, below the target, so the text colour itself is the expected
    // answer.
    const double best = forms::contrastRatio(windowText, window);
    if (best < forms::MendedContrast) {
        QCOMPARE(colour, windowText);
        return;
    }
    // Clearly readable, yet no nearer the window text than that: still a shade of its own.
    QVERIFY(forms::contrastRatio(colour, window) >= forms::MendedContrast);
    // A mend may overshoot the target a little, but by less than 0.5. Without this bound a jump to
    // nearly the text colour would pass.
    QVERIFY(forms::contrastRatio(colour, window) < forms::MendedContrast + 0.5);
    QVERIFY(colour != windowText);
}

void TestColours::edgeStandsOutAgainstWindowAndBox_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("mid");
    // True where the mid tone already has the edge contrast against both the window and the base,
    // so that it must be returned as it is.
    QTest::addColumn<bool>("kept");
    QTest::newRow("mid tone that stands out")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(Qt::white)
        << QColor(0x76, 0x76, 0x76) << true;
    // Fusion's own mid tone on a light window: about 1.9:1.
    QTest::newRow("light window, faint mid tone")
        << QColor(0xef, 0xef, 0xef) << QColor(Qt::black) << QColor(Qt::white)
        << QColor(0xb8, 0xb8, 0xb8) << false;
    // A dark theme whose mid tone is darker than the window: the edge turns light.
    QTest::newRow("dark window, darker mid tone")
        << QColor(0x32, 0x32, 0x32) << QColor(0xee, 0xee, 0xec) << QColor(0x24, 0x24, 0x24)
        << QColor(0x28, 0x28, 0x28) << false;
    // Enough against the window, too little against the box's own ground.
    QTest::newRow("faint against the box")
        << QColor(0x20, 0x20, 0x20) << QColor(Qt::white) << QColor(0x60, 0x60, 0x60)
        << QColor(0x70, 0x70, 0x70) << false;
}

void TestColours::edgeStandsOutAgainstWindowAndBox()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, base);
    QFETCH(QColor, mid);
    QFETCH(bool, kept);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Mid, mid);

    const QColor edge = forms::edgeColour(palette);

    // Comparing the two truth values catches a needless change to a good mid tone as well as a
    // faint one left alone.
    QCOMPARE(edge == mid, kept);
    QVERIFY(forms::contrastRatio(edge, window) >= forms::EdgeContrast);
    // Both grounds need their own check: in the row "faint against the box" the mid tone has about
    // 3.3:1 against the window but only about 1.3:1 against the base.
    QVERIFY(forms::contrastRatio(edge, base) >= forms::EdgeContrast);
    if (!kept)  // mended no further than it needs: not the text colour itself
        QVERIFY(edge != windowText);
}

void TestColours::toolTipIsDarkOnADarkDesktop_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("toolTipBase");
    QTest::addColumn<bool>("kept");
    const QColor yellow(0xff, 0xff, 0xdc);
    // The only row that needs mending: a light tooltip base over a dark window. A dark base is
    // kept on either kind of desktop.
    QTest::newRow("light yellow on a dark desktop") << QColor(0x35, 0x35, 0x35) << yellow << false;
    QTest::newRow("light yellow on a light desktop") << QColor(0xef, 0xef, 0xef) << yellow << true;
    QTest::newRow("dark tooltip on a dark desktop")
        << QColor(0x35, 0x35, 0x35) << QColor(0x10, 0x10, 0x10) << true;
    // GNOME's own light look has dark tooltips.
    QTest::newRow("dark tooltip on a light desktop")
        << QColor(0xf6, 0xf5, 0xf4) << QColor(0x20, 0x20, 0x20) << true;
}

void TestColours::toolTipIsDarkOnADarkDesktop()
{
    QFETCH(QColor, window);
    QFETCH(QColor, toolTipBase);
    QFETCH(bool, kept);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    // Text is white on a dark ground and black on a light one, here and for the tooltip, so each
    // row starts from a palette that is readable in itself.
    palette.setColor(QPalette::WindowText, window.lightnessF() < 0.5 ? Qt::white : Qt::black);
    palette.setColor(QPalette::ToolTipBase, toolTipBase);
    palette.setColor(QPalette::ToolTipText, toolTipBase.lightnessF() < 0.5 ? Qt::white : Qt::black);

    const QPalette tip = forms::toolTipPalette(palette);

    QCOMPARE(tip.color(QPalette::ToolTipBase) == toolTipBase, kept);
    if (!kept)
        QVERIFY(tip.color(QPalette::ToolTipBase).lightnessF() < 0.5);
    // Checked in every row, because base and text have to change together: the black text that
    // suits light yellow would be lost on a darkened base.
    QVERIFY(forms::contrastRatio(tip.color(QPalette::ToolTipText),
                                 tip.color(QPalette::ToolTipBase)) >= forms::ReadableContrast);
}

// The desktop's palette changes while the program runs (the user picks a dark look): the
// tooltips shown after it are mended from the new palette.
void TestColours::aToolTipShowsInThePaletteOfItsMoment()
{
    // Called once, before the loop, so the second pass shows that a later change of palette is
    // followed without another call.
    forms::useReadableColours();
    QWidget widget;
    widget.resize(100, 40);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Light first, then dark. The yellow tooltip base set below suits the first window and has to
    // be replaced for the second.
    for (const QColor& window : {QColor(0xef, 0xef, 0xef), QColor(0x35, 0x35, 0x35)}) {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, window.lightnessF() < 0.5 ? Qt::white : Qt::black);
        palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        palette.setColor(QPalette::ToolTipText, Qt::black);
        // The palette must be in place before the tip is shown, as the tip is expected to take its
        // colours from the palette of that moment.
        QApplication::setPalette(palette);

        QToolTip::showText(widget.mapToGlobal(QPoint(10, 10)), QStringLiteral("tip"), &widget);
        QTRY_VERIFY(shownToolTip());
        // The expected base is worked out afresh from this pass's palette, so a tip still in the
        // first pass's colours would fail on the second.
        QCOMPARE(shownToolTip()->palette().color(QPalette::ToolTipBase),
                 forms::toolTipPalette(palette).color(QPalette::ToolTipBase));
        // The tip can stay up for a moment after this call, so its going is polled for. Otherwise
        // the next pass could find the old tip and check that instead.
        QToolTip::hideText();
        QTRY_VERIFY(!shownToolTip());
    }
}

// Supplies a main function that creates a QApplication, which the widgets, the tooltip and the
// application palette need.
QTEST_MAIN(TestColours)
#include "tst_colours.moc"
