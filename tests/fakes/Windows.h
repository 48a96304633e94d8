#pragma once

#include <QPoint>

#include <memory>

class QWidget;

// Where a window's outer frame stands when centred on its screen: each half
// rounded to the nearer pixel.
QPoint centredPosition(const QWidget& window);

// A plain window of the main window's size (438 x 61 pixels) at the given
// frame position, standing in for the main window where a test needs only its
// edges.
std::unique_ptr<QWidget> mainWindowStandIn(QPoint topLeft);
