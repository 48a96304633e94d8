#pragma once

#include <QList>

class QWidget;

// A designed window states its rows and columns beside its twips; fitWindow() keeps that
// statement when the desktop's fonts set the texts wider or taller than designed, as Qt's
// layouts would: controls grow to their texts, what follows them moves along, the window
// grows with them, and margins and the gaps between controls hold. Where every text fits,
// every control keeps its designed place.
namespace forms {

// How a row stands across its window when the window is wider than the row: set from the
// leading edge, centred, set against the trailing edge, or reaching across the window, its
// stretching control widening with it.
enum class Align { Leading, Centre, Trailing, Span };

struct Row {
    Align align = Align::Leading;
    QList<QWidget*> controls;    // from the leading edge on, each at its designed place
    QWidget* stretch = nullptr;  // of a spanning row
};

// Controls of different rows whose aligned edges stay in line: the trailing edge of a
// caption set against its box (a right-aligned label), the leading edge of anything else.
using Column = QList<QWidget*>;

// The window's design: its rows from the top, its columns. Controls in no row (pictures)
// keep their place.
struct Design {
    QList<Row> rows;
    QList<Column> columns = {};
};

// Lays the window's controls out by its design for the fonts they have, grows the window
// to hold them with the designs' margin all round, and mirrors it all in a language that
// reads from the right. Call it once, when every control is at its designed place and has
// its text and font.
void fitWindow(QWidget& window, const Design& design);

// The pixels a control lacks to show its text whole across: a one-line label, a check box
// or a button. Other controls lack none.
int missingWidth(const QWidget& control);

// The pixels a control lacks to show its text whole from top to bottom: a label (a wrapped
// one at its width), a check box, a button or a text box.
int missingHeight(const QWidget& control);

}  // namespace forms
