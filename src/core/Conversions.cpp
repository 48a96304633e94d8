#include "Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {
namespace {

template <class Integer>
Integer clampTo(double integral)
{
    if (std::isnan(integral))
        return 0;
    constexpr double low = std::numeric_limits<Integer>::min();
    constexpr double high = std::numeric_limits<Integer>::max();
    return static_cast<Integer>(std::clamp(integral, low, high));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the run of digits starting at position.
qsizetype digitsAt(QStringView text, qsizetype position)
{
    qsizetype end = position;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - position;
}

}  // namespace

qint16 roundToInt16(double value)
{
    // std::nearbyint follows the default rounding mode, which is ties-to-even.
    return clampTo<qint16>(std::nearbyint(value));
}

qint32 roundToInt32(double value)
{
    return clampTo<qint32>(std::nearbyint(value));
}

qint16 floorToInt16(double value)
{
    return clampTo<qint16>(std::floor(value));
}

double leadingNumber(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;

    qsizetype end = start;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    const qsizetype integerDigits = digitsAt(text, end);
    end += integerDigits;
    qsizetype fractionDigits = 0;
    if (end < text.size() && text[end] == u'.') {
        fractionDigits = digitsAt(text, end + 1);
        end += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return 0.0;

    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'-' || text[exponent] == u'+'))
            ++exponent;
        if (const qsizetype exponentDigits = digitsAt(text, exponent); exponentDigits > 0)
            end = exponent + exponentDigits;
    }

    bool ok = false;
    const double number = text.sliced(start, end - start).toString().toDouble(&ok);
    // Too big for a double reads as an infinity of its sign, which the
    // integer conversions clamp like any other overflow; too small reads as 0.
    return ok || std::isinf(number) ? number : 0.0;
}

}  // namespace core
