#include "WindowSystem.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace platform {
namespace {

QString CheckX11Display()
{
    const QByteArray display = qgetenv("DISPLAY");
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

}  // namespace

QString PrepareWindowSystem()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && !chosen.startsWith("xcb"))
        return {};  // the user picked a platform; Qt reports its own troubles
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY");
    if (chosen.isEmpty() && wayland && !x11)
        return {};  // Wayland only: windows still open, at the compositor's place
    if (chosen.isEmpty() && wayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
    return CheckX11Display();
}

}  // namespace platform
