#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The numeric conversions the program's stored texts rely on. They are
// locale-independent on purpose: a settings file written under one locale must
// read the same under any other.
namespace core {

inline constexpr qint16 True = -1;
inline constexpr qint16 False = 0;

// Nearest integer, ties to the even neighbour; values beyond the 16-bit range
// are clamped to the nearest bound so that stored files keep their form.
qint16 roundToInt16(double value);

// The same for 32-bit numbers.
qint32 roundToInt32(double value);

// Largest integer not greater than the value, clamped like roundToInt16.
qint16 floorToInt16(double value);

// The number at the start of the text (blanks before it are skipped); 0 when
// the text does not start with one. A number beyond the range of a double is
// an infinity of its sign.
double leadingNumber(QStringView text);

}  // namespace core
