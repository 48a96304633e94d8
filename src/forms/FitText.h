#pragma once

class QLabel;
class QPushButton;
class QWidget;

// Room for texts that today's fonts set wider or taller than the design
// allowed for: a control grows, and what lies beyond it moves along.
namespace forms {

// Widens a one-line label whose text needs more room than designed, away from
// its aligned edge, but never past its parent's edges.
void widenToText(QLabel& label);

// The pixels a word-wrapped label lacks to show all of its text at its width.
int missingHeight(const QLabel& label);

// The pixels a button lacks to show its caption whole.
int missingWidth(const QPushButton& button);

// Makes the control taller by the pixels given and moves whatever lies below
// it down by as much; the window grows with it.
void growDown(QWidget& control, int pixels);

// Makes the control wider by the pixels given and moves what lies to its right
// in the same row along by as much; the window grows with it.
void growRight(QWidget& control, int pixels);

}  // namespace forms
