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
#include <cstdlib>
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

void resizeParent(QWidget& parent, QSize size)
{
    if (parent.isWindow())
        parent.setFixedSize(size);
    else
        parent.resize(size);
}

// The parent's controls in rows: those that overlap from top to bottom, directly or through
// another, share one.
QList<QList<QWidget*>> rowsOf(QWidget& parent)
{
    QList<QList<QWidget*>> rows;
    for (QWidget* control : children(parent)) {
        QList<QWidget*> row{control};
        for (qsizetype at = rows.size() - 1; at >= 0; --at) {
            const bool joins = std::any_of(rows[at].cbegin(), rows[at].cend(), [&](QWidget* other) {
                return inRow(other->geometry(), control->geometry());
            });
            if (joins)
                row += rows.takeAt(at);
        }
        rows << row;
    }
    return rows;
}

QRect extentOf(const QList<QWidget*>& row)
{
    QRect extent;
    for (const QWidget* control : row)
        extent |= control->geometry();
    return extent;
}

void moveAlong(const QList<QWidget*>& row, int pixels)
{
    for (QWidget* control : row)
        control->move(control->x() + pixels, control->y());
}

// Gaps of a row to the window's left and right edges.
struct Gaps {
    int left;
    int right;
};

Gaps gapsOf(const QList<QWidget*>& row, int width)
{
    const QRect extent = extentOf(row);
    return {extent.left(), width - extent.right() - 1};
}

enum class Alignment { Left, Centred, Right, Spanning };

// How a row stands in its parent. A lone control from margin to margin spans it. A lone
// text is aligned as its text is, and a check box's text follows its box. Otherwise a row that
// stands as far from either edge is centred, and one nearer the right edge is right-aligned.
Alignment alignmentOf(const QList<QWidget*>& row, Gaps gaps)
{
    constexpr int Slack = 2;
    if (row.size() == 1) {
        if (gaps.left <= EdgeMargin && gaps.right <= EdgeMargin)
            return Alignment::Spanning;
        if (const auto* label = qobject_cast<const QLabel*>(row.front());
            label != nullptr && !label->text().isEmpty()) {
            if (label->alignment().testFlag(Qt::AlignRight))
                return Alignment::Right;
            return label->alignment().testFlag(Qt::AlignHCenter) ? Alignment::Centred
                                                                 : Alignment::Left;
        }
        if (qobject_cast<const QCheckBox*>(row.front()))
            return Alignment::Left;
    }
    if (std::abs(gaps.left - gaps.right) <= Slack)
        return Alignment::Centred;
    return gaps.right < gaps.left - Slack ? Alignment::Right : Alignment::Left;
}

