#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Run before the application object exists. Under Wayland it asks for X11
// (XWayland) where available, since only there may a program place its own
// window where the user left it. Returns what keeps windows from showing, for
// the user, or empty text when all is well. The -platform and -display options, when given,
// count instead of QT_QPA_PLATFORM and DISPLAY.
QString prepareWindowSystem(const QByteArray& platformOption = {},
                            const QByteArray& displayOption = {});

}  // namespace platform
