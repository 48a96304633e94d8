#pragma once

#include <QRect>
#include <QString>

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
// Lives in the print module, with Qt's printing library.
PrintOutcome printWindow(QWidget& window);

// The same through the print module, loaded at the first print, so that start-up does not
// load and link Qt's printing library. A module that cannot be loaded is said on standard
// error, and the print failed. An empty module names the program's own.
PrintOutcome printWindowThroughModule(QWidget& window, const QString& module = {});

}  // namespace platform

// The print module's one entry point: printWindow.
extern "C" {
using GbxPrintWindow = platform::PrintOutcome (*)(QWidget* window);
inline constexpr const char* GbxPrintWindowSymbol = "gbx_print_window";
}
