#include "FitText.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace forms {
namespace {

QList<QWidget*> siblings(QWidget& control)
{
    return control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void growParent(QWidget& parent, QSize extra)
{
    const QSize size = parent.size() + extra;
    if (parent.isWindow())
        parent.setFixedSize(size);
    else
        parent.resize(size);
}

}  // namespace

void widenToText(QLabel& label)
{
    const int missing = label.sizeHint().width() - label.width();
    if (missing <= 0)
        return;
    QRect area = label.geometry();
    const int parentWidth = label.parentWidget()->width();
    if (label.alignment().testFlag(Qt::AlignRight))
        area.setLeft(std::max(0, area.left() - missing));
    else
        area.setRight(std::min(parentWidth - 1, area.right() + missing));
    label.setGeometry(area);
}

int missingHeight(const QLabel& label)
{
    return std::max(0, label.heightForWidth(label.width()) - label.height());
}

int missingWidth(const QPushButton& button)
{
    const QStyle* style = button.style();
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    QString caption = button.text();
    caption.remove(u'&');
    const int needed = button.fontMetrics().horizontalAdvance(caption) + padding;
    return std::max(0, needed - button.width());
}

void growDown(QWidget& control, int pixels)
{
    if (pixels <= 0)
        return;
    const int bottom = control.geometry().bottom();
    for (QWidget* sibling : siblings(control)) {
        if (sibling->y() > bottom)
            sibling->move(sibling->x(), sibling->y() + pixels);
    }
    control.resize(control.width(), control.height() + pixels);
    growParent(*control.parentWidget(), {0, pixels});
}

void growRight(QWidget& control, int pixels)
{
    if (pixels <= 0)
        return;
    const QRect area = control.geometry();
    for (QWidget* sibling : siblings(control)) {
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= area.bottom() && other.bottom() >= area.top();
        if (sameRow && other.left() > area.right())
            sibling->move(sibling->x() + pixels, sibling->y());
    }
    control.resize(control.width() + pixels, control.height());
    growParent(*control.parentWidget(), {pixels, 0});
}

}  // namespace forms
