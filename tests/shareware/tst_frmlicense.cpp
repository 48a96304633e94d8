// The license agreement window.
#include "fakes/FakeDesktop.h"
#include "fakes/Windows.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"
#include "shareware/frmLicense.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Each test gets the license form from init() and leaves the unloading to cleanup(), so it may
// move or close the window without preparing the next one. Wording, position, fit and repeated
// showing are checked on that one form, while the key test runs once per data row, each row with
// its own init() and cleanup().
class TestFrmLicense : public QObject {
    Q_OBJECT

private slots:
    void init() { m_license = forms::showForm<frmLicense>(); }
    void cleanup() { forms::unloadAll(); }

    void agreementIsOneParagraphOfNineSentences();
    void opensCentredWithTheFocusOnTheButton();
    void textIsNotClipped();
    void showingAgainKeepsOneWindow();
    void buttonKeysCloseItAndEscDoesNot_data();
    void buttonKeysCloseItAndEscDoesNot();

private:
    // Turns null by itself when the form is deleted, which is how the key test sees that the
    // window closed.
    QPointer<frmLicense> m_license;
    FakeDesktop m_desktop;
};

void TestFrmLicense::agreementIsOneParagraphOfNineSentences()
{
    QCOMPARE(m_license->windowTitle(), QStringLiteral("Grudgebox License Agreement"));
    const QString text = m_license->findChild<QLabel*>(QStringLiteral("lblLicense"))->text();
    QVERIFY(!text.contains(u'\n'));
    // The split takes the full stop and both blanks away, so nine pieces mean eight separators;
    // the closing full stop has no blanks after it and stays on the last piece.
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
    // Each search starts behind the previous hit, so a term counts only in its place: "rights"
    // must turn up after "contribution form", wherever else it stands.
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
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // can be compared only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_license));
    QCOMPARE(m_license->frameGeometry().topLeft(), centredPosition(*m_license));
    QCOMPARE(QApplication::focusWidget(), m_license->findChild<QPushButton*>("cmdOkay"));
    QCOMPARE(m_license->findChild<QLabel*>("lblLicense")->focusPolicy(), Qt::NoFocus);
}

void TestFrmLicense::textIsNotClipped()
{
    auto* label = m_license->findChild<QLabel*>(QStringLiteral("lblLicense"));
    auto* button = m_license->findChild<QPushButton*>(QStringLiteral("cmdOkay"));
    QCOMPARE(forms::missingHeight(*label), 0);
    QVERIFY(m_license->rect().contains(label->geometry()));
    QVERIFY(m_license->rect().contains(button->geometry()));
    // QRect::bottom() is the last row inside the label: at y 10 and height 20 it is 29, so a
    // button at y 30 just passes.
    QVERIFY(label->geometry().bottom() < button->y());
}

void TestFrmLicense::showingAgainKeepsOneWindow()
{
    m_license->move(5, 5);
    QCOMPARE(forms::showForm<frmLicense>(), m_license.data());
    QCOMPARE(m_license->pos(), QPoint(5, 5));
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
    QVERIFY(QTest::qWaitForWindowActive(m_license));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // A form deleted through the event loop is still there when keyClick returns, so closing is
    // polled for.
    if (closes)
        QTRY_VERIFY(m_license.isNull());
    else
        QVERIFY(m_license && m_license->isVisible());
}

QTEST_MAIN(TestFrmLicense)
#include "tst_frmlicense.moc"
