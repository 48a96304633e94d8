#include "Layout.h"

#include "DesignedForm.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

namespace forms {
namespace {

// The designs' margin between a window's edge and its texts and buttons. Two controls side
// by side keep as much between them, or their designed gap where that is less (a caption
// and its box).
constexpr int Margin = px(120);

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

// A caption set against its box: it grows from its trailing edge, toward the leading one.
bool isTrailingAligned(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && label->alignment().testFlag(Qt::AlignRight);
}

// Where a control lies across, from the edge its row is read from; `end` is exclusive.
struct Span {
    int start;
    int width;
    [[nodiscard]] int end() const { return start + width; }
};

// Lays a row out across at its controls' widths for their texts: each control at its
// designed place, or as far beyond it as the margin or the gap to the one before it needs, or
// its column. A row set against the trailing edge is read from that edge. The spans come in
// the order the row is read.
class Across {
public:
    explicit Across(int designedWidth) : m_designedWidth(designedWidth) {}

    [[nodiscard]] QList<Span> place(const Row& row,
                                    const QHash<const QWidget*, int>& columnEdges) const
    {
        const bool fromTrailing = row.align == Align::Trailing;
        QList<Span> spans;
        int end = 0;
        int designedEnd = 0;
        for (const QWidget* control : readingOrder(row)) {
            const Span designed = designedSpan(*control, fromTrailing);
            const int width = designed.width + missingWidth(*control);
            const int least =
                end + (spans.isEmpty() ? Margin : std::min(designed.start - designedEnd, Margin));
            const int column = columnEdges.value(control, 0);
            Span span{std::max({designed.start, least, column}), width};
            if (!fromTrailing && isTrailingAligned(*control))
                span.start = std::max({designed.end(), least + width, column}) - width;
            spans << span;
            end = span.end();
            designedEnd = designed.end();
        }
        return spans;
    }

    // The window's width that the row needs: the margin beyond it, or the designed room
    // beyond a row that reaches across, or on either side of a centred one.
    [[nodiscard]] int neededWidth(const Row& row, const QList<Span>& spans) const
    {
        switch (row.align) {
            case Align::Leading:
            case Align::Trailing:
                return spans.back().end() + Margin;
            case Align::Centre:
                return spans.back().end() - spans.front().start + 2 * Margin;
            case Align::Span:
                return spans.back().end() + std::max(trailingRoom(row), Margin);
        }
        return 0;
    }

    // Sets the row's controls across the window's final width, as the row stands in it.
    void settle(const Row& row, QList<Span> spans, int width) const
    {
        const QList<QWidget*> controls = readingOrder(row);
        int shift = 0;
        if (row.align == Align::Centre)
            shift = (width - (spans.back().end() - spans.front().start)) / 2 - spans.front().start;
        for (qsizetype at = 0; at < spans.size(); ++at) {
            Span& span = spans[at];
            span.start += shift;
            if (row.align == Align::Span && controls[at] == row.stretch) {
                const int extra = width - neededWidth(row, spans);
                span.width += extra;
                shift += extra;
            }
            if (row.align == Align::Trailing)
                span.start = width - span.end();
            QWidget* control = controls[at];
            control->setGeometry(span.start, control->y(), span.width, control->height());
        }
    }

    // The edge by which a control stands in its column.
    static int alignedEdge(const QWidget& control, Span span)
    {
        return isTrailingAligned(control) ? span.end() : span.start;
    }

private:
    static QList<QWidget*> readingOrder(const Row& row)
    {
        QList<QWidget*> controls = row.controls;
        if (row.align == Align::Trailing)
            std::reverse(controls.begin(), controls.end());
        return controls;
    }

    [[nodiscard]] Span designedSpan(const QWidget& control, bool fromTrailing) const
    {
        const int start =
            fromTrailing ? m_designedWidth - control.x() - control.width() : control.x();
        return {start, control.width()};
    }

    [[nodiscard]] int trailingRoom(const Row& row) const
    {
        const QWidget& last = *row.controls.back();
        return m_designedWidth - last.x() - last.width();
    }

    int m_designedWidth;
};

// Lays every row out across, moving the controls of a column along until their edges are in
// line, and returns the window's width.
int fitAcross(QWidget& window, const Design& design)
{
    QHash<const QWidget*, int> columnEdges;
    const Across across(window.width());
    QList<QList<Span>> placed;
    for (bool moved = true; moved;) {
        placed.clear();
        QHash<const QWidget*, int> edges;
        for (const Row& row : design.rows) {
            placed << across.place(row, columnEdges);
            for (qsizetype at = 0; at < row.controls.size(); ++at)
                edges.insert(row.controls[at],
                             Across::alignedEdge(*row.controls[at], placed.back()[at]));
        }
        moved = false;
        for (const Column& column : design.columns) {
            int edge = 0;
            for (const QWidget* control : column)
                edge = std::max(edge, edges.value(control));
            for (const QWidget* control : column) {
                if (columnEdges.value(control) < edge) {
                    columnEdges.insert(control, edge);
                    moved = true;
                }
            }
        }
    }
    int width = window.width();
    for (qsizetype at = 0; at < design.rows.size(); ++at)
        width = std::max(width, across.neededWidth(design.rows[at], placed[at]));
    for (qsizetype at = 0; at < design.rows.size(); ++at)
        across.settle(design.rows[at], placed[at], width);
    return width;
}

// Gives every row, from the top, the height its texts need: the controls that lack height
// grow by what the neediest lacks, the rest move down by half of it to stay centred on them.
// A row lies as far below the one above as designed, or less down to the margin where that
// one grew; the first keeps the margin from the window's top, and the pictures move with it.
// Returns the window's height, with the margin below the last row.
int fitDown(QWidget& window, const Design& design)
{
    int end = 0;
    int designedEnd = 0;
    int firstShift = -1;
    for (const Row& row : design.rows) {
        int designedTop = window.height();
        int designedBottom = 0;
        QList<int> missing;
        for (const QWidget* control : row.controls) {
            designedTop = std::min(designedTop, control->y());
            designedBottom = std::max(designedBottom, control->geometry().bottom() + 1);
            missing << missingHeight(*control);
        }
        const int grow = *std::max_element(missing.cbegin(), missing.cend());
        const int gap = firstShift < 0 ? Margin : std::min(designedTop - designedEnd, Margin);
        const int shift = std::max(designedTop, end + gap) - designedTop;
        if (firstShift < 0)
            firstShift = shift;
        for (qsizetype at = 0; at < row.controls.size(); ++at) {
            QWidget* control = row.controls[at];
            if (missing[at] > 0)
                control->setGeometry(control->geometry().adjusted(0, shift, 0, shift + grow));
            else
                control->move(control->x(), control->y() + shift + grow / 2);
        }
        end = designedBottom + shift + grow;
        designedEnd = designedBottom;
    }
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool inRow =
            std::any_of(design.rows.cbegin(), design.rows.cend(),
                        [&](const Row& row) { return row.controls.contains(control); });
        if (!inRow)
            control->move(control->x(), control->y() + firstShift);
    }
    return std::max(window.height(), end + Margin);
}

}  // namespace

void fitWindow(QWidget& window, const Design& design)
{
    const int width = fitAcross(window, design);
    window.setFixedWidth(width);
    window.setFixedHeight(fitDown(window, design));
    mirrorForReading(window);
}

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

}  // namespace forms
