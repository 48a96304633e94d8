/*
 * Drives the settings dialog through its check box and Exit button, then checks what arrives in
 * GBXMast::AppState and GBX.stg. AppState and the loaded forms outlive a single test, so init
 * clears the one before each test and data row, and cleanup unloads the others afterwards. On
 * loading, the tick is taken from WorrySounds, where -1 means on and 0 off. A changed tick stays
 * in the dialog until Exit, which copies it to AppState, writes the file and closes the dialog.
 */
#include "fakes/FakeDesktop.h"
#include "fakes/TestDirectory.h"
#include "fakes/Windows.h"
#include "forms/FormLifetime.h"
#include "settings/GBXMast.h"
#include "settings/frmConfig.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace {

QCheckBox* box(QWidget* dialog)
{
    return dialog->findChild<QCheckBox*>();
}
QPushButton* exitButton(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>();
}

}  // namespace

class TestFrmConfig : public QObject {
    Q_OBJECT

private slots:
    void init() { GBXMast::AppState = {}; }
    void cleanup() { forms::unloadAll(); }

    void opensShowingTheOption_data()
    {
        QTest::addColumn<int>("worrySounds");
        QTest::addColumn<bool>("checked");
        QTest::newRow("on") << -1 << true;
        QTest::newRow("off") << 0 << false;
    }
    void opensShowingTheOption()
    {
        QFETCH(int, worrySounds);
        QFETCH(bool, checked);
        GBXMast::AppState.WorrySounds = qint16(worrySounds);
        auto* dialog = forms::showForm<frmConfig>();
        QCOMPARE(box(dialog)->isChecked(), checked);
    }

    void exitAppliesTheTickSavesAndCloses()
    {
        TestDirectory dir;
        const auto mainWindow = mainWindowStandIn({10, 67});
        GBXMast::attachMainWindow(*mainWindow);
        // The dialog does not touch this flag; as the third line of the file it shows that Exit
        // saves more than the dialog's own option.
        GBXMast::AppState.ContribFlag = 1;

        QPointer<frmConfig> dialog = forms::showForm<frmConfig>();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(box(dialog), Qt::LeftButton);
        QCOMPARE(GBXMast::AppState.WorrySounds, 0);  // nothing applies before Exit
        QTest::mouseClick(exitButton(dialog), Qt::LeftButton);

        QCOMPARE(GBXMast::AppState.WorrySounds, -1);
        // Edges are stored in twips, top before left: 67 * 15 = 1005 and 10 * 15 = 150. The two
        // flags follow, and the -1 held in memory is written as 1.
        QCOMPARE(dir.read("GBX.stg"), QByteArray("1005\r\n150\r\n1\r\n1\r\n"));
        // The deletion may need a turn of the event loop, so this polls until the QPointer clears
        // itself.
        QTRY_VERIFY(dialog.isNull());
    }

    void exitUntouchedStillSaves()
    {
        TestDirectory dir;
        GBXMast::AppState.WorrySounds = -1;
        auto* dialog = forms::showForm<frmConfig>();
        QTest::mouseClick(exitButton(dialog), Qt::LeftButton);
        // Splitting at the line feed leaves the carriage return on each line. For a short file
        // value(3) gives an empty array, so the comparison fails instead of indexing out of range.
        QCOMPARE(dir.read("GBX.stg").split('\n').value(3), QByteArray("1\r"));
    }

    void showingAgainKeepsAnUnappliedTick()
    {
        auto* first = forms::showForm<frmConfig>();
        box(first)->setChecked(true);
        auto* second = forms::showForm<frmConfig>();
        QCOMPARE(second, first);
        QVERIFY(box(second)->isChecked());
        QCOMPARE(GBXMast::AppState.WorrySounds, 0);
    }

    void opensCentredWithExitFocused()
    {
        auto* dialog = forms::showForm<frmConfig>();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Designed at 256x83; wider only where its caption needs the room.
        QCOMPARE(dialog->height(), 83);
        QVERIFY(dialog->width() >= 256);
        // QRect::right() is the last column inside the box, so in a dialog 256 wide a right edge
        // of 247 passes (9 > 8) and leaves 8 free pixels.
        QVERIFY(dialog->width() - box(dialog)->geometry().right() > 8);
        QCOMPARE(dialog->frameGeometry().topLeft(), centredPosition(*dialog));
        QCOMPARE(QApplication::focusWidget(), exitButton(dialog));
    }

    void hasTheDesignedFaceWithNothingClipped()
    {
        auto* dialog = forms::showForm<frmConfig>();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Grudgebox Jr. Configuration"));
        QCOMPARE(box(dialog)->text(), QStringLiteral("Play Worry Sounds (checked = yes)"));
        QCOMPARE(exitButton(dialog)->text(), QStringLiteral("E&xit"));
        QVERIFY(box(dialog)->width() >= box(dialog)->sizeHint().width());
        QVERIFY(dialog->rect().contains(box(dialog)->geometry()));
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        // This hint combines the minimize and maximize bits, so the test fails if either is set.
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    }
};

QTEST_MAIN(TestFrmConfig)
#include "tst_frmconfig.moc"
