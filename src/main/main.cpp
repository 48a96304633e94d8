#include "CommandLine.h"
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
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

constexpr int ExitNoAnswer = 1;

// The player's thread ends its stream with the sound server as the program exits; a server
// that hangs would hold it there for good. Exit waits this long at most.
constexpr std::chrono::milliseconds SoundCloseLimit{200};

// What start-up tells the user in a window of its own, before the program has one.
struct Startup {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

// GBX.stg by its bare name in the current folder, or in the user's settings folder.
QString settingsFile(const QCommandLineParser& parser)
{
    return parser.isSet(CommandLine::ConfigHomeOption) ? core::userSettingsPath()
                                                       : GBXMast::SettingsFileName;
}

// Called once this start owns the file.
void useSettingsFile(const QCommandLineParser& parser, const QString& path)
{
    GBXMast::SettingsWritePath = path;
    if (parser.isSet(CommandLine::ConfigHomeOption))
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

// A start from the menu has no terminal to read; the user learns in a window why nothing
// else comes up.
void tellNoAnswer(const QString& settings)
{
    QMessageBox box(QMessageBox::Warning, QString(config::Title),
                    //: %1 is the settings file's path, on a line of its own
                    Startup::tr("Another copy of Grudgebox Jr. is running with this settings "
                                "file but is not responding:\n%1\n\nWait for it, or end it, "
                                "and then start the program again.")
                        .arg(QDir::toNativeSeparators(settings)),
                    QMessageBox::Ok);
    box.exec();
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
    CommandLine::describeOptions(parser);
    if (const std::optional<int> exitCode = CommandLine::handle(parser, arguments))
        return *exitCode;

    const QString settings = settingsFile(parser);
    const QString absoluteSettings = QDir::current().absoluteFilePath(settings);
    platform::SingleInstance instance(core::canonicalPath(settings));
    bool answered = true;
    switch (instance.claim(platform::LaunchTokens::fromEnvironment())) {
        case platform::SingleInstance::Claim::HandedOver:
            return 0;
        case platform::SingleInstance::Claim::NoAnswer:
            std::fprintf(stderr,  // NOLINT(cppcoreguidelines-pro-type-vararg)
                         "grudgebox: another copy runs with %s but does not answer\n",
                         qPrintable(absoluteSettings));
            answered = false;
            break;
        case platform::SingleInstance::Claim::Unguarded:
            std::fprintf(stderr,  // NOLINT(cppcoreguidelines-pro-type-vararg)
                         "grudgebox: cannot keep to one copy per settings file, so another "
                         "start with %s may run beside this one (%s)\n",
                         qPrintable(absoluteSettings), qPrintable(instance.errorString()));
            break;
        case platform::SingleInstance::Claim::Taken:
            break;
    }
    if (answered)
        useSettingsFile(parser, settings);

    if (const QString problem =
            platform::prepareWindowSystem(parser.value(QStringLiteral("platform")).toLocal8Bit(),
                                          parser.value(QStringLiteral("display")).toLocal8Bit());
        !problem.isEmpty()) {
        qCritical("grudgebox: %s", qPrintable(problem));
        return 1;
    }
    // The menu bar belongs in the window, as designed; a desktop's global menu would take it
    // out.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app = makeApplication(argc, argv);
    core::useDesktopLanguage(
        app, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        CommandLine::languages());
    if (!answered) {
        tellNoAnswer(absoluteSettings);
        return ExitNoAnswer;
    }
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