// A parent grown wider keeps each row as designed: a right-aligned row moves along, a
// centred one by half as far, and a lone control from margin to margin widens with it. The
// rows of the controls placed already stay as they are.
void growParent(QWidget& parent, QSize extra, const QList<QWidget*>& placed = {})
{
    if (extra.width() > 0) {
        for (const QList<QWidget*>& row : rowsOf(parent)) {
            const bool done = std::any_of(row.cbegin(), row.cend(), [&](QWidget* control) {
                return placed.contains(control);
            });
            if (done)
                continue;
            switch (alignmentOf(row, gapsOf(row, parent.width()))) {
                case Alignment::Left:
                    break;
                case Alignment::Centred:
                    moveAlong(row, extra.width() / 2);
                    break;
                case Alignment::Right:
                    moveAlong(row, extra.width());
                    break;
                case Alignment::Spanning:
                    row.front()->resize(row.front()->width() + extra.width(),
                                        row.front()->height());
                    break;
            }
        }
    }
    resizeParent(parent, parent.size() + extra);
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

// A picture keeps its designed place; the margin is for texts and what the user handles.
bool keepsMargin(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return !button->text().isEmpty();
    return true;
}

// The extent of a row's controls that keep a margin; empty if none does.
QRect marginExtentOf(const QList<QWidget*>& row)
{
    QRect extent;
    for (const QWidget* control : row) {
        if (keepsMargin(*control))
            extent |= control->geometry();
    }
    return extent;
}

bool isOneLineText(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->wordWrap() && !label->text().isEmpty();
    return qobject_cast<const QCheckBox*>(&control) != nullptr;
}

QList<QWidget*> rowOf(QWidget& control)
{
    for (const QList<QWidget*>& row : rowsOf(*control.parentWidget())) {
        if (row.contains(&control))
            return row;
    }
    return {&control};
}

Alignment alignmentOf(const QList<QWidget*>& row)
{
    return alignmentOf(row, gapsOf(row, row.front()->parentWidget()->width()));
}

bool isRightAlignedCaption(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->alignment().testFlag(Qt::AlignRight);
}

// A control in a row set against the right edge widens to the left: what lies before it in
// the row moves along, as far as the margin allows; what that lacks, the window grows by.
void widenLeftwards(QWidget& control, int pixels)
{
    const QList<QWidget*> row = rowOf(control);
    const int take = std::min(pixels, std::max(0, extentOf(row).left() - EdgeMargin));
    for (QWidget* other : row) {
        if (other != &control && other->x() < control.x())
            other->move(other->x() - take, other->y());
    }
    control.setGeometry(control.geometry().adjusted(-take, 0, 0, 0));
    growRight(control, pixels - take);
}

// A caption set against its box grows to the right: the column of boxes beside it moves
// along, in every row, with all that lies beyond it; the captions that end where it ends,
// and the wider boxes that reach across that edge, grow with it, so that the columns'
// edges stay in line. The window grows by as much.
void pushColumn(QWidget& caption, int pixels)
{
    if (pixels <= 0)
        return;
    const int edge = caption.geometry().right();
    QList<QWidget*> placed{&caption};
    for (QWidget* sibling : siblings(caption)) {
        const QRect other = sibling->geometry();
        if (other.left() > edge)
            sibling->move(other.x() + pixels, other.y());
        else if (other.right() >= edge)
            sibling->resize(other.width() + pixels, other.height());
        else
            continue;
        placed << sibling;
    }
    caption.resize(caption.width() + pixels, caption.height());
    growParent(*caption.parentWidget(), {pixels, 0}, placed);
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
    if (!isRightAlignedCaption(control) && alignmentOf(rowOf(control)) == Alignment::Right) {
        widenLeftwards(control, missing);
        return;
    }
    QRect area = control.geometry();
    if (isRightAlignedCaption(control)) {
        // Leftwards as far as the margin or the control before it in the row; what that
        // lacks moves the text's own edge, and the rest of the row, to the right.
        int limit = EdgeMargin;
        for (const QWidget* sibling : siblings(control)) {
            const QRect other = sibling->geometry();
            if (inRow(other, area) && other.right() < area.left())
                limit = std::max(limit, other.right() + 1 + ControlGap);
        }
        const int room = std::max(0, area.left() - limit);
        area.setLeft(area.left() - std::min(missing, room));
        control.setGeometry(area);
        pushColumn(control, missing - room);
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
    growParent(*control.parentWidget(), {pixels, 0}, {&control});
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

void keepMargins(QWidget& window)
{
    const QList<QList<QWidget*>> rows = rowsOf(window);
    QRect extent;
    for (const QList<QWidget*>& row : rows)
        extent |= marginExtentOf(row);
    if (extent.isEmpty())
        return;

    const int top = std::max(0, EdgeMargin - extent.top());
    const int bottom = std::max(0, EdgeMargin - (window.height() - extent.bottom() - 1));
    for (QWidget* control : children(window))
        control->move(control->x(), control->y() + top);

    const int left = std::max(0, EdgeMargin - extent.left());
    const int right = std::max(0, EdgeMargin - (window.width() - extent.right() - 1));
    const int wider = left + right;
    for (const QList<QWidget*>& row : rows) {
        const QRect kept = marginExtentOf(row);
        if (kept.isEmpty())
            continue;
        const int leftShift = std::max(0, EdgeMargin - kept.left());
        const int rightGap = window.width() - kept.right() - 1;
        switch (alignmentOf(row, gapsOf(row, window.width()))) {
            case Alignment::Left:
                moveAlong(row, leftShift);
                break;
            case Alignment::Centred:
                moveAlong(row, std::max(leftShift, wider / 2));
                break;
            case Alignment::Right:
                moveAlong(row, wider + rightGap - std::max(rightGap, EdgeMargin));
                break;
            case Alignment::Spanning: {
                QWidget& control = *row.front();
                control.setGeometry(
                    control.x() + leftShift, control.y(),
                    control.width() + wider - leftShift + rightGap - std::max(rightGap, EdgeMargin),
                    control.height());
                break;
            }
        }
    }
    resizeParent(window, window.size() + QSize(wider, top + bottom));
}

}  // namespace forms
