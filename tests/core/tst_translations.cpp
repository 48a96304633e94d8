#include "core/Translations.h"

#include <QTest>

using namespace core;

namespace {

const QStringList Catalogues{"de", "fr", "es", "it",    "pt_BR", "nl",
                             "pl", "ru", "ja", "zh_CN", "he"};

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The desktop's preferred languages, most wanted first, as QLocale::uiLanguages() gives
    // them; an empty choice is English.
    void choosesFirstLanguageServed_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("German with underscores") << QStringList{"de_DE"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("first of a list that has a catalogue")
            << QStringList{"sv-SE", "fi", "ja-JP", "de"} << "ja";
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("English alone") << QStringList{"en-US"} << "";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese reads the Brazilian catalogue")
            << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Chinese, simplified by default") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese with its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Singapore writes simplified") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not given simplified")
            << QStringList{"zh-TW", "zh-Hant"} << "";
        QTest::newRow("Traditional, then Japanese") << QStringList{"zh-TW", "ja"} << "ja";
        QTest::newRow("Hebrew") << QStringList{"he-IL"} << "he";
        QTest::newRow("codeset and modifier dropped") << QStringList{"ru_RU.UTF-8@latin"} << "ru";
        QTest::newRow("nothing preferred") << QStringList{} << "";
        QTest::newRow("no catalogue for any") << QStringList{"sv", "fi", "ko"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "";
        QTest::newRow("a path passed over") << QStringList{"../../etc/passwd", "fr"} << "fr";
        QTest::newRow("an absolute path") << QStringList{"/tmp/de"} << "";
        QTest::newRow("a path inside a tag") << QStringList{"de_../../x"} << "";
        QTest::newRow("garbage") << QStringList{"garbage", "%s%n", "ÿÿ"} << "";
        QTest::newRow("empty entries") << QStringList{"", "-", "_"} << "";
        QTest::newRow("a made-up language") << QStringList{"xx-YY", "it"} << "it";
        QTest::newRow("overlong part") << QStringList{"de-abcdefghijk"} << "";
    }
    void choosesFirstLanguageServed()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(chooseLanguage(preferred, Catalogues), expected);
    }

    // Only a name out of the catalogue list ever comes back, whatever its case in the setting.
    void answersWithTheCataloguesOwnName()
    {
        QCOMPARE(chooseLanguage({"PT_br"}, Catalogues), QStringLiteral("pt_BR"));
        QCOMPARE(chooseLanguage({"de"}, {"fr"}), QString());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
