// The About box: its texts, placement, keys and the windows it opens.
#include "about/frmAbout.h"
#include "config.h"
#include "fakes/FakeDesktop.h"
#include "fakes/Windows.h"
#include "forms/Colours.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"
#include "shareware/frmContrib.h"
#include "shareware/frmLicense.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// Counts the visible top-level windows of class W. The cast gives null for a window of another
// class, so the condition adds 0; a match that is hidden, or closed but not yet deleted, also adds
// 0.
template <class W>
int openCount()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<W*>(window) && window->isVisible();
    return count;
}

// Looks through the whole tree below the window for a T with this object name. A child of another
// type counts as absent. qFatal ends the whole test program, not just the current test, so callers
// use the result without a null check.
template <class T>
T* childNamed(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Shows the box and waits until it is active, because the key and focus tests need that. A box
// that stays inactive only gives a warning, so tests of texts and geometry still run. The caller
// doesn't own the result: cleanup() unloads it, and tests that close the box hold it in a
// QPointer.
frmAbout* openAbout()
{
    frmAbout* about = forms::showForm<frmAbout>();
    if (!QTest::qWaitForWindowActive(about))
        qWarning("About box not active");
    return about;
}

}  // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every data row, also when a failed check has returned early, so no
    // window is left to disturb the next openCount(). The test's own FakeDesktop has already been
    // destroyed by then.
    void cleanup() { forms::unloadAll(); }

    void showsDesignedTexts();
    void noticeHasTwoParagraphsEndingWithTheAddress();
    void textsAreNotClipped();
    void opensCentred();
    void showingAgainKeepsOneBoxWhereItWas();
    void okThenAboutAgainCentresAgain();
    void tabGoesRoundTheButtons();
    void keysPressButtonsAndEscDoesNothing();
    void opensOneLicenseAndOneContributionWindow();
    void closingTheBoxLeavesItsWindowsOpen();
    void systemInfoButtonSaysUnavailable();
    void noticeKeepsItsShadeAndReadsWhenThePaletteChanges_data();
    void noticeKeepsItsShadeAndReadsWhenThePaletteChanges();
};

void TestFrmAbout::showsDesignedTexts()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();

    QCOMPARE(about->windowTitle(), QStringLiteral("About Grudgebox Jr."));
    QCOMPARE(childNamed<QLabel>(about, "lblTitle")->text(), QStringLiteral("Grudgebox Jr."));
    QCOMPARE(childNamed<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(childNamed<QLabel>(about, "lblCopyright")->text(),
             QStringLiteral("Copyright © 2026 Quillmarsh Labs"));
    QCOMPARE(childNamed<QLabel>(about, "lblDescription")->text(),
             QStringLiteral("If you're like me, you can get very frustrated at your computer.  "
                            "Grudgebox is for those frustrating times when you want revenge.  At "
                            "least it will help you to feel better.  Many thanks to 'Grim Gopher' "
                            "Lester, who's ranting at his PC gave me inspiration."));
    // text() returns the caption with its ampersand, which marks the Alt key of the button: Alt+C
    // here and Alt+S on cmdSysInfo. keysPressButtonsAndEscDoesNothing() depends on both.
    QCOMPARE(childNamed<QPushButton>(about, "cmdOrder")->text(),
             QStringLiteral("View &Contribution Form"));
    QCOMPARE(childNamed<QPushButton>(about, "cmdLicense")->text(),
             QStringLiteral("View License Agreement"));
    QCOMPARE(childNamed<QPushButton>(about, "cmdSysInfo")->text(),
             QStringLiteral("&System Info..."));
    QCOMPARE(childNamed<QPushButton>(about, "cmdOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(childNamed<QPushButton>(about, "cmdOK")->toolTip(),
             QStringLiteral("Done looking. Go back to Grudgebox"));
    QVERIFY(!childNamed<QLabel>(about, "picIcon")->pixmap().isNull());
}

void TestFrmAbout::noticeHasTwoParagraphsEndingWithTheAddress()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();

    const QStringList paragraphs =
        childNamed<QLabel>(about, "lblDisclaimer")->text().split(QStringLiteral("\n\n"));
    // Must come before the indexing below: a failed comparison leaves the test, so paragraphs[1]
    // is only read when it exists. A blank line at the end of the notice would give a third, empty
    // part.
    QCOMPARE(paragraphs.size(), 2);
    QVERIFY(paragraphs[0].contains(QStringLiteral("shareware")));
    // Line breaks inside a paragraph are left to word wrap. This also catches a gap of three
    // newlines, which splits into two parts with the second one starting with a newline.
    QVERIFY(!paragraphs[0].contains(u'\n') && !paragraphs[1].contains(u'\n'));
    // The address comes from the configuration, so the test follows a change of it. The two blanks
    // after it belong to the expected text.
    QCOMPARE(paragraphs[1],
             QStringLiteral("Feel free to also send me email and let me know what you think.  "
                            "I'll add you to the GBX Users List for future announcements of new "
                            "versions of Grudgebox.  Send mail to: %1  ")
                 .arg(config::ContactEmail));
}

