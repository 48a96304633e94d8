#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr qint64 MaxMessageBytes = 4096;
constexpr QByteArrayView DoneLine = "done\n";
constexpr qsizetype SocketPathRoom = sizeof(sockaddr_un::sun_path) - 1;
constexpr std::string_view LockSuffix = ".lock";

// The name of socket and lock: the file by a hash, since a socket's path has room for about a
// hundred bytes only.
QString baseName(const QString& canonicalPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("grudgebox-%1-%2").arg(::getuid()).arg(QLatin1StringView(hash.left(32)));
}

// Why `path` is no folder of this user's that others cannot write into (with `forbidden` the
// permission bits others must not have), or nothing. Checked on the entry itself: a link is
// not followed but refused.
std::optional<QString> untrusted(const QString& path, mode_t forbidden)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return qt_error_string(errno);
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("it is a link");
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("it is not a folder");
    if (status.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if ((status.st_mode & forbidden) != 0)
        return QStringLiteral("others have access to it (mode %1)")
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return std::nullopt;
}

bool fits(const QString& folder, const QString& name)
{
    return QFile::encodeName(QDir(folder).filePath(name)).size() + qsizetype(LockSuffix.size()) <=
           SocketPathRoom;
}

// The runtime folder when it is one of this user's that no one else may write and this
// process may (a read-only one leaves two starts nowhere to meet).
bool usableRuntimeFolder(const QString& folder, const QString& name)
{
    return QDir::isAbsolutePath(folder) && !untrusted(folder, S_IWGRP | S_IWOTH) &&
           ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 && fits(folder, name);
}

QString userName()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
}

// The folder for lock and socket, or why there is none. The fallback is a folder of the
// user's own in the temporary folder, where Qt puts the runtime location too: made for the
// user alone, and refused when someone else made it first or made it a link.
std::pair<QString, QString> lockFolder(const QString& name)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (usableRuntimeFolder(runtime, name))
        return {runtime, {}};
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("runtime-") + userName());
    const QByteArray encoded = QFile::encodeName(own);
    if (::mkdir(encoded.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {{}, QStringLiteral("%1: %2").arg(own, qt_error_string(errno))};
    if (const auto problem = untrusted(own, S_IRWXG | S_IRWXO))
        return {{}, QStringLiteral("%1: %2").arg(own, *problem)};
    if (::access(encoded.constData(), W_OK | X_OK) != 0)
        return {{}, QStringLiteral("%1: %2").arg(own, qt_error_string(errno))};
    if (!fits(own, name))
        return {{}, QStringLiteral("%1: the path is too long for a socket").arg(own)};
    return {own, {}};
}

bool writeAll(int fd, QByteArrayView data)
{
    while (!data.isEmpty()) {
        const ssize_t written = ::send(fd, data.data(), size_t(data.size()), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data = data.sliced(written);
    }
    return true;
}

// Whether the other end of a connected socket is a process of this user's.
bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// One line from the other end, or what came before it closed or the time ran out.
QByteArray readLine(int fd, const QDeadlineTimer& deadline)
{
    QByteArray line;
    std::array<char, 64> buffer{};
    while (!line.contains('\n') && line.size() < MaxMessageBytes) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        line.append(buffer.data(), got);
    }
    return line;
}

// The socket's address; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (encoded.size() > SocketPathRoom)
        return false;
    std::ranges::copy(encoded, std::begin(address.sun_path));
    return true;
}

// The socket API takes every address family through the one generic type.
const sockaddr* asSocketAddress(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);  // NOLINT(*-reinterpret-cast)
}

// The one line a later start sends: its startup id and activation token.
QByteArray handOverMessage(const LaunchTokens& tokens)
{
    return tokens.startupId + '\t' + tokens.activationToken + '\n';
}

enum class HandOver {
    Done,      // the running program brought its window forward
    NoAnswer,  // no one listens yet, or no answer in time
    Stranger,  // another user's process listens on the socket
};

HandOver handOverOnce(const QString& path, const QByteArray& message,
                      const QDeadlineTimer& deadline)
{
    sockaddr_un address{};
    if (!socketAddress(path, address))
        return HandOver::NoAnswer;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return HandOver::NoAnswer;
    HandOver result = HandOver::NoAnswer;
    if (::connect(fd, asSocketAddress(address), sizeof address) == 0) {
        if (!peerIsThisUser(fd))
            result = HandOver::Stranger;
        else if (writeAll(fd, message) && readLine(fd, deadline) == DoneLine)
            result = HandOver::Done;
    }
    ::close(fd);
    return result;
}

// One line on standard error, for whoever started the program.
void say(const QString& problem)
{
    const QString line =
        QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), problem);
    std::fputs(qPrintable(line), stderr);
}

// The window to bring forward: the main one, or once that is closed whichever of the
// program's windows is still open.
QWidget* shownWindow(QWidget* main)
{
    if (main && main->isVisible())
        return main;
    const auto windows = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(
        windows, [](const QWidget* window) { return window->isVisible() && window->isWindow(); });
    return shown == windows.end() ? nullptr : *shown;
}

