#include "WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLatin1StringView>
#include <QWidget>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

namespace platform {
namespace {

constexpr int ExitNoDisplay = 1;

// What Qt's X11 platform says, in its own category, just before it gives up.
constexpr QLatin1StringView XcbCategory{"qt.qpa.xcb"};
constexpr QLatin1StringView NoConnection{"could not connect to display "};

void exitOnNoConnection(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category != nullptr && XcbCategory == context.category &&
        message.startsWith(NoConnection)) {
        const QString line =
            QStringLiteral("%1: cannot connect to the display %2\n")
                .arg(QCoreApplication::applicationName(), message.sliced(NoConnection.size()));
        std::fputs(qPrintable(line), stderr);
        // Inside the application object's constructor: nothing is open yet and nothing is to
        // be saved, and destructors must not run on the half-built object.
        std::_Exit(ExitNoDisplay);
    }
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    // Qt gives up on its platform this way when the warning above was logged
    // away (QT_LOGGING_RULES): still an ended program, not a crash.
    if (type == QtFatalMsg)
        std::_Exit(ExitNoDisplay);
}

// Qt aborts when no platform opens, so a compositor that is gone must be
// caught here. A bare name lies in XDG_RUNTIME_DIR, where Wayland clients look.
QString checkWaylandDisplay()
{
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool answers = false;
    if (path.size() < qsizetype(sizeof(address.sun_path))) {
        std::ranges::copy(path, std::begin(address.sun_path));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The socket API takes every address family through the one generic type.
        const auto* generic =
            reinterpret_cast<const sockaddr*>(&address);  // NOLINT(*-reinterpret-cast)
        answers = socket >= 0 && ::connect(socket, generic, sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
    }
    if (!answers)
        return QStringLiteral("cannot connect to the Wayland display %1")
            .arg(QString::fromLocal8Bit(name));
    return {};
}

QByteArray environmentToken(const char* name)
{
    QByteArray token = qgetenv(name);
    // Both go on one line, with a tab between them.
    token.replace('\n', ' ').replace('\t', ' ');
    return token;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The launcher's time, from the "_TIME" that ends a startup id; none from a shell, which
// passes no id on, nor from a launcher that knew no time and wrote "_TIME0".
std::optional<uint32_t> launchTime(const QByteArray& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const uint32_t time = startupId.sliced(at + 5).toUInt(&ok);
    return ok && time != XCB_CURRENT_TIME ? std::optional(time) : std::nullopt;
}

// Ends the launcher's startup feedback (the busy pointer, the task bar's spinner) for a launch
// that opened no window of its own: startup notification's "remove" message, cut into the
// 20-byte pieces of client messages to the root window.
void endStartupFeedback(xcb_connection_t* connection, xcb_window_t window,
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
        xcb_send_event(connection, 0, rootOf(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
        event.type = more;
    }
}

// The window manager decides who gets the focus: _NET_ACTIVE_WINDOW asks it as the
// application (source 1), at the time the user launched, so that a launch counts as the
// user's wish while a window the user turned to since keeps the focus.
void requestActivation(xcb_connection_t* connection, xcb_window_t window, uint32_t time)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = internAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;
    event.data.data32[1] = time;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));  // NOLINT(*-reinterpret-cast)
    xcb_flush(connection);
}

// A launch without a time is the user's request of just now, so the X server's time now
// stands in: window managers that refuse a request without a time (KDE's) accept it. A
// property appended to on the window comes back, through Qt's own connection, with that
// time; the request goes out then.
class ActivationAtServerTime final : public QObject, public QAbstractNativeEventFilter {
public:
    ActivationAtServerTime(QWidget& window, xcb_connection_t* connection)
        : QObject(&window),
          m_connection(connection),
          m_window(xcb_window_t(window.winId())),
          m_property(internAtom(connection, "_GRUDGEBOX_ACTIVATION"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, m_window, m_property, XCB_ATOM_STRING,
                            8, 0, "");
        xcb_flush(connection);
    }
    ~ActivationAtServerTime() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(ActivationAtServerTime)

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (m_done || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        // xcb hands every event over as the generic type; its kind says which it is.
        // NOLINTNEXTLINE(*-reinterpret-cast)
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (changed->window != m_window || changed->atom != m_property)
            return false;
        m_done = true;
        requestActivation(m_connection, m_window, changed->time);
        deleteLater();
        return false;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_property;
    bool m_done = false;
};

void activateX11(QWidget& window, const LaunchTokens& tokens)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        window.activateWindow();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    if (!tokens.startupId.isEmpty())
        endStartupFeedback(connection, id, tokens.startupId);
    if (const auto time = launchTime(tokens.startupId))
        requestActivation(connection, id, *time);
    else
        new ActivationAtServerTime(window, connection);  // ends itself; the window owns it
}

}  // namespace

LaunchTokens LaunchTokens::fromEnvironment()
{
    return {environmentToken("DESKTOP_STARTUP_ID"), environmentToken("XDG_ACTIVATION_TOKEN")};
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

QString prepareWindowSystem(const QByteArray& platformOption, const QByteArray& displayOption)
{
    const QByteArray chosen =
        platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption;
    if (!chosen.isEmpty() && !chosen.startsWith("xcb"))
        return {};  // the user picked a platform; Qt reports its own troubles
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption;
    const bool x11 = !display.isEmpty();
    if (chosen.isEmpty() && wayland && !x11)
        return checkWaylandDisplay();  // windows still open, at the compositor's place
    if (chosen.isEmpty() && wayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (display.isEmpty())
        return QStringLiteral("no display to open windows on (DISPLAY is not set)");
    return {};
}

DisplayCheck::DisplayCheck() : m_previous(qInstallMessageHandler(exitOnNoConnection)) {}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(m_previous);
}

}  // namespace platform
