#include "about/frmAbout.h"
#include "frmGBXMain.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/WindowSystem.h"
#include "settings/frmConfig.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Closing the audio device waits for the sound server's next request for data:
// a few milliseconds from a sound card, never from a stopped server. Exit
// waits this long at most.
constexpr std::chrono::milliseconds SoundCloseLimit{200};

}  // namespace

int main(int argc, char* argv[])
{
    if (const QString problem = platform::PrepareWindowSystem(); !problem.isEmpty()) {
        qCritical("grudgebox: %s", qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("grudgebox"));
    QApplication::setApplicationVersion(QStringLiteral(GBX_VERSION));

    auto* window = platform::ShowForm<frmGBXMain>();
    QObject::connect(window, &frmGBXMain::configureRequested,
                     [] { platform::ShowForm<frmConfig>(); });
    QObject::connect(window, &frmGBXMain::aboutRequested, [] { platform::ShowForm<frmAbout>(); });
    const int exitCode = QApplication::exec();
    platform::UnloadAll();
    if (!platform::TheDesktop().Sounds().Close(SoundCloseLimit)) {
        // The settings are saved and the windows gone; the player's thread is
        // inside the sound server's library and must not run on while the
        // process takes itself apart around it.
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
