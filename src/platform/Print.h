#pragma once

#include <QRect>

class QPainter;
class QWidget;

// Printing a window as it looks on the screen.
namespace platform {

enum class PrintOutcome { Printed, NoDefaultPrinter, Failed };

// Draws the window's client area with its children onto the painter, as
// large as fits the page with its proportions kept, centred across the page
// and at its top. Drawing rather than scaling a screen grab keeps the text
// sharp at the printer's resolution.
void renderFitted(QWidget& window, QPainter& painter, QRect page);

// One page on the default printer, no dialog. Without a default printer
// nothing is printed: Qt would otherwise pick whatever queue it finds first.
PrintOutcome printWindow(QWidget& window);

}  // namespace platform
