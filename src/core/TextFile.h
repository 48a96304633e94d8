#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace core {

// Stored paths use a backslash as the separator; this joins and converts them
// for the local file system.
QString localPath(const QString& storedPath);

// A normal file exists at the local path: directories and hidden files count
// as missing.
bool isNormalFile(const QString& path);

// The bare file name (no directory) when a normal file exists at the path,
// else empty text. Directories and hidden files count as missing.
QString fileLookup(const QString& storedPath);

// Lines end at CR LF, at a lone CR or at a lone LF; the terminator is not part
// of the line, and a last line without one ends at the end of the data. At most
// maxLines lines, each cut to its first maxLineBytes bytes.
QStringList splitLines(const QByteArray& data,
                       qsizetype maxLines = std::numeric_limits<qsizetype>::max(),
                       qsizetype maxLineBytes = std::numeric_limits<qsizetype>::max());

// Every line, each ended by CR LF.
QByteArray joinLines(const QStringList& lines);

// No read takes more than this from the start of a file, however big it is.
inline constexpr qsizetype MaxReadBytes = qsizetype{64} * 1024;

// The first lines of the file, as splitLines cuts them, from at most its first
// MaxReadBytes; nothing when it cannot be read or is no regular file (a
// folder, a pipe or a device counts as missing, and never blocks the read).
std::optional<QStringList> readTextLines(const QString& path, qsizetype maxLines,
                                         qsizetype maxLineBytes);

struct WriteResult {
    bool ok = true;
    QString error;  // why it failed, for the user
};

// Replaces the whole file in one step: a reader (or a crash) sees either the
// old file or the new one, never a torn mix; in a folder that takes no new
// file, the file is rewritten in place instead. A file the user marked
// read-only, and a folder, pipe or device standing in its place, are left
// alone.
WriteResult replaceTextLines(const QString& path, const QStringList& lines);

}  // namespace core
