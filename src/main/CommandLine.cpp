#include "CommandLine.h"

#include "config.h"
#include "core/Translations.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int ExitUsage = 2;

struct QtOption {
    const char* name;
    bool takesValue;
};

// Options the application object takes out of the arguments itself (Qt's standard ones, and
// those of its X11 platform). They are known here only so that they pass the check for
// unknown options before any display is needed; the manual page lists them.
constexpr std::array<QtOption, 20> QtOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"nograb", false},
}};

// The texts of Qt's command-line parser that --help and its complaints show. Qt's own
// catalogues lack them in some languages (Hebrew); the program's carry them too, and are
// asked first.
[[maybe_unused]] constexpr std::array<const char*, 7> ParserTexts{
    //: The first line of --help; %1 is the program's command, grudgebox
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    //: %1 is an option as the user typed it, such as --colour
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: %1 lists the options, parted by commas
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: %1 is an option as the user typed it, such as --config-home
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    //: %1 is an option as the user typed it, such as --config-home
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Formatted by stdio, whose calls the hardened build checks at run time (_FORTIFY_SOURCE).
int usageError(const QString& problem)
{
    const QString command = QCoreApplication::applicationName();
    //: %1 is the program's command, grudgebox
    const QString usage = CommandLine::tr("Usage: %1 [options]").arg(command);
    //: %1 is the program's command, grudgebox
    const QString hint = CommandLine::tr("Try '%1 --help' for more information.").arg(command);
    std::fprintf(stderr, "grudgebox: %s\n%s\n%s\n",  // NOLINT(*-pro-type-vararg)
                 qPrintable(problem), qPrintable(usage), qPrintable(hint));
    return ExitUsage;
}

// Help and mistakes in the desktop's language. Qt translates only through an application
// object, so one is made here, on the way out: a normal start pays nothing for it.
int answerInLanguage(const QStringList& arguments)
{
    // Named as the command, so that the usage line shows it as the user types it.
    std::string command = QCoreApplication::applicationName().toStdString();
    int argc = 1;
    std::array<char*, 2> argv{command.data(), nullptr};
    QCoreApplication application(argc, argv.data());
    core::useDesktopLanguage(
        application, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        CommandLine::languages());
    QCommandLineParser parser;
    CommandLine::describeOptions(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        //: %1 is a word of the command line that is not an option, as the user typed it
        return usageError(CommandLine::tr("Unexpected argument '%1'.").arg(extra.front()));
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
}

}  // namespace

const QString CommandLine::ConfigHomeOption = QStringLiteral("config-home");

QStringList CommandLine::languages()
{
    return QString(config::Languages).split(u' ', Qt::SkipEmptyParts);
}

void CommandLine::describeOptions(QCommandLineParser& parser)
{
    // Options, paths and the manual's name read left to right inside a right-to-left text.
    const QStringList written{"-platform",
                              "-geometry",
                              "-style",
                              "grudgebox(6)",
                              "GBX.stg",
                              "--config-home",
                              "$XDG_CONFIG_HOME/grudgebox/GBX.stg",
                              "$XDG_CONFIG_HOME/grudgebox/",
                              "~/.config/grudgebox/"};
    parser.setApplicationDescription(core::leftToRight(
        tr("A toy for letting off steam at one's computer: ten buttons, each playing an act of "
           "revenge.\nQt's standard options (-platform, -geometry, -style ...) work as well; see "
           "grudgebox(6).") +
            u'\n' +
            tr("Settings: GBX.stg in the current folder; with --config-home, as the "
               "desktop's menu\nstarts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg "
               "(~/.config/grudgebox/ when unset).\nA second start with the same "
               "settings file brings the running window forward."),
        written));
    // Qt's options are written with one dash: "-platform" is one option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, tr("Displays this help and exits.")});
    parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, tr("Displays the version and exits.")});
    parser.addOption(
        {ConfigHomeOption,
         core::leftToRight(tr("Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather than in "
                              "the current folder, taking over one left in the home "
                              "folder."),
                           written)});
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

std::optional<int> CommandLine::handle(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty() ||
        parser.isSet(QStringLiteral("help")))
        return answerInLanguage(arguments);
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("grudgebox %s\n", config::Version.data());  // NOLINT(*-pro-type-vararg)
        return 0;
    }
    return std::nullopt;
}
