#include "about/frmAbout.h"
#include "config.h"
#include "core/SettingsLocation.h"
#include "core/Translations.h"
#include "forms/Colours.h"
#include "forms/FormLifetime.h"
#include "frmGBXMain.h"
#include "platform/Accessibility.h"
#include "platform/Desktop.h"
#include "platform/SingleInstance.h"
#include "platform/WindowSystem.h"
#include "settings/GBXMast.h"
#include "settings/frmConfig.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitNoAnswer = 1;

const QString ConfigHomeOption = QStringLiteral("config-home");

// Closing the audio device waits for the sound server's next request for data:
// a few milliseconds from a sound card, never from a stopped server. Exit
// waits this long at most.
constexpr std::chrono::milliseconds SoundCloseLimit{200};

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

QStringList languages()
{
    return QString(config::Languages).split(u' ', Qt::SkipEmptyParts);
}

// The texts of Qt's command-line parser that --help and its complaints show. Qt's own
// catalogues lack them in some languages (Hebrew); the program's carry them too, and are
// asked first.
[[maybe_unused]] constexpr std::array<const char*, 7> ParserTexts{
    //: The first line of --help; %1 is the program's command, grudgebox
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: %1 lists the options, parted by commas
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// The command line's texts, under one name for the translators.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void describeOptions(QCommandLineParser& parser)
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
        CommandLine::tr(
            "A toy for letting off steam at one's computer: ten buttons, each playing an act "
            "of revenge.\nQt's standard options (-platform, -geometry, -style ...) work as "
            "well; see grudgebox(6).") +
            u'\n' +
            CommandLine::tr("Settings: GBX.stg in the current folder; with --config-home, as "
                            "the desktop's menu\nstarts it, $XDG_CONFIG_HOME/grudgebox/GBX.stg "
                            "(~/.config/grudgebox/ when unset).\nA second start with the same "
                            "settings file brings the running window forward."),
        written));
    // Qt's options are written with one dash: "-platform" is one option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      CommandLine::tr("Displays this help and exits.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      CommandLine::tr("Displays the version and exits.")});
    parser.addOption(
        {ConfigHomeOption,
         core::leftToRight(CommandLine::tr("Keeps GBX.stg in $XDG_CONFIG_HOME/grudgebox/ rather "
                                           "than in the current folder, taking over one left in "
                                           "the home folder."),
                           written)});
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Formatted by stdio, whose calls the hardened build checks at run time (_FORTIFY_SOURCE).
int usageError(const QString& problem)
{
    const QString command = QCoreApplication::applicationName();
    //: %1 is the program's command, grudgebox
    const QString usage = CommandLine::tr("Usage: %1 [options]").arg(command);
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
        languages());
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return usageError(CommandLine::tr("Unexpected argument '%1'.").arg(extra.front()));
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
}

// Answers --help, --version and mistakes without a display; the exit code when the program
// ends here, nothing when it goes on to open its window.
std::optional<int> handleCommandLine(QCommandLineParser& parser, const QStringList& arguments)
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

// GBX.stg by its bare name in the current folder, or in the user's settings folder.
QString settingsFile(const QCommandLineParser& parser)
{
    return parser.isSet(ConfigHomeOption) ? core::userSettingsPath() : GBXMast::SettingsFileName;
}

// Called once this start owns the file, so that a second start moves nothing.
void useSettingsFile(const QCommandLineParser& parser, const QString& path)
{
    GBXMast::SettingsWritePath = path;
    if (parser.isSet(ConfigHomeOption))
        GBXMast::SettingsReadPath =
            core::takeOverSettings(QDir::home().filePath(GBXMast::SettingsFileName), path).read;
    else
        GBXMast::SettingsReadPath = path;
}

// Qt's own connection to the display is the check that one can be opened.
QApplication makeApplication(int& argc, char** argv)
{
    const platform::DisplayCheck displayCheck;
    const platform::AccessibilityStartup accessibility;
    return {argc, argv};
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("grudgebox"));
    QCoreApplication::setApplicationVersion(config::Version);
    QStringList arguments;
    for (const char* argument : std::span(argv, size_t(argc)))
        arguments << QString::fromLocal8Bit(argument);
    QCommandLineParser parser;
    describeOptions(parser);
    if (const std::optional<int> exitCode = handleCommandLine(parser, arguments))
        return *exitCode;

    const QString settings = settingsFile(parser);
    platform::SingleInstance instance(core::canonicalPath(settings));
    switch (instance.claim(platform::LaunchTokens::fromEnvironment())) {
        case platform::SingleInstance::Claim::HandedOver:
            return 0;
        case platform::SingleInstance::Claim::NoAnswer:
            std::fprintf(stderr,  // NOLINT(cppcoreguidelines-pro-type-vararg)
                         "grudgebox: another copy runs with %s but does not answer\n",
                         qPrintable(QDir::current().absoluteFilePath(settings)));
            return ExitNoAnswer;
        case platform::SingleInstance::Claim::Taken:
            break;
    }
    useSettingsFile(parser, settings);

    if (const QString problem =
            platform::prepareWindowSystem(parser.value(QStringLiteral("platform")).toLocal8Bit(),
                                          parser.value(QStringLiteral("display")).toLocal8Bit());
        !problem.isEmpty()) {
        qCritical("grudgebox: %s", qPrintable(problem));
        return 1;
    }
    // The menu bar belongs in the window, as designed; a desktop's global menu
    // would take it out.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app = makeApplication(argc, argv);
    core::useDesktopLanguage(
        app, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"), languages());
    forms::useReadableColours();

    auto* window = forms::showForm<frmGBXMain>();
    QObject::connect(window, &frmGBXMain::configureRequested, [] { forms::showForm<frmConfig>(); });
    QObject::connect(window, &frmGBXMain::aboutRequested, [] { forms::showForm<frmAbout>(); });
    QObject::connect(window, &frmGBXMain::firstPainted, &instance,
                     [&instance, window] { instance.listen(*window); });
    const int exitCode = QApplication::exec();
    forms::unloadAll();
    if (!platform::theDesktop().sounds().close(SoundCloseLimit)) {
        // The settings are saved and the windows gone; the player's thread is
        // inside the sound server's library and must not run on while the
        // process takes itself apart around it.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
