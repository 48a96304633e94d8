#pragma once

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Window placement in twips and the show/unload life of the program's windows.
// Twips are 1/1440 inch: 15 to a logical pixel at the usual 96 dpi, so every
// designed size maps onto whole pixels and stays sharp at any scale factor.
namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips)
{
    return twips / TwipsPerPixel;
}
constexpr QRect PxRect(int left, int top, int width, int height)
{
    return {Px(left), Px(top), Px(width), Px(height)};
}

// A window's edges are those of its outer frame on the screen.
float WindowTop(const QWidget& window);
float WindowLeft(const QWidget& window);
float WindowWidth(const QWidget& window);
float WindowHeight(const QWidget& window);
void MoveFrame(QWidget& window, QPoint topLeft);
void SetWindowTop(QWidget& window, float twips);
void SetWindowLeft(QWidget& window, float twips);

float ScreenWidth(const QWidget& window);
float ScreenHeight(const QWidget& window);

// Top from the heights first, then left from the widths.
void CentreWindow(QWidget& window);

// Moves a window whose caption bar lies on no screen (say, a monitor that is
// gone) onto the nearest one; a window that is only partly off-screen stays.
void KeepReachable(QWidget& window);

// Fixed single or dialog frame: the designed client size, never resizable.
void FixClientSize(QWidget& window, int widthTwips, int heightTwips);

// The open instance of W, if any. Top-level windows own themselves, so this
// asks the application rather than keeping a registry of our own.
template <class W>
W* OpenForm()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<W*>(widget))
            return form;
    }
    return nullptr;
}

// Shows the window, restored if minimised, in front and with the focus. When
// it closes, the focus goes back to the opener if that is still shown; the
// two stay independent otherwise.
void Present(QWidget& window, QWidget* opener);

// The focus back to the window a closed one was opened from, if it is shown.
void ReturnFocus(QWidget* opener);

// Loads W on first use (its constructor runs its load step) and shows it
// modeless with no owner; an open W only comes to the front. The window that
// has the focus now is the one W was opened from.
template <class W>
W* ShowForm()
{
    QWidget* opener = QApplication::activeWindow();
    W* form = OpenForm<W>();
    if (!form) {
        form = new W();  // owns itself: deleted when unloaded
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    Present(*form, opener);
    return form;
}

// Unloading destroys the window; the next show builds it afresh.
void Unload(QWidget& window);

// Destroys every window still open, without asking any of them.
void UnloadAll();

}  // namespace platform
