#pragma once

#include <QtGlobal>

// The save driver counts its saves from 1 up to this and then starts again at 1, so a count
// always fits the settings file's 16-bit field.
inline constexpr qint16 LastCount = 30000;
