#include "WindowSystem.h"

#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

QString checkX11Display(const QByteArray& display)
{
    if (display.isEmpty())
        return QStringLiteral("no display to open windows on (DISPLAY is not set)");
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot connect to the display %1")
            .arg(QString::fromLocal8Bit(display));
    return {};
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
    return checkX11Display(display);
}

}  // namespace platform
