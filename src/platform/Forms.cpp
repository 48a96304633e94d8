#include "Forms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float ToTwips(int pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

// Far beyond any desktop, yet safe to hand to the window system.
constexpr float FarthestPixel = 1 << 20;

int ToPixels(float twips)
{
    if (std::isnan(twips))
        return 0;
    const float pixels = std::clamp(twips / TwipsPerPixel, -FarthestPixel, FarthestPixel);
    return static_cast<int>(std::lround(pixels));
}

QScreen* ScreenOf(const QWidget& window)
{
    QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Room the window manager's caption bar takes; the frame is unknown before
// the first show, so a typical height stands in.
constexpr int CaptionBarPixels = 24;

QRect CaptionBar(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return {frame.topLeft(), QSize(frame.width(), CaptionBarPixels)};
}

QScreen* NearestScreen(QPoint point)
{
    QScreen* nearest = QGuiApplication::primaryScreen();
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const qint64 dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const qint64 dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The outer frame's size. Before the window manager has framed the window,
// the frame of another of our windows stands in: it frames them alike.
QSize FrameSize(const QWidget& window)
{
    if (!FrameMargins(window).isNull())
        return window.frameGeometry().size();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !FrameMargins(*other).isNull())
            return window.geometry().marginsAdded(FrameMargins(*other)).size();
    }
    return window.geometry().size();
}

void BringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

// Gives the focus back to the window that opened another once that one
// closes, if the opener is still shown: otherwise the window manager picks
// one, often the main window, and the next key lands there.
class FocusReturn final : public QObject {
public:
    FocusReturn(QWidget& opened, QWidget& opener) : QObject(&opened), opener_(&opener)
    {
        opened.installEventFilter(this);
    }
    void setOpener(QWidget& opener) { opener_ = &opener; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A spontaneous hide is the window manager minimising the window.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            ReturnFocus(opener_);
        return false;
    }

private:
    QPointer<QWidget> opener_;
};

}  // namespace

void ReturnFocus(QWidget* opener)
{
    if (opener && opener->isVisible() && !opener->isMinimized())
        BringToFront(*opener);
}

void Present(QWidget& window, QWidget* opener)
{
    if (opener && opener != &window) {
        // The window the user came from last is the one to go back to.
        const QObjectList& children = window.children();
        const auto known = std::find_if(children.begin(), children.end(), [](QObject* child) {
            return dynamic_cast<FocusReturn*>(child) != nullptr;
        });
        if (known != children.end())
            static_cast<FocusReturn*>(*known)->setOpener(*opener);
        else
            new FocusReturn(window, *opener);  // owned by the window
    }
    // The window manager offers to minimise any window; asked for again, a
    // minimised window comes back.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    BringToFront(window);
}

float WindowTop(const QWidget& window)
{
    return ToTwips(window.frameGeometry().top());
}
float WindowLeft(const QWidget& window)
{
    return ToTwips(window.frameGeometry().left());
}
float WindowWidth(const QWidget& window)
{
    return ToTwips(window.frameGeometry().width());
}
float WindowHeight(const QWidget& window)
{
    return ToTwips(window.frameGeometry().height());
}

void MoveFrame(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
}

// Where the frame is, or is about to be: a move just asked for may not have
// reached the widget's own geometry yet.
QPoint FramePosition(QWidget& window)
{
    return window.pos();
}

void SetWindowTop(QWidget& window, float twips)
{
    MoveFrame(window, {FramePosition(window).x(), ToPixels(twips)});
}

void SetWindowLeft(QWidget& window, float twips)
{
    MoveFrame(window, {ToPixels(twips), FramePosition(window).y()});
}

float ScreenWidth(const QWidget& window)
{
    return ToTwips(ScreenOf(window)->geometry().width());
}
float ScreenHeight(const QWidget& window)
{
    return ToTwips(ScreenOf(window)->geometry().height());
}

void CentreWindow(QWidget& window)
{
    const QSize frame = FrameSize(window);
    SetWindowTop(window, ScreenHeight(window) / 2 - ToTwips(frame.height()) / 2);
    SetWindowLeft(window, ScreenWidth(window) / 2 - ToTwips(frame.width()) / 2);
}

void KeepReachable(QWidget& window)
{
    const QRect caption = CaptionBar(window);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(caption))
            return;
    }
    const QRect area = NearestScreen(caption.center())->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const int left = std::clamp(caption.left(), area.left(), area.right() - size.width() + 1);
    const int top = std::clamp(caption.top(), area.top(), area.bottom() - size.height() + 1);
    MoveFrame(window, {std::max(left, area.left()), std::max(top, area.top())});
}

void FixClientSize(QWidget& window, int widthTwips, int heightTwips)
{
    window.setFixedSize(Px(widthTwips), Px(heightTwips));
}

void Unload(QWidget& window)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.close();
}

void UnloadAll()
{
    // Deleting a window also deletes the top-level widgets it owns, such as
    // its menu bar's popup, which may come later in the list.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        if (window && window->testAttribute(Qt::WA_DeleteOnClose))
            delete window.data();
    }
}

}  // namespace platform
