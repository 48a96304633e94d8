#include "FitText.h"

#include "DesignedForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace forms {
namespace {

// The least gap a widened text keeps to the window's edge (as wide as the
// designs' own margins, so a text never runs up against the frame), to the
// next control in its row, and a taller row to what lies below it.
constexpr int EdgeMargin = px(120);
constexpr int ControlGap = px(15);
constexpr int RowGap = px(30);

QList<QWidget*> children(QWidget& parent)
{
    return parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QList<QWidget*> siblings(QWidget& control)
{
    QList<QWidget*> others = children(*control.parentWidget());
    others.removeOne(&control);
    return others;
}

bool inRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && a.bottom() >= b.top();
}

void growParent(QWidget& parent, QSize extra)
{
    const QSize size = parent.size() + extra;
    if (parent.isWindow())
        parent.setFixedSize(size);
    else
        parent.resize(size);
}

QString withoutMnemonic(QString caption)
{
    return caption.remove(u'&');
}

// Where the style sets the caption inside the button's frame.
QRect buttonContents(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Where the text box sets its line inside its frame.
QRect lineEditContents(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.state |= QStyle::State_Sunken;
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

bool isOneLineText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->wordWrap() && !label->text().isEmpty();
    return qobject_cast<const QCheckBox*>(&control) != nullptr;
}

}  // namespace

int missingWidth(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QStyle* style = button->style();
        const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        const int needed =
            button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())) + padding;
        return std::max(0, needed - button->width());
    }
    if (isOneLineText(control))
        return std::max(0, control.sizeHint().width() - control.width());
    return 0;
}

int missingHeight(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty())
            return 0;
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        return std::max(0, needed - label->height());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return std::max(0, button->fontMetrics().height() - buttonContents(*button).height());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return std::max(0, edit->fontMetrics().height() - lineEditContents(*edit).height());
    if (qobject_cast<const QCheckBox*>(&control))
        return std::max(0, control.sizeHint().height() - control.height());
    return 0;
}

void widenToText(QWidget& control)
{
    const int missing = missingWidth(control);
    if (missing <= 0)
        return;
    QRect area = control.geometry();
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label != nullptr && label->alignment().testFlag(Qt::AlignRight)) {
        area.setLeft(std::max(0, area.left() - missing));
        control.setGeometry(area);
        return;
    }
    // Free room reaches to the next control in the row, or to the window's edge.
    int limit = control.parentWidget()->width() - EdgeMargin;
    for (const QWidget* sibling : siblings(control)) {
        const QRect other = sibling->geometry();
        if (inRow(other, area) && other.left() > area.right())
            limit = std::min(limit, other.left() - ControlGap);
    }
    const int room = std::max(0, limit - area.right() - 1);
    area.setRight(area.right() + std::min(missing, room));
    control.setGeometry(area);
    growRight(control, missing - room);
}

void growRight(QWidget& control, int pixels)
{
    if (pixels <= 0)
        return;
    const QRect area = control.geometry();
    for (QWidget* sibling : siblings(control)) {
        const QRect other = sibling->geometry();
        if (inRow(other, area) && other.left() > area.right())
            sibling->move(sibling->x() + pixels, sibling->y());
    }
    control.resize(control.width() + pixels, control.height());
    growParent(*control.parentWidget(), {pixels, 0});
}

void fitRows(QWidget& parent)
{
    int above = std::numeric_limits<int>::min();
    for (;;) {
        const QList<QWidget*> controls = children(parent);
        int top = std::numeric_limits<int>::max();
        for (const QWidget* control : controls) {
            if (control->y() > above)
                top = std::min(top, control->y());
        }
        if (top == std::numeric_limits<int>::max())
            return;
        above = top;

        QList<QWidget*> row;
        int missing = 0;
        for (QWidget* control : controls) {
            if (control->y() == top) {
                row << control;
                missing = std::max(missing, missingHeight(*control));
            }
        }
        if (missing == 0)
            continue;
        int bottom = top;
        for (const QWidget* control : row) {
            if (missingHeight(*control) > 0)
                bottom = std::max(bottom, control->geometry().bottom());
        }
        // The row grows into the free room below it first.
        int next = parent.height();
        for (const QWidget* control : controls) {
            if (control->y() > bottom)
                next = std::min(next, control->y());
        }
        const int shift = std::max(0, missing - std::max(0, next - bottom - 1 - RowGap));
        for (QWidget* control : controls) {
            if (control->y() > bottom)
                control->move(control->x(), control->y() + shift);
        }
        for (QWidget* control : row) {
            if (missingHeight(*control) > 0)
                control->resize(control->width(), control->height() + missing);
            else
                control->move(control->x(), control->y() + missing / 2);
        }
        growParent(parent, {0, shift});
    }
}

}  // namespace forms
