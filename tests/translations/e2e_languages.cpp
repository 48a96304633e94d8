// The program in the user's language as a screen reader meets it: every window opened through
// AT-SPI under German, Japanese and Hebrew says its titles, buttons, captions and notes in that
// language, and under Hebrew the window's layout runs right to left on the screen.
#include "E2ETestBase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

using namespace gbx::e2e;

namespace {

void collect(const QJsonObject& node, const QString& role, QList<QJsonObject>* found)
{
    for (const QJsonValue child : node[QLatin1String("children")].toArray()) {
        const QJsonObject object = child.toObject();
        if (object[QLatin1String("role")].toString() == role)
            *found << object;
        collect(object, role, found);
    }
}

QStringList names(const QList<QJsonObject>& objects)
{
    QStringList result;
    for (const QJsonObject& object : objects)
        result << object[QLatin1String("name")].toString();
    return result;
}

// Every text of a window that AT-SPI gives, in one string to search.
QString allText(const QJsonObject& node)
{
    QString text = node[QLatin1String("name")].toString() + u'\n' +
                   node[QLatin1String("description")].toString() + u'\n';
    for (const QJsonValue child : node[QLatin1String("children")].toArray())
        text += allText(child.toObject());
    return text;
}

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
    QProcess bus;
    const auto stopBus = qScopeGuard([&bus] {
        bus.terminate();
        bus.waitForFinished(10000);
    });
    bus.setProcessEnvironment(environment);
    bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bus.start(QStringLiteral("dbus-daemon"),
              {"--session", "--nofork", "--print-address=1",
               "--address=" + environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))});
    if (!bus.waitForReadyRead(10000)) {
        setErrorString(QStringLiteral("no session bus: ") + bus.errorString());
        return std::nullopt;
    }
    QProcessEnvironment programEnvironment = environment;
    programEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                              QStringLiteral("1"));
    for (const QString& setting : language.settings)
        programEnvironment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program().setEnvironment(programEnvironment);
    const auto main = startAndWaitForMain();
    if (!main)
        return std::nullopt;

    QStringList arguments{QDir(qEnvironmentVariable("GBX_SOURCE_DIR"))
                              .filePath(QStringLiteral("tests/accessibility/atspi-tree")),
                          "grudgebox", "--windows", "5"};
    for (const QString& control : language.press)
        arguments << "--press" << control;
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"), arguments);
    const bool read = reader.waitForFinished(60000) &&
                      reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    const QByteArray tree = reader.readAllStandardOutput();
    const QString errors = QString::fromUtf8(reader.readAllStandardError());
    if (!read) {
        setErrorString(errors + u'\n' + session().describe());
        return std::nullopt;
    }
    return QJsonDocument::fromJson(tree).object();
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
        {"Angstlaute abspielen (Haken = ja)", "Dein Name:", "Schick deinen Beitrag an:",
         "1313 Grumble Street", "Diese Vereinbarung gilt in ihrem englischen Original:",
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
        {"心配の声を再生する (チェック = はい)", "お名前:", "寄付の送り先:", "Fumeville, OR 97000",
         "この契約は英語の原文が正式なものです:", "Grudgebox Jr. はシェアウェアです。"},
        Qt::LeftToRight};
    QTest::newRow("Hebrew") << Language{
        {"LANG=he_IL.UTF-8"},
        {"Grudgebox Jr.", "Quillmarsh Labs", "אודות Grudgebox Jr.", "הגדרות Grudgebox Jr.",
         "הסכם הרישיון של Grudgebox"},
        {"דינמיט", "מכה", "ניפוץ", "מקלע", "אגרוף", "דגדוג", "הורדת מים", "ירייה", "חשמול", "מוות"},
        {"יציאה", "הגדרות", "אודות"},
        {"הגדרות", "אודות", "טופס תרומה", "הסכם הרישיון"},
        {"השמעת קולות דאגה (מסומן = כן)", "שם:", "את התרומה יש לשלוח אל:", "Suite 404",
         "ההסכם מחייב בנוסחו המקורי באנגלית:", "התוכנה Grudgebox Jr. היא תוכנת שיתוף."},
        Qt::RightToLeft};
}

void TestLanguages::windowsSpeakDesktopLanguage()
{
    QFETCH(Language, language);
    const auto tree = readWindows(language);
    QVERIFY2(tree, qPrintable(errorString()));

    QStringList windows;
    QJsonObject main;
    QString text;
    for (const QJsonValue child : (*tree)[QLatin1String("children")].toArray()) {
        windows << child[QLatin1String("name")].toString();
        if (child[QLatin1String("role")].toString() == u"frame")
            main = child.toObject();
        text += allText(child.toObject());
    }
    windows.sort();
    QCOMPARE(windows, language.windows);

    QList<QJsonObject> buttons;
    collect(main, QStringLiteral("push button"), &buttons);
    QCOMPARE(names(buttons), language.acts);
    for (const QString& expected : language.texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));

    // The menu bar lays its items out in the language's direction.
    QList<QJsonObject> items;
    collect(main, QStringLiteral("menu item"), &items);
    QCOMPARE(names(items), language.menu);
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
