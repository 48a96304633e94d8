/*
 * Builds labels at designed positions and makes room where a text outgrows its design.
 * MissingHeight and MissingWidth only measure, and give zero when the text fits; GrowDown and
 * GrowRight ignore zero, so a measurement can be passed straight on. All of them work on the
 * current pixel geometry, so growth from several calls adds up.
 */
#include "Labels.h"

#include "Forms.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace platform {
namespace {

QList<QWidget*> Siblings(QWidget& control)
{
    // The control must have a parent widget. The list includes the control itself.
    return control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void GrowParent(QWidget& parent, QSize extra)
{
    const QSize size = parent.size() + extra;
    // A window with a fixed size would ignore a plain resize, so the fixed size itself is
    // replaced.
    if (parent.isWindow())
        parent.setFixedSize(size);
    else
        parent.resize(size);
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect twips)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLabel* MakeTextBlock(QWidget* parent, const QString& text, QRect twips)
{
    QLabel* label = MakeLabel(parent, text, twips);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(2);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void WidenToText(QLabel& label)
{
    const int missing = label.sizeHint().width() - label.width();
    if (missing <= 0)
        return;
    QRect area = label.geometry();
    const int parentWidth = label.parentWidget()->width();
    // Only one edge moves: a right-aligned label at left 50 that lacks 20 pixels now starts at 30,
    // its right edge unchanged. QRect's right edge is left + width - 1, hence parentWidth - 1
    // below.
    if (label.alignment() & Qt::AlignRight)
        area.setLeft(std::max(0, area.left() - missing));
    else
        area.setRight(std::min(parentWidth - 1, area.right() + missing));
    label.setGeometry(area);
}

int MissingHeight(const QLabel& label)
{
    return std::max(0, label.heightForWidth(label.width()) - label.height());
}

int MissingWidth(const QPushButton& button)
{
    const QStyle* style = button.style();
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    QString caption = button.text();
    // The ampersand marks the shortcut key and is not drawn, so it must not count towards the
    // width.
    caption.remove(u'&');
    const int needed = button.fontMetrics().horizontalAdvance(caption) + padding;
    return std::max(0, needed - button.width());
}

void GrowDown(QWidget& control, int pixels)
{
    if (pixels <= 0)
        return;
    // Taken before anything moves. A control at y 10 with height 20 has its bottom at 29, so a
    // sibling at 30 moves and one at 29 stays.
    const int bottom = control.geometry().bottom();
    for (QWidget* sibling : Siblings(control)) {
        if (sibling->y() > bottom)
            sibling->move(sibling->x(), sibling->y() + pixels);
    }
    control.resize(control.width(), control.height() + pixels);
    GrowParent(*control.parentWidget(), {0, pixels});
}

void GrowRight(QWidget& control, int pixels)
{
    if (pixels <= 0)
        return;
    const QRect area = control.geometry();
    for (QWidget* sibling : Siblings(control)) {
        const QRect other = sibling->geometry();
        // Sharing a single pixel row is enough to count as the same row.
        const bool sameRow = other.top() <= area.bottom() && other.bottom() >= area.top();
        if (sameRow && other.left() > area.right())
            sibling->move(sibling->x() + pixels, sibling->y());
    }
    control.resize(control.width() + pixels, control.height());
    GrowParent(*control.parentWidget(), {pixels, 0});
}

}  // namespace platform
