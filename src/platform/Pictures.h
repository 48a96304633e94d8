#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// A 32 x 32 picture built into the program, with its 64 x 64 variant for
// high-density screens.
QIcon Picture(const QString& name);

}  // namespace platform
