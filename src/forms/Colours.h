#pragma once

#include <QColor>
#include <QPalette>

// Colours taken from the desktop's palette, kept readable whatever the theme.
namespace forms {

// Enough contrast for body text (WCAG 2, level AA), and the contrast a
// colour mended for reading gets (level AAA): at the least that is enough,
// thin anti-aliased letters still look faint.
inline constexpr double ReadableContrast = 4.5;
inline constexpr double MendedContrast = 7.0;

// Enough contrast for the edge of a control that the user must find to use it,
// a text box or a check box (WCAG 2.1, non-text contrast).
inline constexpr double EdgeContrast = 3.0;

// The contrast ratio of two colours as WCAG 2 defines it: 1 for the same
// colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The palette's colour for the role, for text on the window's background.
// Where a theme makes it too faint to read there, it is moved toward the
// window text until it reads clearly, and no further, so that it keeps a
// shade of its own.
QColor readableColour(const QPalette& palette, QPalette::ColorRole role);

// The colour for the edge of a text box or check box: the palette's mid tone,
// moved toward the window text until it stands out at EdgeContrast against
// both the window and a text box's ground.
QColor edgeColour(const QPalette& palette);

// The same for the edge of the one that has the keyboard's focus, from the
// palette's highlight.
QColor focusEdgeColour(const QPalette& palette);

// The palette with tooltip colours that belong to it: a theme that leaves
// Qt's light yellow tooltip on a dark desktop gets a dark one, darker than the
// window, in the window's text colour, as the desktop's own tooltips are.
QPalette toolTipPalette(QPalette palette);

// Puts the two mends above into effect for the whole program, through its
// style: edges of text boxes and check boxes in Qt's own style, and every
// tooltip, in the palette of the moment it shows.
void useReadableColours();

}  // namespace forms
