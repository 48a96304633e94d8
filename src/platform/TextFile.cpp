/*
 * Reads a text file into lines and writes lines back by replacing the file whole, converting
 * through the local 8-bit encoding both ways; line endings of any style come back as CRLF.
 */
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

// Accepts CR, LF and CRLF, even mixed: "a\r\n\rb" gives "a", "" and "b".
QStringList SplitLines(const QByteArray& data)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines << QString::fromLocal8Bit(data.sliced(start, i - start));
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last ending counts as a line, so "a" and "a\n" both give one line and
    // empty data gives none.
    if (start < data.size())
        lines << QString::fromLocal8Bit(data.sliced(start));
    return lines;
}

QByteArray JoinLines(const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines)
        data += line.toLocal8Bit() + "\r\n";
    return data;
}

std::optional<QStringList> ReadTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitLines(file.readAll());
}

WriteResult ReplaceTextLines(const QString& path, const QStringList& lines)
{
    // Permission bits, not access(): as root every file is writable, yet a
    // file the user made read-only is meant to stay as it is.
    const QFileInfo existing(path);
    // A missing file passes, to be created below.
    if (existing.exists() && existing.isFile() && !(existing.permissions() & QFile::WriteOwner))
        return {false, QStringLiteral("The file is read-only.")};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    const QByteArray data = JoinLines(lines);
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    // Until this succeeds, the writing went to a temporary file and the old content stands.
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

}  // namespace platform