void TestFrmAbout::textsAreNotClipped()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();
    // Starts at (0, 0) in the box's own coordinates. geometry() is relative to a widget's parent,
    // so the comparisons below hold for labels and buttons placed directly on the box.
    const QRect client = about->rect();

    for (QLabel* label : about->findChildren<QLabel*>()) {
        QVERIFY2(client.contains(label->geometry()), qPrintable(label->objectName()));
        // A wrapping label runs out of height when its text grows, a plain one runs out of width,
        // so each kind is measured in its own direction.
        if (label->wordWrap())
            QVERIFY2(forms::missingHeight(*label) == 0, qPrintable(label->objectName()));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    }
    for (QPushButton* button : about->findChildren<QPushButton*>()) {
        QVERIFY2(client.contains(button->geometry()), qPrintable(button->objectName()));
        QVERIFY2(forms::missingWidth(*button) == 0, qPrintable(button->objectName()));
    }
    // The buttons stay one row, in the designed order, without overlapping.
    const auto* order = childNamed<QPushButton>(about, "cmdOrder");
    const auto* license = childNamed<QPushButton>(about, "cmdLicense");
    const auto* sysInfo = childNamed<QPushButton>(about, "cmdSysInfo");
    const auto* ok = childNamed<QPushButton>(about, "cmdOK");
    // right() is the last pixel inside the button, x + width - 1. A button at x 10 with width 80
    // ends at 89, so a neighbour starting at 90 touches it and still passes.
    QVERIFY(order->geometry().right() < license->x());
    QVERIFY(license->geometry().right() < sysInfo->x());
    QVERIFY(sysInfo->geometry().right() < ok->x());
    QCOMPARE(ok->y(), order->y());
}

void TestFrmAbout::opensCentred()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();
    // Uses the frame's corner, title bar and border included, not that of the client area.
    QCOMPARE(about->frameGeometry().topLeft(), centredPosition(*about));
}

void TestFrmAbout::showingAgainKeepsOneBoxWhereItWas()
{
    FakeDesktop desktop;
    frmAbout* first = openAbout();
    // Moves the box off centre, so that centring it a second time would show in the position
    // checked at the end.
    first->move(10, 20);

    frmAbout* second = openAbout();

    QCOMPARE(second, first);
    QCOMPARE(openCount<frmAbout>(), 1);
    // pos() of a window includes its frame, as move() does, so the same numbers come back.
    QCOMPARE(second->pos(), QPoint(10, 20));
}

void TestFrmAbout::okThenAboutAgainCentresAgain()
{
    FakeDesktop desktop;
    // The QPointer turns null when the box is destroyed, which is how the test sees that OK
    // unloads the box instead of hiding it.
    QPointer<frmAbout> first = openAbout();
    first->move(10, 20);
    QTest::mouseClick(childNamed<QPushButton>(first, "cmdOK"), Qt::LeftButton);
    // The old box must be gone before the next openAbout(): as the previous test shows, a box that
    // is still open is reused and keeps its place.
    QTRY_VERIFY(first.isNull());

    frmAbout* again = openAbout();

    QCOMPARE(again->frameGeometry().topLeft(), centredPosition(*again));
    QCOMPARE(childNamed<QLabel>(again, "lblVersion")->text(), QStringLiteral("Version 1.0.0"));
}

void TestFrmAbout::tabGoesRoundTheButtons()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();

    // Begins with the button that has the focus when the box opens. focusWidget() is null while no
    // window of the program is active, so this relies on the wait in openAbout().
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Four Tabs for four buttons lead back to the start. The round begins at OK and then follows
    // an order that differs from the left-to-right row checked in textsAreNotClipped().
    QCOMPARE(visited, (QStringList{"cmdOK", "cmdSysInfo", "cmdOrder", "cmdLicense", "cmdOK"}));
    QVERIFY(about->isVisible());
}

void TestFrmAbout::keysPressButtonsAndEscDoesNothing()
{
    FakeDesktop desktop;
    QPointer<frmAbout> about = openAbout();

    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(about->isVisible());

    QTest::keyClick(about, Qt::Key_C, Qt::AltModifier);
    // Polls because a button pressed through its Alt key is clicked only after a short animation,
    // so the window isn't there yet when keyClick() returns.
    QTRY_COMPARE(openCount<frmContrib>(), 1);

    // The contribution window may have taken the activation, and an Alt key only reaches buttons
    // of the active window. Without this step Alt+S could go nowhere.
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(desktop.messages.size(), 1);

    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focused OK button
    QTRY_VERIFY(about.isNull());
}

