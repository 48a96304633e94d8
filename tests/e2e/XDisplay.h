// Pointer, keyboard and windows of the private X display, as a person would use them.
#pragma once

#include "Services.h"

#include <QList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace gbx::e2e {

using WindowId = quint64;

struct TopLevelWindow {
    WindowId id = 0;
    QString title;
};

struct SizeLimits {
    std::optional<QSize> minimum;
    std::optional<QSize> maximum;
};

class XDisplay {
public:
    explicit XDisplay(const QProcessEnvironment& environment);

    // Visible windows whose title is exactly `title`, of the given process if any.
    [[nodiscard]] std::optional<QList<WindowId>> windowsTitled(const QString& title,
                                                               std::optional<qint64> pid = {});
    // How many windowsTitled() finds; -1 when the windows cannot be listed, which matches no
    // count a test expects.
    int countWindowsTitled(const QString& title, std::optional<qint64> pid = {});
    [[nodiscard]] std::optional<WindowId> waitForWindow(const QString& title,
                                                        std::optional<qint64> pid = {},
                                                        Milliseconds timeout = 15s);
    [[nodiscard]] std::optional<WindowId> activeWindow();
    // A new window takes the focus a little after it appears; keys meant for another window
    // must wait for that, or the focus moves under them.
    [[nodiscard]] bool waitUntilActive(WindowId window, Milliseconds timeout = 5s);
    [[nodiscard]] bool activate(WindowId window);
    // xdotool key names, e.g. "alt+x", to the focused window
    [[nodiscard]] bool key(const QString& keys);
    [[nodiscard]] bool key(WindowId window, const QString& keys);
    [[nodiscard]] bool type(const QString& text);
    [[nodiscard]] bool mouseMove(QPoint screenPosition);
    [[nodiscard]] std::optional<QPoint> pointerPosition();
    [[nodiscard]] bool click(int button = 1);
    [[nodiscard]] bool clickAt(QPoint screenPosition, int button = 1);

    // The client area in screen coordinates, without the window manager's decorations.
    [[nodiscard]] std::optional<QRect> geometry(WindowId window);
    // The outer rectangle of the window manager's frame around the window, as it declares it
    // (_NET_FRAME_EXTENTS): what the program sees as its frame geometry and saves as its
    // position.
    [[nodiscard]] std::optional<QRect> frameGeometry(WindowId window);
    // Asks the window manager to move the window's frame to `topLeft`, as a pager does (a drag
    // on a compositor's own title bar cannot be faked through X), and waits until it is there.
    [[nodiscard]] bool moveFrame(WindowId window, QPoint topLeft);
    // Windows the window manager manages and shows, in the order they were first mapped.
    [[nodiscard]] std::optional<QList<TopLevelWindow>> topLevelWindows();
    // A window property's values as xprop prints them (atom names, numbers), an empty list
    // when the window does not have it.
    [[nodiscard]] std::optional<QStringList> property(WindowId window, const QString& name);
    // The minimum and maximum client size of WM_NORMAL_HINTS, where the program gives them.
    [[nodiscard]] std::optional<SizeLimits> sizeLimits(WindowId window);
    // The whole screen. A rootless XWayland has no picture of its root window; there the
    // shown windows are put together on a black screen, each with what X has of its frame.
    [[nodiscard]] bool screenshot(const QString& pngPath);
    // The titles of the shown windows, for failure messages.
    QString describeWindows();

    QString errorString() const { return m_error; }

private:
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments,
                                  Milliseconds timeout = 5s);
    bool xdotool(const QStringList& arguments, Milliseconds timeout = 5s);
    std::optional<QString> windowTitle(WindowId window);
    bool belongsTo(WindowId window, qint64 pid);
    std::optional<WindowId> topLevelAncestor(WindowId window);
    std::optional<QRect> outerGeometry(WindowId window);
    bool composeScreenshot(const QString& pngPath);

    QProcessEnvironment m_environment;
    QString m_error;
};

}  // namespace gbx::e2e
