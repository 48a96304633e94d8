// The contribution form: empty at every load, its focus order, and Print.
#include "fakes/FakeDesktop.h"
#include "fakes/TestDirectory.h"
#include "fakes/Windows.h"
#include "forms/FormLifetime.h"
#include "settings/GBXMast.h"
#include "shareware/frmContrib.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// Boxes are found by object name, numbered from 0. findChild returns null for a name that does not
// exist, so an index must stay below frmContrib::BoxCount.
QLineEdit* box(QWidget* form, int index)
{
    return form->findChild<QLineEdit*>(QStringLiteral("txtContrib%1").arg(index));
}

// Index 0 is the button that cancels and index 1 the one that prints, as the tests below use them.
QPushButton* buttonAt(QWidget* form, int index)
{
    return form->findChild<QPushButton*>(QStringLiteral("cmdContribForm%1").arg(index));
}

// Gives each box its own text, so an entry that is lost or lands in another box can be told apart.
void fillEveryBox(QWidget* form)
{
    for (int index = 0; index < frmContrib::BoxCount; ++index)
        box(form, index)->setText(QStringLiteral("entry %1").arg(index));
}

}  // namespace

// Lets a PrintOutcome travel through the QVariant behind addColumn and QFETCH. The macro belongs
// outside any namespace and ahead of the first use of the type in a data table.
Q_DECLARE_METATYPE(platform::PrintOutcome)

class TestFrmContrib : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Unloading after every test makes the form that init shows a newly loaded one, with no
    // entries left over.
    void cleanup() { forms::unloadAll(); }

    void opensWithNineEmptyBoxesFocusInName();
    void opensCentred();
    void labelsAreNotClipped();
    void showingAgainKeepsTheEntries();
    void cancelThenShowAgainEmptiesTheBoxes();
    void tabVisitsCountryAfterAmount();
    void printSetsTheFlagAndKeepsTheWindow_data();
    void printSetsTheFlagAndKeepsTheWindow();
    void printTwicePrintsTwice();
    void altKeysPrintAndCancelEscDoesNothing();
    void printedFlagReachesTheSettingsFile();
    void paperIsWhiteOnALightDesktopAndBoxesStandOutOnADarkOne_data();
    void paperIsWhiteOnALightDesktopAndBoxesStandOutOnADarkOne();

private:
    // One desktop serves all the tests, so its lists and its printOutcome carry over from one to
    // the next. A test that counts prints or messages has to clear them first or be sure that
    // nothing was added before.
    FakeDesktop m_desktop;
    // Becomes null when the form is deleted, which is how the tests see that Cancel has really
    // unloaded it.
    QPointer<frmContrib> m_form;
};

void TestFrmContrib::init()
{
    GBXMast::AppState.ContribFlag = 0;
    m_form = forms::showForm<frmContrib>();
    // Focus is reliable once the window is active, and several tests start from the focused box.
    // If this check fails, Qt Test skips the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestFrmContrib::opensWithNineEmptyBoxesFocusInName()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quillmarsh Labs"));
    for (int index = 0; index < frmContrib::BoxCount; ++index)
        QVERIFY2(box(m_form, index)->text().isEmpty(), qPrintable(QString::number(index)));
    QCOMPARE(QApplication::focusWidget(), box(m_form, 0));
}

void TestFrmContrib::opensCentred()
{
    QCOMPARE(m_form->frameGeometry().topLeft(), centredPosition(*m_form));
}

