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
#include <QTest>

namespace {

QLineEdit* Box(QWidget* form, int index)
{
    return form->findChild<QLineEdit*>(QStringLiteral("txtContrib%1").arg(index));
}

QPushButton* Button(QWidget* form, int index)
{
    return form->findChild<QPushButton*>(QStringLiteral("cmdContribForm%1").arg(index));
}

void FillEveryBox(QWidget* form)
{
    for (int index = 0; index < frmContrib::BoxCount; ++index)
        Box(form, index)->setText(QStringLiteral("entry %1").arg(index));
}

}  // namespace

Q_DECLARE_METATYPE(platform::PrintOutcome)

class TestFrmContrib : public QObject {
    Q_OBJECT

private slots:
    void init();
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

private:
    FakeDesktop desktop;
    QPointer<frmContrib> form;
};

void TestFrmContrib::init()
{
    GBXMast::AppState.ContribFlag = 0;
    form = forms::showForm<frmContrib>();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestFrmContrib::opensWithNineEmptyBoxesFocusInName()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillmarsh Labs"));
    for (int index = 0; index < frmContrib::BoxCount; ++index)
        QVERIFY2(Box(form, index)->text().isEmpty(), qPrintable(QString::number(index)));
    QCOMPARE(QApplication::focusWidget(), Box(form, 0));
}

void TestFrmContrib::opensCentred()
{
    QCOMPARE(form->frameGeometry().topLeft(), centredPosition(*form));
}

void TestFrmContrib::labelsAreNotClipped()
{
    const auto labels = form->findChildren<QLabel*>();
    QCOMPARE(labels.size(), frmContrib::LabelCount + 1);  // and the picture
    for (QLabel* label : labels) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->text()));
        QVERIFY2(form->rect().contains(label->geometry()), qPrintable(label->text()));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestFrmContrib::showingAgainKeepsTheEntries()
{
    FillEveryBox(form);
    QCOMPARE(forms::showForm<frmContrib>(), form.data());
    QCOMPARE(Box(form, 8)->text(), QStringLiteral("entry 8"));
}

void TestFrmContrib::cancelThenShowAgainEmptiesTheBoxes()
{
    FillEveryBox(form);
    QTest::mouseClick(Button(form, 0), Qt::LeftButton);
    QTRY_VERIFY(form.isNull());

    form = forms::showForm<frmContrib>();

    for (int index = 0; index < frmContrib::BoxCount; ++index)
        QVERIFY(Box(form, index)->text().isEmpty());
    QCOMPARE(desktop.printed, QStringList());
}

void TestFrmContrib::tabVisitsCountryAfterAmount()
{
    QStringList visited{QApplication::focusWidget()->objectName()};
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
    desktop.printOutcome = outcome;
    desktop.messages.clear();
    desktop.printed.clear();
    FillEveryBox(form);

    QTest::mouseClick(Button(form, 1), Qt::LeftButton);

    QCOMPARE(GBXMast::AppState.ContribFlag, qint16(1));
    QCOMPARE(desktop.printed, QStringList{QStringLiteral("Quillmarsh Labs")});
    if (message.isEmpty()) {
        QCOMPARE(desktop.messages, QStringList());
    } else {
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY2(desktop.messages[0].contains(message), qPrintable(desktop.messages[0]));
    }
    QVERIFY(form && form->isVisible());
    QCOMPARE(Box(form, 0)->text(), QStringLiteral("entry 0"));
}

void TestFrmContrib::printTwicePrintsTwice()
{
    desktop.printed.clear();
    GBXMast::AppState.ContribFlag = 1;
    QTest::mouseClick(Button(form, 1), Qt::LeftButton);
    QTest::mouseClick(Button(form, 1), Qt::LeftButton);
    QCOMPARE(desktop.printed.size(), 2);
    QCOMPARE(GBXMast::AppState.ContribFlag, qint16(1));
}

void TestFrmContrib::altKeysPrintAndCancelEscDoesNothing()
{
    desktop.printed.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(desktop.printed.size(), 0);

    // An access key presses its button the way a click does, after a moment.
    QTest::keyClick(form, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(desktop.printed.size(), 1);

    QTest::keyClick(form, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(form.isNull());
}

void TestFrmContrib::printedFlagReachesTheSettingsFile()
{
    TestDirectory directory;
    desktop.printOutcome = platform::PrintOutcome::Failed;
    QTest::mouseClick(Button(form, 1), Qt::LeftButton);
    QTest::mouseClick(Button(form, 0), Qt::LeftButton);

    GBXMast::WriteSettingsFile();  // what the menu's Exit does first

    const QList<QByteArray> lines = directory.read(GBXMast::SettingsFileName).split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[2], QByteArray("1\r"));
}

QTEST_MAIN(TestFrmContrib)
#include "tst_frmcontrib.moc"
