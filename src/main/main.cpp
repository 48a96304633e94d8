#include "about/frmAbout.h"
#include "frmGBXMain.h"
#include "platform/Forms.h"
#include "platform/WindowSystem.h"
#include "settings/frmConfig.h"

#include <QApplication>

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
    return exitCode;
}
