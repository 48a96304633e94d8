#include "Colours.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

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

bool isDark(const QColor& colour)
{
    return colour.lightnessF() < 0.5;
}

// Qt's own style draws these edges in a shade of the window colour itself, about 1.2:1 on
// a dark window and 2:1 on a light one, and a focused one in a darkened highlight. They are
// drawn again here, in the same place, in the edge colours. Other styles draw their own
// edges and are left alone. Tooltips, in every style, take the colours that belong to the
// program's palette.
class ReadableStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    // A tooltip is built afresh each time it shows, after any change of the desktop's palette.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->windowType() == Qt::ToolTip)
            widget->setPalette(toolTipPalette(QApplication::palette()));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!isFusion() || (element != PE_FrameLineEdit && element != PE_IndicatorCheckBox))
            return;
        const bool focused = option->state.testFlag(State_HasFocus);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setPen(focused ? focusEdgeColour(option->palette) : edgeColour(option->palette));
        painter->setBrush(Qt::NoBrush);
        const QRect edge = option->rect.adjusted(0, 0, -1, -1);
        if (element == PE_FrameLineEdit)
            painter->drawRoundedRect(edge, 2, 2);
        else
            painter->drawRect(edge);
        painter->restore();
    }

private:
    [[nodiscard]] bool isFusion() const
    {
        return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    }
};

QColor mendedToward(const QColor& wanted, const QColor& target, double least,
                    const std::function<double(const QColor&)>& contrastOf)
{
    if (contrastOf(wanted) >= least)
        return wanted;
    for (int step = 1; step < MixSteps; ++step) {
        const QColor colour = mixed(wanted, target, double(step) / MixSteps);
        if (contrastOf(colour) >= least)
            return colour;
    }
    return target;
}

// The colour, moved toward the window text until it stands out as an edge against both
// the window and a text box's ground.
QColor standingOut(const QPalette& palette, const QColor& wanted)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor ground = palette.color(QPalette::Base);
    return mendedToward(
        wanted, palette.color(QPalette::WindowText), EdgeContrast, [&](const QColor& colour) {
            return std::min(contrastRatio(colour, window), contrastRatio(colour, ground));
        });
}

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
    return mendedToward(wanted, palette.color(QPalette::WindowText), MendedContrast,
                        [&](const QColor& colour) { return contrastRatio(colour, background); });
}

QColor edgeColour(const QPalette& palette)
{
    return standingOut(palette, palette.color(QPalette::Mid));
}

QColor focusEdgeColour(const QPalette& palette)
{
    return standingOut(palette, palette.color(QPalette::Highlight));
}

QPalette toolTipPalette(QPalette palette)
{
    const QColor window = palette.color(QPalette::Window);
    if (!isDark(window) || isDark(palette.color(QPalette::ToolTipBase)))
        return palette;
    palette.setColor(QPalette::ToolTipBase, window.darker(150));
    palette.setColor(QPalette::ToolTipText, palette.color(QPalette::WindowText));
    return palette;
}

void useReadableColours()
{
    if (!dynamic_cast<ReadableStyle*>(QApplication::style()))
        QApplication::setStyle(new ReadableStyle(QApplication::style()->name()));
}

}  // namespace forms
