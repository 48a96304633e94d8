#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QWidget;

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

// What a launcher hands the program it starts so that its window may take the focus: the
// X11 startup notification id and the Wayland activation token; either may be empty.
struct LaunchTokens {
    QByteArray startupId;
    QByteArray activationToken;

    static LaunchTokens fromEnvironment();
};

// Brings `window` forward with the focus, as far as the launch that `tokens` come from allows:
// under a window manager that keeps new programs from stealing the focus, the launch's time
// decides. Ends the launch's startup feedback, since that launch opens no window of its own.
// Under X11 the request may go out a little later, once the X server has told its time.
void activateWindow(QWidget& window, const LaunchTokens& tokens);

}  // namespace platform
