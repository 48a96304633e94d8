#pragma once

#include <QString>

namespace platform {

// The file of a module that the program loads at run time (the sound server's
// client, the FLAC reader, printing): in modules/ beside the program, in the
// build tree as where the package installs it.
QString modulePath(const QString& fileName);

}  // namespace platform