void TestFrmAbout::opensOneLicenseAndOneContributionWindow()
{
    FakeDesktop desktop;
    frmAbout* about = openAbout();

    // The second round presses the buttons while both windows are already open, and must not
    // create another of either.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(childNamed<QPushButton>(about, "cmdLicense"), Qt::LeftButton);
        QTest::mouseClick(childNamed<QPushButton>(about, "cmdOrder"), Qt::LeftButton);
    }

    QCOMPARE(openCount<frmLicense>(), 1);
    QCOMPARE(openCount<frmContrib>(), 1);
    // Neither belongs to the About box.
    QVERIFY(!forms::openForm<frmLicense>()->parentWidget());
    QVERIFY(!forms::openForm<frmContrib>()->parentWidget());
}

// A child window would be destroyed together with the box, so this is the visible effect of the
// missing parents checked in the test before.
void TestFrmAbout::closingTheBoxLeavesItsWindowsOpen()
{
    FakeDesktop desktop;
    QPointer<frmAbout> about = openAbout();
    QTest::mouseClick(childNamed<QPushButton>(about, "cmdLicense"), Qt::LeftButton);
    QTest::mouseClick(childNamed<QPushButton>(about, "cmdOrder"), Qt::LeftButton);

    QTest::mouseClick(childNamed<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(about.isNull());

    QPointer<frmLicense> license = forms::openForm<frmLicense>();
    QVERIFY(license && license->isVisible());
    QVERIFY(openCount<frmContrib>() == 1);
    // The license window must not only stay visible but still work: its own button closes it after
    // the box has gone.
    QTest::mouseClick(childNamed<QPushButton>(license, "cmdOkay"), Qt::LeftButton);
    QTRY_VERIFY(license.isNull());
}

void TestFrmAbout::systemInfoButtonSaysUnavailable()
{
    FakeDesktop desktop;  // its registry names no program
    frmAbout* about = openAbout();

    QTest::mouseClick(childNamed<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);

    QCOMPARE(desktop.messages,
             QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    QVERIFY(about->isVisible());
}

// Each row gives three palette colours and whether the notice must use the shadow colour as it is.
void TestFrmAbout::noticeKeepsItsShadeAndReadsWhenThePaletteChanges_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<bool>("inShadow");
    QTest::newRow("light, dark shadow")
        << QColor(0xf0, 0xf0, 0xf0) << QColor(Qt::black) << QColor(0x40, 0x40, 0x40) << true;
    QTest::newRow("dark, light shadow")
        << QColor(0x22, 0x20, 0x20) << QColor(Qt::white) << QColor(0xe7, 0xe4, 0xe0) << true;
    // Black on this dark grey is too faint to read, so the notice has to give up the shadow colour
    // and take another shade.
    QTest::newRow("dark, black shadow")
        << QColor(0x32, 0x32, 0x32) << QColor(0xee, 0xee, 0xec) << QColor(Qt::black) << false;
}

// A desktop that switches theme while the box is open changes the palette
// under it.
void TestFrmAbout::noticeKeepsItsShadeAndReadsWhenThePaletteChanges()
{
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(QColor, shadow);
    QFETCH(bool, inShadow);
    FakeDesktop desktop;
    frmAbout* about = openAbout();
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application and would carry over into later rows and tests.
    // The guard puts it back even when a check fails and returns early.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });

    QPalette theme = before;
    theme.setColor(QPalette::Window, window);
    theme.setColor(QPalette::WindowText, windowText);
    theme.setColor(QPalette::Shadow, shadow);
    QApplication::setPalette(theme);

    // Waits until the new palette has reached the box; the colours read below would otherwise
    // still be the old ones.
    QTRY_COMPARE(about->palette().color(QPalette::Window), window);
    const auto* notice = childNamed<QLabel>(about, "lblDisclaimer");
    // Asks for the role the label really draws with, so the check holds whichever palette role the
    // form has given it.
    const QColor ink = notice->palette().color(notice->foregroundRole());
    QVERIFY2(forms::contrastRatio(ink, window) >= forms::ReadableContrast, qPrintable(ink.name()));
    if (inShadow)
        QCOMPARE(ink, shadow);
    else
        QVERIFY(ink != windowText);  // a shade between the two, not the plain text
    // Only the notice is shaded; these labels must follow the theme's plain text colour.
    for (const char* name : {"lblTitle", "lblVersion", "lblCopyright", "lblDescription"}) {
        const auto* label = childNamed<QLabel>(about, name);
        QCOMPARE(label->palette().color(label->foregroundRole()), windowText);
    }
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
