#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace core {
namespace {

// Qt lays its widgets out right to left when this, in Qt's own context, translates to "RTL".
// The program's catalogues carry it too, so that a right-to-left language mirrors the windows
// even where Qt's own catalogue is not installed.
[[maybe_unused]] constexpr std::array<const char*, 2> LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlphanumeric(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// A language as the desktop names one: two or three letters, then parts for the script, the
// territory or a variant ("de", "pt-BR", "zh_Hans_CN"). Locale settings that name no language
// ("C", "POSIX", a path, a typing error) are passed over; a codeset or modifier is dropped.
std::optional<QString> languageTag(const QString& setting)
{
    QString tag = setting.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
    const QStringList parts = tag.split(u'_');
    const bool language = parts.front().size() >= 2 && parts.front().size() <= 3 &&
                          std::ranges::all_of(parts.front(), isAsciiLetter);
    const bool rest = std::all_of(parts.begin() + 1, parts.end(), [](const QString& part) {
        return part.size() >= 2 && part.size() <= 8 &&
               std::ranges::all_of(part, isAsciiAlphanumeric);
    });
    if (!language || !rest)
        return std::nullopt;
    return tag;
}

}  // namespace

QString chooseLanguage(const QStringList& preferred, const QStringList& available)
{
    for (const QString& setting : preferred) {
        const std::optional<QString> tag = languageTag(setting);
        if (!tag)
            continue;
        const QLocale wanted(*tag);
        if (wanted.language() == QLocale::English)
            return {};
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        // The catalogue for just this territory first, then one in the same language and
        // script: German for Austria, Brazilian for Portugal, but not Simplified Chinese
        // for a Traditional reader.
        const auto exact = std::ranges::find_if(available, [&](const QString& name) {
            return name.compare(*tag, Qt::CaseInsensitive) == 0 || name == wanted.name();
        });
        if (exact != available.end())
            return *exact;
        const auto similar = std::ranges::find_if(available, [&](const QString& name) {
            const QLocale catalogue(name);
            return catalogue.language() == wanted.language() &&
                   catalogue.script() == wanted.script();
        });
        if (similar != available.end())
            return *similar;
    }
    return {};
}

QStringList desktopLanguages(const QProcessEnvironment& environment, const QStringList& uiLanguages)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment.value(QLatin1StringView(name));
        if (!locale.isEmpty())
            return locale == u"C" || locale == u"POSIX" ? QStringList() : uiLanguages;
    }
    return {};
}

QString useDesktopLanguage(QCoreApplication& application, const QString& directory,
                           const QStringList& available)
{
    QString language = chooseLanguage(
        desktopLanguages(QProcessEnvironment::systemEnvironment(), QLocale::system().uiLanguages()),
        available);
    auto own = std::make_unique<QTranslator>();
    if (language.isEmpty() ||
        !own->load(QDir(directory).filePath(QStringLiteral("grudgebox_%1.qm").arg(language)))) {
        QLocale::setDefault(QLocale(QLocale::English));
        return {};
    }
    // Qt's buttons and the command line's own messages; the program's catalogue, installed
    // last, is asked first.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qt->setParent(&application);
        QCoreApplication::installTranslator(qt.release());
    }
    own->setParent(&application);
    QCoreApplication::installTranslator(own.release());
    QLocale::setDefault(QLocale(language));
    return language;
}

QString leftToRight(const QString& name)
{
    if (QLocale().textDirection() != Qt::RightToLeft)
        return name;
    return QChar(0x2066) + name + QChar(0x2069);
}

QString leftToRight(const QString& text, QStringList names)
{
    if (QLocale().textDirection() != Qt::RightToLeft)
        return text;
    std::ranges::sort(names, std::greater{}, &QString::size);
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        const QStringView rest = QStringView(text).mid(at);
        const auto name = std::ranges::find_if(
            names, [rest](const QString& candidate) { return rest.startsWith(candidate); });
        if (name != names.end() && !name->isEmpty()) {
            result += leftToRight(*name);
            at += name->size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

}  // namespace core