// A later start on the socket: its line is gathered as it arrives, so that a start that
// connects and says nothing holds nothing up; it is let go after `limit`.
class Caller final : public QObject {
public:
    using Answer = std::function<void(int connection, const QByteArray& line)>;

    Caller(int connection, std::chrono::milliseconds limit, Answer answer, QObject* parent)
        : QObject(parent),
          m_connection(connection),
          m_answer(std::move(answer)),
          m_notifier(new QSocketNotifier(connection, QSocketNotifier::Read, this))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(limit, this, &Caller::end);
    }
    ~Caller() override
    {
        m_notifier->setEnabled(false);
        ::close(m_connection);
    }
    Q_DISABLE_COPY_MOVE(Caller)

private:
    void read()
    {
        std::array<char, 256> buffer{};
        while (!m_line.contains('\n') && m_line.size() < MaxMessageBytes) {
            const ssize_t got = ::read(m_connection, buffer.data(), buffer.size());
            if (got > 0) {
                m_line.append(buffer.data(), got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;  // the rest is on its way
            break;       // closed, or failed
        }
        if (const qsizetype end = m_line.indexOf('\n'); end >= 0)
            m_answer(m_connection, m_line.first(end));
        this->end();
    }

    void end()
    {
        m_notifier->setEnabled(false);
        deleteLater();
    }

    int m_connection;
    Answer m_answer;
    QSocketNotifier* m_notifier;
    QByteArray m_line;
};

}  // namespace

SingleInstance::SingleInstance(const QString& canonicalPath, HandOverWaits waits, QObject* parent)
    : QObject(parent), m_waits(waits)
{
    const QString name = baseName(canonicalPath);
    auto [folder, problem] = lockFolder(name);
    if (folder.isEmpty())
        m_error = QStringLiteral("no private folder for the lock: ") + problem;
    else
        m_name = QDir(folder).filePath(name);
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        ::unlink(QFile::encodeName(m_name).constData());
        ::close(m_listener);
    }
    // The lock file stays: removing it could let two later starts lock two different files.
    if (m_lock >= 0)
        ::close(m_lock);
}

// The lock file, made by this user in the private folder: never through a link, and one that
// is not a plain file of this user's is not used.
bool SingleInstance::openLock()
{
    if (m_name.isEmpty())
        return false;
    const QString path = m_name + QLatin1StringView(LockSuffix);
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    // NOLINTNEXTLINE(*-pro-type-vararg)
    m_lock = ::open(QFile::encodeName(path).constData(), flags, S_IRUSR | S_IWUSR);
    if (m_lock < 0) {
        m_error = QStringLiteral("%1: %2").arg(
            path, errno == ELOOP ? QStringLiteral("it is a link") : qt_error_string(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(m_lock, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        m_error = QStringLiteral("%1: not a file of this user's").arg(path);
        ::close(m_lock);
        m_lock = -1;
        return false;
    }
    return true;
}

SingleInstance::Claim SingleInstance::claim(const LaunchTokens& tokens)
{
    if (!openLock())
        return Claim::Unguarded;
    const auto tryLock = [this] {
        m_locked = ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
        return m_locked;
    };
    if (tryLock())
        return Claim::Taken;
    const QByteArray message = handOverMessage(tokens);
    const QDeadlineTimer deadline(m_waits.answer);
    // The running program may not listen yet, or be ending: then the lock soon is free.
    while (true) {
        switch (handOverOnce(m_name, message, deadline)) {
            case HandOver::Done:
                return Claim::HandedOver;
            case HandOver::Stranger:
                m_error = QStringLiteral("%1: answered by another user").arg(m_name);
                return Claim::Unguarded;
            case HandOver::NoAnswer:
                break;
        }
        if (tryLock())
            return Claim::Taken;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(ulong(m_waits.retry.count()));
    }
}

void SingleInstance::listen(QWidget& window)
{
    if (m_listener >= 0 || !m_locked)
        return;
    m_window = &window;
    sockaddr_un address{};
    const QByteArray path = QFile::encodeName(m_name);
    if (!socketAddress(m_name, address))
        return;
    // Holding the lock, this program is the only one that may listen here: a socket left
    // behind by a copy that was killed is stale.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, asSocketAddress(address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        m_error = QStringLiteral("a later start cannot reach this one (%1): %2")
                      .arg(m_name, qt_error_string(errno));
        say(m_error);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_listener = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        while (true) {
            const int connection =
                ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0)
                break;
            if (!peerIsThisUser(connection)) {
                ::close(connection);
                continue;
            }
            new Caller(
                connection, m_waits.read,
                [this](int caller, const QByteArray& line) { answer(caller, line); }, this);
        }
    });
}

void SingleInstance::answer(int connection, const QByteArray& line)
{
    QWidget* window = shownWindow(m_window);
    // Without a window the program is ending: the later start runs once it lets go of the file.
    if (!window)
        return;
    const QList<QByteArray> tokens = line.split('\t');
    activateWindow(*window, {tokens.value(0), tokens.value(1)});
    writeAll(connection, DoneLine);
}

}  // namespace platform
