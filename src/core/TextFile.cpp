#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

// Closes the descriptor however the function holding it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return m_fd; }
    // close()'s own error counts: on some file systems it is the first word of a full disk.
    int release()
    {
        const int error = ::close(m_fd) == 0 ? 0 : errno;
        m_fd = -1;
        return error;
    }

private:
    int m_fd;
};

// Fills `data` from `offset` on, cut to what the file held there. Returns errno, or 0.
int readAllAt(int fd, QByteArray& data, off_t offset)
{
    qsizetype filled = 0;
    int error = 0;
    while (filled < data.size()) {
        const ssize_t got =
            ::pread(fd, &data[filled], size_t(data.size() - filled), offset + filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        filled += got;
    }
    data.truncate(filled);
    return error;
}

// Unbuffered, so that every failure is seen here and none waits for a later flush. Returns
// errno, or 0 once every byte is written.
int writeAllAt(int fd, QByteArrayView data, off_t offset)
{
    while (!data.isEmpty()) {
        const ssize_t written = ::pwrite(fd, data.data(), size_t(data.size()), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        data = data.sliced(written);
        offset += written;
    }
    return 0;
}

int syncFile(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Back to the old length; should even that fail, the error already at hand is the one to tell.
void cutTo(int fd, off_t size)
{
    [[maybe_unused]] const int cut = ::ftruncate(fd, size);
}

// Reads at most `limit` bytes. Opened without blocking, so a FIFO put in the
// file's place cannot hold the program; anything but a regular file reads as
// nothing.
std::optional<QByteArray> readHead(const QString& path, qsizetype limit)
{
    // POSIX open, since QFile cannot open without blocking.
    const Descriptor file(::open(QFile::encodeName(path).constData(),  // NOLINT(*-pro-type-vararg)
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QByteArray data(limit, Qt::Uninitialized);
    readAllAt(file.get(), data, 0);  // what could be read before an error is what there is
    return data;
}

// A new file beside `target`, named at random; -1 with errno set when the folder takes none.
int createBeside(const QByteArray& target, QByteArray& name)
{
    constexpr int Attempts = 8;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // The umask decides a new file's mode, as for any file the user makes.
        const int fd = ::open(name.constData(),  // NOLINT(*-pro-type-vararg)
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

struct Replaced {
    WriteResult result;
    bool created = true;  // false: the folder took no new file, and nothing was written
};

// The new file is written whole and on disk beside the old one before it takes the old one's
// name, so that a full disk, a quota or an I/O error leaves the old file as it was.
Replaced replaceBeside(const QByteArray& target, const QByteArray& data, std::optional<mode_t> mode)
{
    QByteArray temporary;
    Descriptor file(createBeside(target, temporary));
    if (file.get() < 0)
        return {{false, qt_error_string(errno)}, false};
    int error = 0;
    if (mode && ::fchmod(file.get(), *mode) != 0)
        error = errno;
    if (error == 0)
        error = writeAllAt(file.get(), data, 0);
    if (error == 0)
        error = syncFile(file.get());
    if (const int closed = file.release(); error == 0)
        error = closed;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return {{false, qt_error_string(error)}};
    }
    return {};
}

// Room for the new bytes is claimed past the old ones first: a full disk or a quota then
// fails before a single old byte is overwritten, and cutting the claim off again leaves the
// file as it was. The old bytes that the new ones cover are kept, to be put back should the
// device fail even then.
WriteResult rewriteInPlace(const QByteArray& target, const QByteArray& data)
{
    Descriptor file(::open(target.constData(),  // NOLINT(*-pro-type-vararg)
                           O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0)
        return {false, qt_error_string(errno)};
    const off_t oldSize = status.st_size;
    QByteArray covered(data.size(), Qt::Uninitialized);
    int error = readAllAt(file.get(), covered, 0);
    if (error == 0)
        error = writeAllAt(file.get(), data, oldSize);
    if (error == 0)
        error = syncFile(file.get());
    if (error != 0) {
        cutTo(file.get(), oldSize);
        return {false, qt_error_string(error)};
    }
    error = writeAllAt(file.get(), data, 0);
    if (error == 0 && ::ftruncate(file.get(), off_t(data.size())) != 0)
        error = errno;
    if (error == 0)
        error = syncFile(file.get());
    if (error != 0) {
        writeAllAt(file.get(), covered, 0);
        cutTo(file.get(), oldSize);
        return {false, qt_error_string(error)};
    }
    if (const int closed = file.release(); closed != 0)
        return {false, qt_error_string(closed)};
    return {};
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

    // Through a link, the file it points to is the one replaced.
    const QByteArray target =
        QFile::encodeName(existing.exists() ? existing.canonicalFilePath() : path);
    const QByteArray data = joinLines(lines);
    struct stat status {};
    if (::stat(target.constData(), &status) != 0)
        return replaceBeside(target, data, std::nullopt).result;
    const Replaced replaced = replaceBeside(target, data, status.st_mode & 07777);
    // A file the user may write in a folder they may not: rewritten in place,
    // since the replace needs a new file beside it.
    if (!replaced.created)
        return rewriteInPlace(target, data);
    return replaced.result;
}

}  // namespace core
