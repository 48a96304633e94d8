#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace core {
namespace {

// What stands at the path when it is not a regular file, for the user; empty
// text for a regular file or nothing at all. Links are followed.
QString notAFile(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("It is a named pipe, not a file.");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("It is a device, not a file.");
    return QStringLiteral("It is not a regular file.");
}

// Reads at most `limit` bytes. Opened without blocking, so a FIFO put in the
// file's place cannot hold the program; anything but a regular file reads as
// nothing.
std::optional<QByteArray> readHead(const QString& path, qsizetype limit)
{
    // POSIX open, since QFile cannot open without blocking.
    const int fd = ::open(QFile::encodeName(path).constData(),  // NOLINT(*-pro-type-vararg)
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> head;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        QByteArray data(limit, Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < limit) {
            const ssize_t got = ::read(fd, &data[filled], size_t(limit - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            filled += got;
        }
        data.truncate(filled);
        head = std::move(data);
    }
    ::close(fd);
    return head;
}

}  // namespace

QString localPath(const QString& storedPath)
{
    QString path = storedPath;
    return path.replace(u'\\', u'/');
}

bool isNormalFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString fileLookup(const QString& storedPath)
{
    const QString path = localPath(storedPath);
    return isNormalFile(path) ? QFileInfo(path).fileName() : QString();
}

QStringList splitLines(const QByteArray& data, qsizetype maxLines, qsizetype maxLineBytes)
{
    QStringList lines;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        lines << QString::fromLocal8Bit(data.sliced(start, std::min(end - start, maxLineBytes)));
    };
    for (qsizetype i = 0; i < data.size() && lines.size() < maxLines; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        take(i);
        if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < data.size() && lines.size() < maxLines)
        take(data.size());
    return lines;
}

QByteArray joinLines(const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines)
        data += line.toLocal8Bit() + "\r\n";
    return data;
}

std::optional<QStringList> readTextLines(const QString& path, qsizetype maxLines,
                                         qsizetype maxLineBytes)
{
    const auto head = readHead(path, MaxReadBytes);
    if (!head)
        return std::nullopt;
    return splitLines(*head, maxLines, maxLineBytes);
}

WriteResult replaceTextLines(const QString& path, const QStringList& lines)
{
    // A folder, a pipe or a device in the file's place is no file to replace,
    // and writing into one could block or feed whatever reads it.
    if (const QString other = notAFile(path); !other.isEmpty())
        return {false, other};
    // Permission bits, not access(): as root every file is writable, yet a
    // file the user made read-only is meant to stay as it is.
    const QFileInfo existing(path);
    if (existing.exists() && !(existing.permissions() & QFile::WriteOwner))
        return {false, QStringLiteral("The file is read-only.")};

    QSaveFile file(path);
    // A file the user may write in a folder they may not: rewritten in place,
    // since the atomic replace needs a new file beside it.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    const QByteArray data = joinLines(lines);
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {};
}

}  // namespace core
