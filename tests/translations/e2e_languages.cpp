// The program in the user's language as a screen reader meets it: every window opened through
// AT-SPI under German, Japanese and Hebrew says its titles, buttons, captions and notes in that
// language, and under Hebrew the window's layout runs right to left on the screen.
#include "Accessibility.h"
#include "E2ETestBase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace gbx::e2e;

namespace {

int left(const QJsonObject& object)
{
    return object[QLatin1String("extents")].toArray().at(0).toInt();
}

struct Language {
    QStringList settings;  // the desktop's locale
    QStringList windows;   // every window's title, sorted
    QStringList acts;      // the ten sound buttons, in order
    QStringList menu;      // the menu bar's items, in order, as AT-SPI names them
    QStringList press;     // the controls that open the other windows
    QStringList texts;     // texts some window shows
    Qt::LayoutDirection direction;
};

}  // namespace

Q_DECLARE_METATYPE(Language)

class TestLanguages : public E2ETestBase {
    Q_OBJECT

public:
    TestLanguages() : E2ETestBase({Service::X11}) {}

private slots:
    void windowsSpeakDesktopLanguage_data();
    void windowsSpeakDesktopLanguage();

private:
    std::optional<QJsonObject> readWindows(const Language& language);
};

// The program with every window open, as AT-SPI reads it on a private session bus; the
// session's end ends the program.
std::optional<QJsonObject> TestLanguages::readWindows(const Language& language)
{
    QProcessEnvironment environment = session().environment();
    AccessibilityBus bus(environment);
    if (!bus.start()) {
        setErrorString(bus.errorString());
        return std::nullopt;
    }
    for (const QString& setting : language.settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program().setEnvironment(environment);
    if (!startAndWaitForMain())
        return std::nullopt;
    const auto tree = bus.read(QStringLiteral("grudgebox"), language.press, 5);
    if (!tree)
        setErrorString(bus.errorString() + u'\n' + session().describe());
    return tree;
}

void TestLanguages::windowsSpeakDesktopLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("German") << Language{
        {"LANG=de_DE.UTF-8", "LANGUAGE=de"},
        {"Grudgebox Jr.", "Grudgebox Jr. – Einstellungen", "Grudgebox-Lizenzvereinbarung",
         "Quillmarsh Labs", "Über Grudgebox Jr."},
        {"Dynamit", "Schlagen", "Zertrümmern", "Maschinengewehr", "Faustschlag", "Kitzeln",
         "Runterspülen", "Schießen", "Stromschlag", "Sterben"},
        {"Beenden", "Einstellungen", "Über"},
        {"Einstellungen", "Über", "Beitragsformular ansehen", "Lizenzvereinbarung ansehen"},
        {"Angstlaute abspielen", "Dein Name:", "Schick deinen Beitrag an:", "1313 Grumble Street",
         "Diese Vereinbarung gilt in ihrem englischen Original:",
         "All rights to Grudgebox Jr. are reserved by Quillmarsh Labs.",
         "Grudgebox Jr. ist Shareware.", "Spielt das Dynamit-Geräusch ab"},
        Qt::LeftToRight};
    QTest::newRow("Japanese") << Language{
        {"LANG=ja_JP.UTF-8"},
        {"Grudgebox Jr.", "Grudgebox Jr. について", "Grudgebox Jr. の設定",
         "Grudgebox 使用許諾契約", "Quillmarsh Labs"},
        {"ダイナマイト", "殴る", "叩き壊す", "マシンガン", "パンチ", "くすぐる", "トイレに流す",
         "撃つ", "ビリビリ", "死ぬ"},
        {"終了(X)", "設定(C)", "バージョン情報(A)"},
        {"設定(C)", "バージョン情報(A)", "寄付フォームを見る(C)", "使用許諾契約を見る"},
        {"心配の声を再生する", "お名前:", "寄付の送り先:", "Fumeville, OR 97000",
         "この契約は英語の原文が正式なものです:", "Grudgebox Jr. はシェアウェアです。"},
        Qt::LeftToRight};
    QTest::newRow("Hebrew") << Language{
        {"LANG=he_IL.UTF-8"},
        {"Grudgebox Jr.", "Quillmarsh Labs", "אודות \u2066Grudgebox Jr.\u2069",
         "הגדרות \u2066Grudgebox Jr.\u2069", "הסכם הרישיון של Grudgebox"},
        {"דינמיט", "מכה", "ניפוץ", "מקלע", "אגרוף", "דגדוג", "הורדת מים", "ירייה", "חשמול", "מוות"},
        {"יציאה", "הגדרות", "אודות"},
        {"הגדרות", "אודות", "טופס תרומה", "הסכם הרישיון"},
        {"השמעת קולות דאגה", "שם:", "את התרומה יש לשלוח אל:", "Suite 404",
         "ההסכם מחייב בנוסחו המקורי באנגלית:", "התוכנה \u2066Grudgebox Jr.\u2069 היא תוכנת שיתוף."},
        Qt::RightToLeft};
}

void TestLanguages::windowsSpeakDesktopLanguage()
{
    QFETCH(Language, language);
    const auto tree = readWindows(language);
    QVERIFY2(tree, qPrintable(errorString()));

    QStringList titles;
    QJsonObject main;
    for (const QJsonObject& window : windows(*tree)) {
        titles << window[QLatin1String("name")].toString();
        if (window[QLatin1String("role")].toString() == u"frame")
            main = window;
    }
    titles.sort();
    QCOMPARE(titles, language.windows);

    QCOMPARE(fields(descendants(main, QStringLiteral("push button"))), language.acts);
    const QString text = allText(*tree);
    for (const QString& expected : language.texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));

    // The menu bar lays its items out in the language's direction.
    const QList<QJsonObject> items = descendants(main, QStringLiteral("menu item"));
    QCOMPARE(fields(items), language.menu);
    const bool rightToLeft = left(items.front()) > left(items.back());
    QVERIFY2(rightToLeft == (language.direction == Qt::RightToLeft),
             qPrintable(QStringLiteral("%1 at x %2, %3 at x %4")
                            .arg(language.menu.front())
                            .arg(left(items.front()))
                            .arg(language.menu.back())
                            .arg(left(items.back()))));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "e2e_languages.moc"
