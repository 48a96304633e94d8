#pragma once

#include <QtGlobal>

namespace platform {

// Lives around the construction of the application object, so that a screen reader finds the
// program whenever it starts, and finds it once.
//
// Qt's AT-SPI bridge (6.4) reads org.a11y.Status only when it meets the accessibility bus, at
// start-up or when the bus appears: a screen reader turned on later never sees the program.
// Asked to be always on, the bridge registers the program as soon as the bus is there, and a
// screen reader that starts later reads it at once. The bridge then sends events only for
// what a screen reader has asked to hear. Qt offers no way to take a registered program off
// the bus again, so turning the screen reader off leaves it registered, silent.
//
// GNOME's platform theme starts GTK, and GTK's own bridge would register a second, empty
// application of the same process; it stays out while the theme loads. Programs started later
// get the variable as the user had it.
class AccessibilityStartup {
public:
    AccessibilityStartup();
    ~AccessibilityStartup();
    Q_DISABLE_COPY_MOVE(AccessibilityStartup)

private:
    bool m_gtkBridgeKeptOut = false;
};

}  // namespace platform
