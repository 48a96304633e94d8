#pragma once

#include <QColor>
#include <QPalette>

// Colours taken from the desktop's palette, kept readable whatever the theme.
namespace forms {

// Enough contrast for body text (WCAG 2, level AA).
inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours as WCAG 2 defines it: 1 for the same
// colour, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The palette's colour for the role, for text on the window's background.
// Where a theme makes it too faint to read there, it is moved toward the
// window text only as far as reading needs, so it keeps its character.
QColor readableColour(const QPalette& palette, QPalette::ColorRole role);

}  // namespace forms
