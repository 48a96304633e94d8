#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

double channel(float value)
{
    return value <= 0.04045F ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// In whole 8-bit steps, as the screen shows it: a finer shade would read
// differently once drawn.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return a + qRound((b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

constexpr int MixSteps = 64;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableColour(const QPalette& palette, QPalette::ColorRole role)
{
    const QColor wanted = palette.color(role);
    const QColor background = palette.color(QPalette::Window);
    if (contrastRatio(wanted, background) >= ReadableContrast)
        return wanted;
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 1; step < MixSteps; ++step) {
        const QColor colour = mixed(wanted, text, double(step) / MixSteps);
        if (contrastRatio(colour, background) >= MendedContrast)
            return colour;
    }
    return text;
}

}  // namespace forms
