#pragma once

#include <QString>

namespace platform {

// Stored paths use a backslash as the separator; this joins and converts them
// for the local file system.
QString LocalPath(const QString& storedPath);

// A normal file exists at the local path: directories and hidden files count
// as missing.
bool IsNormalFile(const QString& localPath);

// The bare file name (no directory) when a normal file exists at the path,
// else empty text. Directories and hidden files count as missing.
QString FileLookup(const QString& storedPath);

}  // namespace platform
