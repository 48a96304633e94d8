#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Labels at designed twips, and room for texts that today's fonts set wider
// or taller than the design allowed for.
namespace platform {

// A label that never takes the focus, at designed twips.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect twips);

// A block of text wrapped at the label's width, inside a thin single-line
// border.
QLabel* MakeTextBlock(QWidget* parent, const QString& text, QRect twips);

// Widens a one-line label whose text needs more room than designed, away from
// its aligned edge, but never past its parent's edges.
void WidenToText(QLabel& label);

// The pixels a word-wrapped label lacks to show all of its text at its width.
int MissingHeight(const QLabel& label);

// The pixels a button lacks to show its caption whole.
int MissingWidth(const QPushButton& button);

// Makes the control taller by the pixels given and moves whatever lies below
// it down by as much; the window grows with it.
void GrowDown(QWidget& control, int pixels);

// Makes the control wider by the pixels given and moves what lies to its right
// in the same row along by as much; the window grows with it.
void GrowRight(QWidget& control, int pixels);

}  // namespace platform
