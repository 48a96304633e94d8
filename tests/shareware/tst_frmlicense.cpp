// The license agreement window.
#include "fakes/FakeDesktop.h"
#include "fakes/Windows.h"
#include "forms/FitText.h"
#include "forms/FormLifetime.h"
#include "shareware/frmLicense.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TestFrmLicense : public QObject {
    Q_OBJECT

private slots:
    void init() { license = forms::showForm<frmLicense>(); }
    void cleanup() { forms::unloadAll(); }

    void agreementIsOneParagraphOfNineSentences();
    void opensCentredWithTheFocusOnTheButton();
    void textIsNotClipped();
    void showingAgainKeepsOneWindow();
    void buttonKeysCloseItAndEscDoesNot_data();
    void buttonKeysCloseItAndEscDoesNot();

private:
    QPointer<frmLicense> license;
    FakeDesktop desktop;
};

void TestFrmLicense::agreementIsOneParagraphOfNineSentences()
{
    QCOMPARE(license->windowTitle(), QStringLiteral("Grudgebox License Agreement"));
    const QString text = license->findChild<QLabel*>(QStringLiteral("lblLicense"))->text();
    QVERIFY(!text.contains(u'\n'));
    const QStringList sentences = text.split(QStringLiteral(".  "));
    QCOMPARE(sentences.size(), 9);
    QVERIFY(text.endsWith(u'.'));
    // Two blanks between sentences and nowhere else.
    QCOMPARE(text.count(QStringLiteral("  ")), 8);
    QVERIFY2(text.size() > 800 && text.size() < 900, qPrintable(QString::number(text.size())));
    // The terms in their order, the rights holder closing.
    const QStringList terms{
        "distributed freely",   "No charge",     "altered or modified", "CD-ROM",
        "costs nothing",        "contributions", "contribution form",   "rights",
        "written authorization"};
    qsizetype from = 0;
    for (const QString& term : terms) {
        const qsizetype at = text.indexOf(term, from);
        QVERIFY2(at >= 0, qPrintable(term));
        from = at + term.size();
    }
    QVERIFY(sentences.last().contains(QStringLiteral("Quillmarsh Labs")));
}

void TestFrmLicense::opensCentredWithTheFocusOnTheButton()
{
    QVERIFY(QTest::qWaitForWindowActive(license));
    QCOMPARE(license->frameGeometry().topLeft(), centredPosition(*license));
    QCOMPARE(QApplication::focusWidget(), license->findChild<QPushButton*>("cmdOkay"));
    QCOMPARE(license->findChild<QLabel*>("lblLicense")->focusPolicy(), Qt::NoFocus);
}

void TestFrmLicense::textIsNotClipped()
{
    auto* label = license->findChild<QLabel*>(QStringLiteral("lblLicense"));
    auto* button = license->findChild<QPushButton*>(QStringLiteral("cmdOkay"));
    QCOMPARE(forms::missingHeight(*label), 0);
    QVERIFY(license->rect().contains(label->geometry()));
    QVERIFY(license->rect().contains(button->geometry()));
    QVERIFY(label->geometry().bottom() < button->y());
}

void TestFrmLicense::showingAgainKeepsOneWindow()
{
    license->move(5, 5);
    QCOMPARE(forms::showForm<frmLicense>(), license.data());
    QCOMPARE(license->pos(), QPoint(5, 5));
}

void TestFrmLicense::buttonKeysCloseItAndEscDoesNot_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
}

void TestFrmLicense::buttonKeysCloseItAndEscDoesNot()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QVERIFY(QTest::qWaitForWindowActive(license));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (closes)
        QTRY_VERIFY(license.isNull());
    else
        QVERIFY(license && license->isVisible());
}

QTEST_MAIN(TestFrmLicense)
#include "tst_frmlicense.moc"
