// What the end-to-end tests know of the program's design: its window captions and the main
// window's geometry, in pixels at the private display's 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace gbx::e2e {

inline const QString MainTitle = QStringLiteral("Grudgebox Jr.");
inline const QString ConfigTitle = QStringLiteral("Grudgebox Jr. Configuration");
inline const QString AboutTitle = QStringLiteral("About Grudgebox Jr.");
inline const QString LicenseTitle = QStringLiteral("Grudgebox License Agreement");
inline const QString FormTitle = QStringLiteral("Quillmarsh Labs");

// The settings file keeps positions in twips.
constexpr int TwipsPerPixel = 15;

// Ten sound buttons in a row along the bottom of the main window's client area.
constexpr int ButtonPitch = 44;  // from one button's left edge to the next
constexpr int ButtonSize = 41;
constexpr int ButtonRowHeight = 42;  // below the menu bar

// The private display gbx-services starts.
constexpr QRect Screen(0, 0, 1280, 1024);

// Whether a window's frame, the window manager's decorations included, sits in the middle of
// the screen, within `tolerance` pixels on each axis.
inline bool isCentredOnScreen(QRect frame, QRect screen = Screen, int tolerance = 2)
{
    const QPointF offset = QRectF(frame).center() - QRectF(screen).center();
    return qAbs(offset.x()) <= tolerance && qAbs(offset.y()) <= tolerance;
}

// A frame's place and centre, for the message of a failed centring check.
inline QString describeFrame(QRect frame)
{
    const QPointF centre = QRectF(frame).center();
    return QStringLiteral("frame %1,%2 %3x%4: centre %5,%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(centre.x(), 0, 'f', 1)
        .arg(centre.y(), 0, 'f', 1);
}

}  // namespace gbx::e2e
