#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Windows built to a designed layout in twips. Twips are 1/1440 inch: 15 to a
// logical pixel at the usual 96 dpi, so every designed size maps onto whole
// pixels and stays sharp at any scale factor.
namespace forms {

inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}
constexpr QRect px(QRect twips)
{
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

// A window's edges are those of its outer frame on the screen.
float windowTop(const QWidget& window);
float windowLeft(const QWidget& window);
void setWindowTop(QWidget& window, float twips);
void setWindowLeft(QWidget& window, float twips);

// Centres the outer frame on the window's screen: the top from the heights
// first, then the left from the widths, each rounded on its own.
void centreWindow(QWidget& window);

// Moves a window whose caption bar lies on no screen (say, a monitor that is
// gone) onto the nearest one; a window that is only partly off-screen stays.
void keepReachable(QWidget& window);

// Fixed single or dialog frame: the designed client size, never resizable.
void fixClientSize(QWidget& window, int widthTwips, int heightTwips);

// Window flags of a fixed dialog frame without control box: no close button,
// no system menu, no minimise or maximise, not in the taskbar. Assistive
// technology sees the window as a dialog.
void makeFixedToolWindow(QWidget& window);

// A label at designed twips; like every QLabel, it never takes the focus.
QLabel* makeLabel(QWidget* parent, const QString& text, QRect twips);

// A block of text wrapped at the label's width, inside a thin single-line
// border.
QLabel* makeTextBlock(QWidget* parent, const QString& text, QRect twips);

// A push button that Enter, Space, its access key or a click presses.
QPushButton* makeButton(QWidget* parent, const QString& caption, QRect twips);

// Designed point sizes are those of a design whose default font was 8.25 pt:
// the font of that size in proportion to the desktop's default font.
QFont designedFont(const QFont& desktopFont, qreal designedPointSize);

// In a right-to-left language the designed places read from the right, as
// the desktop mirrors its own windows: each control of the parent moves to the
// mirror image of its place. Texts align and wrap by the layout direction
// themselves, and pictures are not turned round. Call it once, after the
// controls have their final places in the design's left-to-right terms.
void mirrorForReading(QWidget& parent);

// A 32 x 32 picture built into the program, with its 64 x 64 variant for
// high-density screens.
QIcon picture(const QString& name);

}  // namespace forms