void TestFrmContrib::labelsAreNotClipped()
{
    const auto labels = m_form->findChildren<QLabel*>();
    QCOMPARE(labels.size(), frmContrib::LabelCount + 1);  // and the picture
    for (QLabel* label : labels) {
        // A label's size hint is the room its content asks for, so a hint larger than the label
        // would mean clipped text.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->text()));
        QVERIFY2(m_form->rect().contains(label->geometry()), qPrintable(label->text()));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestFrmContrib::showingAgainKeepsTheEntries()
{
    fillEveryBox(m_form);
    // Showing a form that is already loaded must return the same object; a second instance would
    // come up with empty boxes.
    QCOMPARE(forms::showForm<frmContrib>(), m_form.data());
    QCOMPARE(box(m_form, 8)->text(), QStringLiteral("entry 8"));
}

void TestFrmContrib::cancelThenShowAgainEmptiesTheBoxes()
{
    fillEveryBox(m_form);
    QTest::mouseClick(buttonAt(m_form, 0), Qt::LeftButton);
    // Wait until the old form is gone, so that the next showForm has to load a new one instead of
    // finding this one still there.
    QTRY_VERIFY(m_form.isNull());

    m_form = forms::showForm<frmContrib>();

    for (int index = 0; index < frmContrib::BoxCount; ++index)
        QVERIFY(box(m_form, index)->text().isEmpty());
    // The list is not cleared here, so this relies on the slots declared above, which run earlier,
    // not printing.
    QCOMPARE(m_desktop.printed, QStringList());
}

void TestFrmContrib::tabVisitsCountryAfterAmount()
{
    QStringList visited{QApplication::focusWidget()->objectName()};
    // The form has eleven stops, nine boxes and two buttons, so the eleventh Tab leads back to the
    // first box. Together with the starting widget that makes twelve names. Box 5 is reached after
    // box 8, out of numerical order.
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             (QStringList{"txtContrib0", "txtContrib1", "txtContrib2", "txtContrib3", "txtContrib4",
                          "txtContrib6", "txtContrib7", "txtContrib8", "txtContrib5",
                          "cmdContribForm0", "cmdContribForm1", "txtContrib0"}));
}

void TestFrmContrib::printSetsTheFlagAndKeepsTheWindow_data()
{
    QTest::addColumn<platform::PrintOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("printed") << platform::PrintOutcome::Printed << QString();
    QTest::newRow("no default printer")
        << platform::PrintOutcome::NoDefaultPrinter << QStringLiteral("no default printer");
    QTest::newRow("print failed") << platform::PrintOutcome::Failed << QStringLiteral("failed");
}

void TestFrmContrib::printSetsTheFlagAndKeepsTheWindow()
{
    QFETCH(platform::PrintOutcome, outcome);
    QFETCH(QString, message);
    m_desktop.printOutcome = outcome;
    m_desktop.messages.clear();
    m_desktop.printed.clear();
    fillEveryBox(m_form);

    QTest::mouseClick(buttonAt(m_form, 1), Qt::LeftButton);

    // The flag records that Print was pressed, not that paper came out: it must be 1 in the two
    // failing rows as well.
    QCOMPARE(GBXMast::AppState.ContribFlag, qint16(1));
    // The fake desktop lists the title for each attempt, whatever outcome it was told to return.
    QCOMPARE(m_desktop.printed, QStringList{QStringLiteral("Quillmarsh Labs")});
    if (message.isEmpty()) {
        QCOMPARE(m_desktop.messages, QStringList());
    } else {
        QCOMPARE(m_desktop.messages.size(), 1);
        QVERIFY2(m_desktop.messages[0].contains(message), qPrintable(m_desktop.messages[0]));
    }
    // The pointer is tested first, so a form that was wrongly closed fails the check instead of
    // crashing it.
    QVERIFY(m_form && m_form->isVisible());
    QCOMPARE(box(m_form, 0)->text(), QStringLiteral("entry 0"));
}

void TestFrmContrib::printTwicePrintsTwice()
{
    m_desktop.printed.clear();
    // Starts with the flag already set, to show that an earlier print does not hold back another
    // one.
    GBXMast::AppState.ContribFlag = 1;
    QTest::mouseClick(buttonAt(m_form, 1), Qt::LeftButton);
    QTest::mouseClick(buttonAt(m_form, 1), Qt::LeftButton);
    QCOMPARE(m_desktop.printed.size(), 2);
    QCOMPARE(GBXMast::AppState.ContribFlag, qint16(1));
}

void TestFrmContrib::altKeysPrintAndCancelEscDoesNothing()
{
    m_desktop.printed.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_desktop.printed.size(), 0);

    // An access key presses its button the way a click does, after a moment.
    QTest::keyClick(m_form, Qt::Key_P, Qt::AltModifier);
    // The press arrives later through the event loop, so an immediate comparison could still find
    // an empty list.
    QTRY_COMPARE(m_desktop.printed.size(), 1);

    QTest::keyClick(m_form, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(m_form.isNull());
}

void TestFrmContrib::printedFlagReachesTheSettingsFile()
{
    TestDirectory directory;
    // Even a failed print must leave its mark in the file.
    m_desktop.printOutcome = platform::PrintOutcome::Failed;
    QTest::mouseClick(buttonAt(m_form, 1), Qt::LeftButton);
    // Cancel comes before the save on purpose: the flag lives in AppState and has to survive the
    // form.
    QTest::mouseClick(buttonAt(m_form, 0), Qt::LeftButton);

    GBXMast::WriteSettingsFile();  // what the menu's Exit does first

    const QList<QByteArray> lines = directory.read(GBXMast::SettingsFileName).split('\n');
    // Checked before indexing, because lines[2] on a shorter list would stop the program instead
    // of failing the test.
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[2], QByteArray("1\r"));
}

void TestFrmContrib::paperIsWhiteOnALightDesktopAndBoxesStandOutOnADarkOne_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<bool>("paper");
    // Base and Window differ in both rows, so the background colour reveals which of the two roles
    // the form chose: Base as paper in the light theme, Window in the dark one.
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0xef, 0xef, 0xef)
                           << QColor(Qt::black) << true;
    QTest::newRow("dark") << QColor(0x2d, 0x2d, 0x2d) << QColor(0xee, 0xee, 0xec)
                          << QColor(0x35, 0x35, 0x35) << QColor(0xee, 0xee, 0xec) << false;
}

// A desktop that switches theme while the form is open changes the palette under it.
void TestFrmContrib::paperIsWhiteOnALightDesktopAndBoxesStandOutOnADarkOne()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, window);
    QFETCH(QColor, windowText);
    QFETCH(bool, paper);
    const QPalette before = QApplication::palette();
    // A failing check returns from the function at once; the guard still puts the palette back, so
    // later tests do not run in this theme.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette theme = before;
    theme.setColor(QPalette::Base, base);
    theme.setColor(QPalette::Text, text);
    theme.setColor(QPalette::Window, window);
    theme.setColor(QPalette::WindowText, windowText);
    QApplication::setPalette(theme);
    // The form may take up the new palette only after events have run, so wait for its Base colour
    // before looking at the rest.
    QTRY_COMPARE(m_form->palette().color(QPalette::Base), base);

    const QColor background = m_form->palette().color(m_form->backgroundRole());
    QCOMPARE(background, paper ? base : window);
    // In the dark row each box must differ from the form behind it, here 0x2d against 0x35. On
    // white paper the two may be equal, so that row passes through the second condition.
    for (int index = 0; index < frmContrib::BoxCount; ++index)
        QVERIFY(box(m_form, index)->palette().color(QPalette::Base) != background || paper);
    for (QLabel* label : m_form->findChildren<QLabel*>())
        QCOMPARE(label->palette().color(label->foregroundRole()), paper ? text : windowText);
}

QTEST_MAIN(TestFrmContrib)
#include "tst_frmcontrib.moc"
