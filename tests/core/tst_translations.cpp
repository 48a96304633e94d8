/*
 * Checks how a message catalogue is chosen from the desktop's language settings. desktopLanguages
 * first reduces the environment and Qt's language list to the languages that count, and
 * chooseLanguage then walks them in order and answers with a catalogue name. An empty answer means
 * the built-in English, whether English was asked for or nothing fitted. Most rows test
 * chooseLanguage by itself; the C locale rows run both steps in that order.
 */
#include "core/Translations.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace core;

namespace {

// There is no entry for English, Portuguese has only its Brazilian form, and Chinese has two;
// several rows below rest on this.
const QStringList Catalogues{"de", "fr",    "es", "it", "pt_BR", "nl", "pl", "ru",
                             "ja", "zh_CN", "he", "ar", "ca",    "cs", "da", "fi",
                             "hu", "ko",    "nb", "sv", "zh_TW", "tr", "uk"};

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
        // Greek and Estonian have no catalogue and are skipped; Japanese comes next and wins over
        // the later German.
        QTest::newRow("first of a list that has a catalogue")
            << QStringList{"el-GR", "et", "ja-JP", "de"} << "ja";
        // English ends the search although it has no catalogue; skipping it like Greek would give
        // this reader German.
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("English alone") << QStringList{"en-US"} << "";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portuguese reads the Brazilian catalogue")
            << QStringList{"pt-PT"} << "pt_BR";
        // A bare zh names neither script nor country, so simplified is taken; TW, HK or Hant lead
        // to traditional.
        QTest::newRow("Chinese, simplified by default") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese with its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Singapore writes simplified") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese") << QStringList{"zh-TW", "zh-Hant"} << "zh_TW";
        QTest::newRow("Hong Kong reads traditional") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Norwegian is Bokmål") << QStringList{"no-NO"} << "nb";
        QTest::newRow("Arabic of any country") << QStringList{"ar-EG"} << "ar";
        QTest::newRow("Hebrew") << QStringList{"he-IL"} << "he";
        // What follows the dot is cut off, leaving ru_RU, and the country is then dropped to find
        // ru.
        QTest::newRow("codeset and modifier dropped") << QStringList{"ru_RU.UTF-8@latin"} << "ru";
        QTest::newRow("nothing preferred") << QStringList{} << "";
        QTest::newRow("no catalogue for any") << QStringList{"el", "et", "sk"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("POSIX locale") << QStringList{"POSIX"} << "";
        // A malformed entry is passed over and does not end the search, so fr is still reached.
        QTest::newRow("a path passed over") << QStringList{"../../etc/passwd", "fr"} << "fr";
        QTest::newRow("an absolute path") << QStringList{"/tmp/de"} << "";
        // The good start does not save the entry: de is not picked out of a malformed tag.
        QTest::newRow("a path inside a tag") << QStringList{"de_../../x"} << "";
        QTest::newRow("garbage") << QStringList{"garbage", "%s%n", "ÿÿ"} << "";
        QTest::newRow("empty entries") << QStringList{"", "-", "_"} << "";
        QTest::newRow("a made-up language") << QStringList{"xx-YY", "it"} << "it";
        // The second part has 11 characters, where a language tag allows 8, so the whole entry is
        // refused and not shortened to de.
        QTest::newRow("overlong part") << QStringList{"de-abcdefghijk"} << "";
    }
    void choosesFirstLanguageServed()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(chooseLanguage(preferred, Catalogues), expected);
    }

    // GNU gettext's rule: under the C locale LANGUAGE does not count, and messages are English.
    // `environment` holds the locale settings, `uiLanguages` what Qt derives from them.
    void ignoresLanguageUnderCLocale_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // LC_ALL outranks LC_MESSAGES, which outranks LANG; the first one set decides whether this
        // is the C locale.
        QTest::newRow("LC_ALL=C over LANG and LANGUAGE")
            << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8", "LANGUAGE=de"}
            << QStringList{"de", "de-DE"} << "";
        QTest::newRow("LC_MESSAGES=POSIX over LANG")
            << QStringList{"LC_MESSAGES=POSIX", "LANG=de_DE.UTF-8", "LANGUAGE=ja"}
            << QStringList{"ja", "de-DE"} << "";
        QTest::newRow("LANG=C") << QStringList{"LANG=C", "LANGUAGE=fr"} << QStringList{"fr"} << "";
        // With none of the three locale variables set the locale is C, so LANGUAGE does not count
        // here either.
        QTest::newRow("LANGUAGE alone") << QStringList{"LANGUAGE=de"} << QStringList{"de"} << "";
        // C.UTF-8 is not the plain C locale, so the list stays in force and de is taken.
        QTest::newRow("C.UTF-8 keeps LANGUAGE")
            << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << QStringList{"de", "C"} << "de";
        QTest::newRow("LC_ALL over LANG=C")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=C", "LANGUAGE=ja"}
            << QStringList{"ja", "de-DE"} << "ja";
        // An empty variable counts as unset, so LANG decides; it is not C, and LANGUAGE's fr comes
        // first.
        QTest::newRow("empty LC_ALL passed over")
            << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8", "LANGUAGE=fr"}
            << QStringList{"fr", "de-DE"} << "fr";
    }
    void ignoresLanguageUnderCLocale()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        // Starts out empty, so the locale of the machine running the test cannot change the
        // result.
        QProcessEnvironment settings;
        for (const QString& setting : environment)
            settings.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QCOMPARE(chooseLanguage(desktopLanguages(settings, uiLanguages), Catalogues), expected);
    }

    // Only a name out of the catalogue list ever comes back, whatever its case in the setting.
    void answersWithTheCataloguesOwnName()
    {
        // Case is ignored in matching, but the answer is spelled as in the list, since a name such
        // as PT_br could miss its file where file names are case-sensitive.
        QCOMPARE(chooseLanguage({"PT_br"}, Catalogues), QStringLiteral("pt_BR"));
        QCOMPARE(chooseLanguage({"de"}, {"fr"}), QString());
        // A Traditional Chinese reader is not given simplified characters.
        QCOMPARE(chooseLanguage({"zh-TW", "zh-Hant"}, {"zh_CN"}), QString());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
