/*
 * Works out window places from screen and frame sizes, and builds a hidden, parentless widget that
 * belongs to the caller and lasts only as long as the returned pointer.
 */
#include "Windows.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

QPoint centredPosition(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    return {int(std::lround(screen.width() / 2.0 - frame.width() / 2.0)),
            int(std::lround(screen.height() / 2.0 - frame.height() / 2.0))};
}

std::unique_ptr<QWidget> mainWindowStandIn(QPoint topLeft)
{
    auto window = std::make_unique<QWidget>();
    window->resize(438, 61);
    window->move(topLeft);
    return window;
}
