#pragma once

#include <QString>

namespace platform {

// Stored paths use a backslash as the separator; this joins and converts them
// for the local file system.
QString LocalPath(const QString& storedPath);

// The bare file name (no directory) when a normal file exists at the path,
// else empty text. Directories and hidden files count as missing.
QString FileLookup(const QString& storedPath);

}  // namespace platform
