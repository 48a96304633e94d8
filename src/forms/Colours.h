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

// The contrast ratio of two colours as WCAG 2 defines it: 1 for the same
// colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The palette's colour for the role, for text on the window's background.
// Where a theme makes it too faint to read there, it is moved toward the
// window text until it reads clearly, and no further, so that it keeps a
// shade of its own.
QColor readableColour(const QPalette& palette, QPalette::ColorRole role);

}  // namespace forms
