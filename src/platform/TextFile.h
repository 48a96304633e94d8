#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Lines end at CR LF, at a lone CR or at a lone LF; the terminator is not part
// of the line, and a last line without one ends at the end of the data.
QStringList SplitLines(const QByteArray& data);

// Every line, each ended by CR LF.
QByteArray JoinLines(const QStringList& lines);

// The lines of the file, or nothing when it cannot be read.
std::optional<QStringList> ReadTextLines(const QString& path);

struct WriteResult {
    bool ok = true;
    QString error;  // why it failed, for the user
};

// Replaces the whole file in one step: a reader (or a crash) sees either the
// old file or the new one, never a torn mix. A file the user marked read-only
// is left alone.
WriteResult ReplaceTextLines(const QString& path, const QStringList& lines);

}  // namespace platform
