#pragma once

class QPushButton;
class QWidget;

// Room for texts that the desktop's font sets wider or taller than the design
// allowed for (GNOME's theme, a larger font): a control grows, what lies
// beyond it moves along, and the window grows with them. Designed sizes stay
// wherever the text fits them.
namespace forms {

// The pixels a control lacks to show its text whole across: a one-line label,
// a check box or a button. Other controls lack none.
int missingWidth(const QWidget& control);

// The pixels a control lacks to show its text whole from top to bottom: a
// label (a wrapped one at its width), a check box, a button or a text box.
int missingHeight(const QWidget& control);

// Widens a one-line label, check box or button whose text needs more room than
// designed, away from its aligned edge, into the free room beside it. What
// the free room lacks, the parent grows by, and what lies to the control's
// right in its row moves along. In a row set against the right edge the
// control widens to the left, and what lies before it moves along.
void widenToText(QWidget& control);

// Makes the control wider by the pixels given and moves what lies to its right
// in the same row along by as much; the window grows with it. The window's other
// rows keep their alignment: a right-aligned row moves along, a centred one by
// half as far, and a lone control that spans the window widens with it.
void growRight(QWidget& control, int pixels);

// Gives every row of the parent's controls, from the top, the height its
// texts need: the controls that lack height grow by what the neediest lacks,
// the rest of the row moves down by half of it to stay centred on them, and
// what lies below moves down as far as the free room there falls short; the
// window grows with them.
void fitRows(QWidget& parent);

// Gives every text, button and box of the window at least the designs' margin from the
// window's edges (pictures keep their place): a row that reaches too far to the left moves
// right, and the window grows where the room falls short, keeping each row's alignment.
void keepMargins(QWidget& window);

}  // namespace forms
