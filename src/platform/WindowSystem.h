#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// Run before the application object exists. Under Wayland it asks for X11
// (XWayland) where available, since only there may a program place its own
// window where the user left it. Returns what keeps windows from showing, for
// the user, or empty text when all is well. The -platform and -display options, when given,
// count instead of QT_QPA_PLATFORM and DISPLAY. Whether the X display answers is left to
// DisplayCheck: a connection of our own would cost start-up a round trip to the X server.
QString prepareWindowSystem(const QByteArray& platformOption = {},
                            const QByteArray& displayOption = {});

// Qt's X11 platform aborts when it cannot open the display. While this lives, around the
// construction of the application object, that failure ends the program instead with exit
// code 1 and one line for the user, as prepareWindowSystem's problems do: Qt's own connection
// is the check. Qt's other messages meanwhile go to standard error as Qt would print them.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    Q_DISABLE_COPY_MOVE(DisplayCheck)

private:
    QtMessageHandler m_previous;
};

}  // namespace platform
