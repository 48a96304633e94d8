#include "SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace platform {
namespace {

// A later start waits this long for the running program: it answers once its window is
// painted, and lets go of the file once it has ended, each within a few seconds even on a
// busy machine.
constexpr int AnswerLimitMs = 10000;
constexpr int RetryMs = 20;
// The running program reads a hand-over at once: the later start sends it as it connects.
constexpr int ReadLimitMs = 1000;
constexpr qint64 MaxMessageBytes = 4096;
constexpr QByteArrayView Done = "done\n";
constexpr qsizetype SocketPathRoom = sizeof(sockaddr_un::sun_path) - 1;

// The socket's path. It names the file by a hash, since a socket's path has room for about
// a hundred bytes only, and the user, in case it lands in the shared temporary folder.
QString socketPath(const QString& canonicalPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString name =
        QStringLiteral("grudgebox-%1-%2").arg(::getuid()).arg(QLatin1StringView(hash.left(32)));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString path = QDir(runtime).filePath(name);
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() &&
        QFile::encodeName(path).size() <= SocketPathRoom)
        return path;
    return QDir(QDir::tempPath()).filePath(name);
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
const sockaddr* generic(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);  // NOLINT(*-reinterpret-cast)
}

// The one line a later start sends: its startup id and activation token.
QByteArray handOverMessage(const LaunchTokens& tokens)
{
    return tokens.startupId + '\t' + tokens.activationToken + '\n';
}

bool handOverOnce(const QString& path, const QByteArray& message, const QDeadlineTimer& deadline)
{
    sockaddr_un address{};
    if (!socketAddress(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool done = ::connect(fd, generic(address), sizeof address) == 0 &&
                      writeAll(fd, message) && readLine(fd, deadline) == Done;
    ::close(fd);
    return done;
}

// One line on standard error, for whoever started the program.
void say(const QString& problem)
{
    const QString line =
        QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), problem);
    std::fputs(qPrintable(line), stderr);
}

QByteArray environmentToken(const char* name)
{
    QByteArray token = qgetenv(name);
    // Both go on one line, with a tab between them.
    token.replace('\n', ' ').replace('\t', ' ');
    return token;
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

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The X server's time now: a property changed on a window of our own comes back with it. On
// a connection of its own, since Qt's thread reads the events of Qt's.
uint32_t serverTime()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    uint32_t time = XCB_CURRENT_TIME;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_window_t window = xcb_generate_id(connection);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, "");
        xcb_flush(connection);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (changed) {
                // xcb hands every event over as the generic type; its kind says which it is.
                // NOLINTNEXTLINE(*-reinterpret-cast)
                time = reinterpret_cast<const xcb_property_notify_event_t*>(event)->time;
            }
            std::free(event);  // NOLINT(*-no-malloc, *-owning-memory)
            if (changed)
                break;
        }
    }
    xcb_disconnect(connection);
    return time;
}

// The launcher's time, from the "_TIME" that ends a startup id. A start from a shell brings
// none; the user has just asked for it, so now stands in, which window managers that refuse
// a request without a time (KDE's) accept.
uint32_t launchTime(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at >= 0)
        return startupId.sliced(at + 5).toUInt();
    return serverTime();
}

// Ends the launcher's startup feedback (the busy pointer, the task bar's spinner) for a launch
// that opened no window of its own: startup notification's "remove" message, cut into the
// 20-byte pieces of client messages to the root window.
void endStartupFeedback(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                        const QByteArray& startupId)
{
    // The message goes with its closing zero byte.
    const QByteArray message = "remove: ID=" + startupId + '\0';
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = window;
    event.type = internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = internAtom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype Piece = sizeof event.data.data8;
    for (qsizetype sent = 0; sent < message.size(); sent += Piece) {
        std::ranges::fill(event.data.data8, 0);
        std::ranges::copy(
            QByteArrayView(message).sliced(sent, std::min(Piece, message.size() - sent)),
            std::begin(event.data.data8));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
        event.type = more;
    }
}

// The window manager decides who gets the focus: _NET_ACTIVE_WINDOW asks it as the
// application (source 1), at the time the user launched, so that a launch counts as the
// user's wish while a window the user turned to since keeps the focus.
void activateX11(QWidget& window, const LaunchTokens& tokens)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        window.activateWindow();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto id = xcb_window_t(window.winId());
    if (!tokens.startupId.isEmpty())
        endStartupFeedback(connection, root, id, tokens.startupId);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = launchTime(tokens.startupId);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
    xcb_flush(connection);
}

}  // namespace

LaunchTokens LaunchTokens::fromEnvironment()
{
    return {environmentToken("DESKTOP_STARTUP_ID"), environmentToken("XDG_ACTIVATION_TOKEN")};
}

SingleInstance::SingleInstance(const QString& canonicalPath, QObject* parent)
    : QObject(parent), m_name(socketPath(canonicalPath))
{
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

bool SingleInstance::tryLock()
{
    if (m_lock < 0) {
        const QByteArray path = QFile::encodeName(m_name + QStringLiteral(".lock"));
        const int flags = O_RDWR | O_CREAT | O_CLOEXEC;
        m_lock = ::open(path.constData(), flags, S_IRUSR | S_IWUSR);  // NOLINT(*-pro-type-vararg)
        if (m_lock < 0) {
            m_error = qt_error_string(errno);
            return false;
        }
    }
    return ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::Claim SingleInstance::claim(const LaunchTokens& tokens)
{
    if (tryLock())
        return Claim::Taken;
    if (m_lock < 0) {
        say(QStringLiteral("cannot tell whether it runs already (%1): %2").arg(m_name, m_error));
        return Claim::Taken;
    }
    const QByteArray message = handOverMessage(tokens);
    const QDeadlineTimer deadline(AnswerLimitMs);
    // The running program may not listen yet, or be ending: then the lock soon is free.
    while (!handOverOnce(m_name, message, deadline)) {
        if (tryLock())
            return Claim::Taken;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(RetryMs);
    }
    return Claim::HandedOver;
}

void SingleInstance::listen(QWidget& window)
{
    if (m_listener >= 0 || m_lock < 0)
        return;
    sockaddr_un address{};
    const QByteArray path = QFile::encodeName(m_name);
    if (!socketAddress(m_name, address))
        return;
    // Holding the lock, this program is the only one that may listen here: a socket left
    // behind by a copy that was killed is stale.
    ::unlink(path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, generic(address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        say(QStringLiteral("a later start cannot reach this one (%1): %2")
                .arg(m_name, qt_error_string(errno)));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_listener = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, main = QPointer(&window)] {
        while (true) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                break;
            answer(connection, main);
            ::close(connection);
        }
    });
}

void SingleInstance::answer(int connection, const QPointer<QWidget>& main)
{
    const QByteArray line = readLine(connection, QDeadlineTimer(ReadLimitMs));
    if (!line.endsWith('\n'))
        return;
    QWidget* window = shownWindow(main);
    // Without a window the program is ending: the later start runs once it lets go of the file.
    if (!window)
        return;
    const QList<QByteArray> tokens = line.chopped(1).split('\t');
    activateWindow(*window, {tokens.value(0), tokens.value(1)});
    writeAll(connection, Done);
}

void activateWindow(QWidget& window, const LaunchTokens& tokens)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (QGuiApplication::platformName() == u"xcb") {
        activateX11(window, tokens);
        return;
    }
    // Qt's Wayland platform hands this token to the compositor with the activation request.
    const QByteArray token =
        tokens.activationToken.isEmpty() ? tokens.startupId : tokens.activationToken;
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    window.raise();
    window.activateWindow();
}

}  // namespace platform
