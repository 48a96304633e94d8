#include "WindowSystem.h"

#include <QCoreApplication>
#include <QLatin1StringView>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace platform {
namespace {

constexpr int ExitNoDisplay = 1;

// What Qt's X11 platform says, in its own category, just before it gives up.
constexpr QLatin1StringView XcbCategory{"qt.qpa.xcb"};
constexpr QLatin1StringView NoConnection{"could not connect to display "};

void exitOnNoConnection(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category != nullptr && XcbCategory == context.category &&
        message.startsWith(NoConnection)) {
        const QString line =
            QStringLiteral("%1: cannot connect to the display %2\n")
                .arg(QCoreApplication::applicationName(), message.sliced(NoConnection.size()));
        std::fputs(qPrintable(line), stderr);
        // Inside the application object's constructor: nothing is open yet and nothing is to
        // be saved, and destructors must not run on the half-built object.
        std::_Exit(ExitNoDisplay);
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    // Qt gives up on its platform this way when the warning above was logged
    // away (QT_LOGGING_RULES): still an ended program, not a crash.
    if (type == QtFatalMsg)
        std::_Exit(ExitNoDisplay);
}

// Qt aborts when no platform opens, so a compositor that is gone must be
// caught here. A bare name lies in XDG_RUNTIME_DIR, where Wayland clients look.
QString checkWaylandDisplay()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool answers = false;
    if (path.size() < qsizetype(sizeof(address.sun_path))) {
        std::ranges::copy(path, std::begin(address.sun_path));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The socket API takes every address family through the one generic type.
        const auto* generic =
            reinterpret_cast<const sockaddr*>(&address);  // NOLINT(*-reinterpret-cast)
        answers = socket >= 0 && ::connect(socket, generic, sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
    }
    if (!answers)
        return QStringLiteral("cannot connect to the Wayland display %1")
            .arg(QString::fromLocal8Bit(name));
    return {};
}

}  // namespace

QString prepareWindowSystem(const QByteArray& platformOption, const QByteArray& displayOption)
{
    const QByteArray chosen =
        platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption;
    if (!chosen.isEmpty() && !chosen.startsWith("xcb"))
        return {};  // the user picked a platform; Qt reports its own troubles
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption;
    const bool x11 = !display.isEmpty();
    if (chosen.isEmpty() && wayland && !x11)
        return checkWaylandDisplay();  // windows still open, at the compositor's place
    if (chosen.isEmpty() && wayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (display.isEmpty())
        return QStringLiteral("no display to open windows on (DISPLAY is not set)");
    return {};
}

DisplayCheck::DisplayCheck() : m_previous(qInstallMessageHandler(exitOnNoConnection)) {}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(m_previous);
}

}  // namespace platform
