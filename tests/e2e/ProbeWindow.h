#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

// A window of known size, colour and layout that the harness's own tests drive in place of the
// program. Usage: gbx-probe-window TITLE FRAME_X FRAME_Y
// It reports what a person did on standard output and in its exit code.
namespace probe {

constexpr QSize windowSize{320, 200};
constexpr QRgb background = 0xffc03030;
constexpr QRect editRect{20, 20, 280, 30};  // has the focus; Return reports its text
constexpr QRect buttonRect{20, 120, 100, 40};
constexpr QPoint backgroundPoint{310, 100};  // a point no widget covers

constexpr int typedExit = 0;    // prints "typed:<text>"
constexpr int clickedExit = 2;  // prints "clicked"
constexpr int escapeExit = 3;   // prints "escape"

}  // namespace probe
