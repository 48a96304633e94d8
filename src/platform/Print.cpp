/*
 * Prints a window by drawing its widgets through a scaled painter. printWindow opens the painter
 * on the default printer and gives renderFitted the printable area in device pixels; the outcome
 * is known only once the painter has ended.
 */
#include "Print.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace platform {

void renderFitted(QWidget& window, QPainter& painter, QRect page)
{
    const QSize size = window.size();
    if (size.isEmpty() || page.isEmpty())
        return;
    // The smaller ratio wins so that both sides fit: a 400 x 300 window on a 2000 x 3000 page
    // gives min(5, 10) = 5.
    const double scale =
        std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
    const double left = page.left() + (page.width() - size.width() * scale) / 2;
    painter.save();
    // Moving before scaling keeps the offset in page units.
    painter.translate(left, page.top());
    painter.scale(scale, scale);
    window.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

PrintOutcome printWindow(QWidget& window)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return PrintOutcome::NoDefaultPrinter;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(window.windowTitle());
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    // The painter starts at the printable area's corner.
    const QSize printable = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    renderFitted(window, painter, QRect(QPoint(), printable));
    const bool finished = painter.end();
    return finished && printer.printerState() != QPrinter::Error ? PrintOutcome::Printed
                                                                 : PrintOutcome::Failed;
}

}  // namespace platform
