/*
 * Drives and inspects an X display by running command-line tools (xdotool, xprop, xwininfo,
 * wmctrl, import and convert) in one stored environment and parsing the text they print. Nothing
 * about the windows is cached, so each question starts tools anew and a window may change or
 * vanish between two calls. Waiting is done by polling against a deadline, with one look before
 * the deadline is first tested. Results are optionals, booleans or -1 for failure. m_error is
 * shared by all calls and a later one may overwrite it, so it has to be read straight after the
 * failure.
 */
#include "XDisplay.h"

#include "Design.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMargins>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

namespace gbx::e2e {

namespace {

// xdotool matches titles with case-insensitive POSIX extended regular expressions.
QString extendedRegexLiteral(const QString& text)
{
    // The backslash is itself in the set, and each character is looked at once, so an escape that
    // was just added is not escaped again: "Save (1)?" becomes "Save \(1\)\?".
    static const QString special = QStringLiteral(".[]{}()\\*+?^$|");
    QString escaped;
    for (const QChar c : text) {
        if (special.contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

std::optional<WindowId> parseWindowId(const QByteArray& text)
{
    bool ok = false;
    // Base 0 takes the notation from the text: xdotool prints ids in decimal, xprop and xwininfo
    // in hex, so "26" and "0x1a" give the same id. Empty text fails the conversion and gives
    // nullopt.
    const WindowId id = text.trimmed().toULongLong(&ok, 0);
    return ok ? std::optional(id) : std::nullopt;
}

// A numeric "Label: value" line of xwininfo.
std::optional<int> xwininfoField(const QByteArray& text, const QString& label)
{
    // The label must be the first thing on its line after blanks, and nothing may follow the
    // number. The minus sign is allowed because a window can lie partly left of or above the
    // screen.
    const QRegularExpression pattern(
        QStringLiteral(R"(^\s*%1:\s*(-?\d+)\s*$)").arg(QRegularExpression::escape(label)),
        QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromUtf8(text));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// A "Label: 0x1234 ..." window line of xwininfo -tree.
std::optional<WindowId> xwininfoWindow(const QByteArray& text, const QString& label)
{
    // The label goes into the pattern unescaped, so it must hold no regex metacharacters. The rest
    // of the line, such as the window's name, is ignored.
    const QRegularExpression pattern(QStringLiteral(R"(^\s*%1:\s*(0x[0-9a-fA-F]+))").arg(label),
                                     QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromUtf8(text));
    return match.hasMatch() ? parseWindowId(match.captured(1).toLatin1()) : std::nullopt;
}

// The defaults matter: topLevelWindows() falls back on a default WindowInfo when parsing fails,
// and viewable = false then leaves that window out.
struct WindowInfo {
    QRect inner;  // inside the X border, in screen coordinates
    int border = 0;
    bool viewable = false;
};

std::optional<WindowInfo> parseXwininfo(const QByteArray& text)
{
    const auto x = xwininfoField(text, QStringLiteral("Absolute upper-left X"));
    const auto y = xwininfoField(text, QStringLiteral("Absolute upper-left Y"));
    const auto width = xwininfoField(text, QStringLiteral("Width"));
    const auto height = xwininfoField(text, QStringLiteral("Height"));
    const auto border = xwininfoField(text, QStringLiteral("Border width"));
    // A window at 0,0 is valid, so a missing number cannot be replaced by zero; one absent field
    // makes the whole output count as not understood.
    if (!x || !y || !width || !height || !border)
        return std::nullopt;
    return WindowInfo{QRect(*x, *y, *width, *height), *border,
                      text.contains("Map State: IsViewable")};
}

}  // namespace

XDisplay::XDisplay(const QProcessEnvironment& environment) : m_environment(environment) {}

std::optional<QByteArray> XDisplay::run(const QString& program, const QStringList& arguments,
                                        Milliseconds timeout)
{
    // Passing m_error here is what lets callers return a bare failure after a tool fails; they
    // write their own text only when the tool ran but its output or the outcome was not as
    // expected.
    return runTool(program, arguments, m_environment, timeout, &m_error);
}

bool XDisplay::xdotool(const QStringList& arguments, Milliseconds timeout)
{
    return run(QStringLiteral("xdotool"), arguments, timeout).has_value();
}

std::optional<QList<WindowId>> XDisplay::windowsTitled(const QString& title,
                                                       std::optional<qint64> pid)
{
    // The anchors exclude titles that merely contain the text, but the match ignores case: a
    // search for "Settings" also finds "settings". The loop below therefore compares each title
    // again, exactly.
    const QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"),
                                u'^' + extendedRegexLiteral(title) + u'$'};
    // xdotool search exits with a failure status when nothing matches. Only the output is used
    // here, so that case gives an empty list, while nullopt means that the search itself could not
    // be done. waitForWindow() depends on the difference: it retries on the first and gives up on
    // the second.
    const auto found = runProcess(QStringLiteral("xdotool"), arguments, m_environment, 5s, m_error);
    if (!found)
        return std::nullopt;
    QList<WindowId> windows;
    // The newline that ends the output leaves an empty last piece, which parseWindowId() rejects.
    for (const QByteArray& line : found->output.split('\n')) {
        const auto id = parseWindowId(line);
        // A window may vanish between the search and these checks; then it does not count.
        if (id && windowTitle(*id) == title && (!pid || belongsTo(*id, *pid)))
            windows.append(*id);
    }
    return windows;
}

int XDisplay::countWindowsTitled(const QString& title, std::optional<qint64> pid)
{
    const auto windows = windowsTitled(title, pid);
    // -1 keeps a failed search apart from 0, so a check that no window is left does not pass
    // because xdotool failed.
    return windows ? int(windows->size()) : -1;
}

std::optional<WindowId> XDisplay::waitForWindow(const QString& title, std::optional<qint64> pid,
                                                Milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const auto windows = windowsTitled(title, pid);
        if (!windows)
            return std::nullopt;
        // With several matches the first in xdotool's order is returned; a caller that needs
        // exactly one has to use countWindowsTitled().
        if (!windows->isEmpty())
            return windows->first();
        if (deadline.hasExpired()) {
            // describeWindows() runs tools that may write m_error themselves. The right-hand side
            // is evaluated before the assignment, so this message is the one that remains.
            m_error = QStringLiteral("no visible window titled \"%1\" within %2 ms; %3")
                          .arg(title)
                          .arg(timeout.count())
                          .arg(describeWindows());
            return std::nullopt;
        }
        QThread::msleep(50);
    }
}

// Gives text for an error message in either case: if the list cannot be had, it says so and adds
// the reason instead of failing.
QString XDisplay::describeWindows()
{
    const auto windows = topLevelWindows();
    if (!windows)
        return QStringLiteral("the shown windows are unknown: ") + m_error;
    QStringList titles;
    for (const TopLevelWindow& window : *windows)
        titles.append(u'"' + window.title + u'"');
    return QStringLiteral("shown windows: ") +
           (titles.isEmpty() ? QStringLiteral("none") : titles.join(", "));
}

std::optional<QString> XDisplay::windowTitle(WindowId window)
{
    const auto name =
        run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)});
    if (!name)
        return std::nullopt;
    // Only the one newline that xdotool adds is removed. Trimming would also take blanks that
    // belong to the title and break the exact comparison in windowsTitled(): "Chat \n" must become
    // "Chat ".
    QByteArray text = *name;
    if (text.endsWith('\n'))
        text.chop(1);
    return QString::fromUtf8(text);
}

bool XDisplay::belongsTo(WindowId window, qint64 pid)
{
    const auto property =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_PID")});
    // xprop prints "_NET_WM_PID(CARDINAL) = 1234". Including "= " in the suffix compares the whole
    // number, so pid 234 does not match 1234. A window without the property belongs to no pid.
    return property && property->trimmed().endsWith("= " + QByteArray::number(pid));
}

std::optional<WindowId> XDisplay::activeWindow()
{
    const auto output = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return output ? parseWindowId(*output) : std::nullopt;
}

bool XDisplay::waitUntilActive(WindowId window, Milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (true) {
        // No window may have the focus for a moment while it passes on.
        const auto active = activeWindow();
        // An empty optional never equals a window id, so a failed query counts as "not yet" and is
        // retried, unlike in waitForWindow(), where it ends the wait.
        if (active == window)
            return true;
        if (deadline.hasExpired()) {
            // If the last query found no active window, the old m_error says why; it is read into
            // the new text before being replaced.
            m_error = QStringLiteral("window %1 did not get the focus within %2 ms; %3")
                          .arg(window)
                          .arg(timeout.count())
                          .arg(active ? QStringLiteral("%1 has it").arg(*active) : m_error);
            return false;
        }
        QThread::msleep(20);
    }
}

bool XDisplay::activate(WindowId window)
{
    // With --sync xdotool returns only after the window has become active, so keys sent next reach
    // it and not the window that had the focus before.
    return xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

// Keys go through the XTEST extension to the focused window: key events sent to a window
// directly are marked as synthetic, and toolkits may ignore those.
bool XDisplay::key(const QString& keys)
{
    // Blanks separate keys pressed one after another, plus signs join a combination: "ctrl+a
    // Delete" becomes two arguments. --clearmodifiers lifts modifiers that are held down, which
    // would otherwise alter the keys.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} +
                   keys.split(u' ', Qt::SkipEmptyParts));
}

bool XDisplay::key(WindowId window, const QString& keys)
{
    // If activation fails, no key is sent, since it would land in whichever window has the focus.
    return activate(window) && key(keys);
}

bool XDisplay::type(const QString& text)
{
    // xdotool pauses 20 ms per character, so the time limit has to grow with the text: 100
    // characters get 5 s + 2 s = 7 s. A fixed limit would cut long texts off midway.
    const auto perKey = Milliseconds(20) * std::max<qsizetype>(text.size(), 1);
    // The "--" ends the options, so text that starts with a dash is typed and not parsed.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                    QStringLiteral("--"), text},
                   5s + perKey);
}

// xdotool's own --sync waits forever when the pointer is already there.
bool XDisplay::mouseMove(QPoint screenPosition)
{
    if (!xdotool({QStringLiteral("mousemove"), QString::number(screenPosition.x()),
                  QString::number(screenPosition.y())}))
        return false;
    const QDeadlineTimer deadline(5s);
    while (true) {
        const auto position = pointerPosition();
        // Success needs the exact position. X keeps the pointer on the screen, so a target outside
        // it is never reached and ends in the timeout below. A failed query ends the wait at once,
        // with the error pointerPosition() left.
        if (!position || *position == screenPosition)
            return position.has_value();
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("the pointer stayed at %1,%2 instead of moving to %3,%4")
                          .arg(position->x())
                          .arg(position->y())
                          .arg(screenPosition.x())
                          .arg(screenPosition.y());
            return false;
        }
        QThread::msleep(10);
    }
}

std::optional<QPoint> XDisplay::pointerPosition()
{
    const auto output = run(QStringLiteral("xdotool"),
                            {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    if (!output)
        return std::nullopt;
    // The output has one assignment per line, X and Y first. \s+ spans the line break between
    // them, and the multiline $ lets further lines follow: "X=10", "Y=20", "SCREEN=0" gives 10,20.
    static const QRegularExpression pattern(QStringLiteral(R"(^X=(\d+)\s+Y=(\d+)$)"),
                                            QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromLatin1(*output));
    if (!match.hasMatch()) {
        m_error = QStringLiteral("unexpected xdotool getmouselocation output: ") +
                  QString::fromLatin1(*output);
        return std::nullopt;
    }
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

bool XDisplay::click(int button)
{
    return xdotool({QStringLiteral("click"), QString::number(button)});
}

bool XDisplay::clickAt(QPoint screenPosition, int button)
{
    // The click goes wherever the pointer is, so it is sent only after mouseMove() has seen the
    // pointer arrive.
    return mouseMove(screenPosition) && click(button);
}

std::optional<QRect> XDisplay::geometry(WindowId window)
{
    const auto output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!output)
        return std::nullopt;
    const auto info = parseXwininfo(*output);
    // Set only when the output could not be parsed; a failure to run xwininfo has returned above
    // with its own message.
    if (!info)
        m_error = QStringLiteral("unexpected xwininfo output: ") + QString::fromUtf8(*output);
    return info ? std::optional(info->inner) : std::nullopt;
}

// The window manager reparents a client into its frame window; the frame is the ancestor
// whose parent is the root window. Without a window manager that is the window itself.
std::optional<WindowId> XDisplay::topLevelAncestor(WindowId window)
{
    // Climbs one parent per round. For client 0x30 inside frame 0x20 whose parent is the root, the
    // first round moves to 0x20 and the second returns it. The bound of 16 keeps the loop finite
    // even if the tree changes while it is being climbed.
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree =
            run(QStringLiteral("xwininfo"),
                {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window)});
        if (!tree)
            return std::nullopt;
        const auto root = xwininfoWindow(*tree, QStringLiteral("Root window id"));
        const auto parent = xwininfoWindow(*tree, QStringLiteral("Parent window id"));
        if (!root || !parent) {
            m_error =
                QStringLiteral("unexpected xwininfo -tree output: ") + QString::fromUtf8(*tree);
            return std::nullopt;
        }
        if (*parent == *root)
            return window;
        window = *parent;
    }
    m_error = QStringLiteral("window nesting deeper than expected");
    return std::nullopt;
}

// The outer rectangle of an X window, its border included.
std::optional<QRect> XDisplay::outerGeometry(WindowId window)
{
    // For example, an inner rectangle at 102,52 of 400x300 with a border of 2 gives 100,50 and
    // 404x304.
    const auto output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto info = output ? parseXwininfo(*output) : std::nullopt;
    if (!info) {
        if (output)
            m_error = QStringLiteral("unexpected xwininfo output: ") + QString::fromUtf8(*output);
        return std::nullopt;
    }
    // xwininfo's absolute position is inside the X border; the frame's corner is outside it.
    return info->inner.marginsAdded(
        QMargins(info->border, info->border, info->border, info->border));
}

// What the window manager declares as its frame around the client; mutter's X frame window is
// larger than that by borders that show nothing. A window manager that declares nothing has
// the frame window it reparented the client into.
std::optional<QRect> XDisplay::frameGeometry(WindowId window)
{
    const auto extents = property(window, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (!extents)
        return std::nullopt;
    // property() returns an empty list when the window has no such property, which leads to the
    // frame window below; nullopt above means that xprop failed.
    if (extents->size() == 4) {
        const auto client = geometry(window);
        if (!client)
            return std::nullopt;
        // The property lists left, right, top, bottom, but QMargins takes left, top, right,
        // bottom, hence the indexes 0, 2, 1, 3. Extents 5, 6, 30, 7 around a client at 100,200 of
        // 400x300 give a frame at 95,170 of 411x337.
        return client->marginsAdded(QMargins(extents->at(0).toInt(), extents->at(2).toInt(),
                                             extents->at(1).toInt(), extents->at(3).toInt()));
    }
    const auto frame = topLevelAncestor(window);
    return frame ? outerGeometry(*frame) : std::nullopt;
}

bool XDisplay::moveFrame(WindowId window, QPoint topLeft)
{
    // wmctrl takes gravity,x,y,width,height: gravity 0 is the window's own, and -1 leaves that
    // dimension unchanged.
    const QString geometry = QStringLiteral("0,%1,%2,-1,-1").arg(topLeft.x()).arg(topLeft.y());
    if (!run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"),
                                        QString::number(window), QStringLiteral("-e"), geometry}))
        return false;
    // wmctrl only asks the window manager to move the window and does not wait for it, so the
    // result is polled. The corner compared is that of the frame, not of the client inside it.
    const QDeadlineTimer deadline(5s);
    while (true) {
        const auto frame = frameGeometry(window);
        if (!frame || frame->topLeft() == topLeft)
            return frame.has_value();
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("the frame stayed at %1,%2 instead of moving to %3,%4")
                          .arg(frame->x())
                          .arg(frame->y())
                          .arg(topLeft.x())
                          .arg(topLeft.y());
            return false;
        }
        QThread::msleep(20);
    }
}

std::optional<QList<TopLevelWindow>> XDisplay::topLevelWindows()
{
    // The window manager keeps this list on the root window. If it is not set, the output holds no
    // hex number and the result is an empty list, not an error.
    const auto list = run(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_CLIENT_LIST")});
    if (!list)
        return std::nullopt;
    static const QRegularExpression idPattern(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<TopLevelWindow> windows;
    for (const auto& match : idPattern.globalMatch(QString::fromLatin1(*list))) {
        // Dereferenced below without a check: the pattern lets through only 0x followed by hex
        // digits, and X window ids are short enough to convert.
        const auto id = parseWindowId(match.captured().toLatin1());
        // Clients that are in the list but not mapped, such as minimised ones, are dropped by the
        // viewable test below.
        const auto info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(*id)});
        const auto title = windowTitle(*id);
        // A window closing meanwhile is no longer shown.
        if (info && title && parseXwininfo(*info).value_or(WindowInfo{}).viewable)
            windows.append({*id, *title});
    }
    return windows;
}

std::optional<QStringList> XDisplay::property(WindowId window, const QString& name)
{
    const auto output =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-notype"), QStringLiteral("-id"), QString::number(window), name});
    if (!output)
        return std::nullopt;
    const QString text = QString::fromUtf8(*output).trimmed();
    // There are three outcomes: nullopt if xprop failed, an empty list if the property is not set,
    // otherwise its values as text. "_NET_FRAME_EXTENTS = 5, 6, 30, 7" gives four strings. Strings
    // keep their quotes, and one that contains ", " is split as well, so this suits lists of
    // numbers best.
    const qsizetype equals = text.indexOf(QStringLiteral(" = "));
    if (equals < 0)
        return QStringList{};  // "NAME:  not found."
    return text.mid(equals + 3).split(QStringLiteral(", "));
}

std::optional<SizeLimits> XDisplay::sizeLimits(WindowId window)
{
    const auto output =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_NORMAL_HINTS")});
    if (!output)
        return std::nullopt;
    // Each limit is optional on its own: a window may declare a minimum and no maximum. The outer
    // nullopt is kept for xprop failing.
    const auto size = [&](const QString& which) -> std::optional<QSize> {
        const QRegularExpression pattern(
            QStringLiteral(R"(program specified %1 size: (\d+) by (\d+))").arg(which));
        const auto match = pattern.match(QString::fromUtf8(*output));
        if (!match.hasMatch())
            return std::nullopt;
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    };
    return SizeLimits{size(QStringLiteral("minimum")), size(QStringLiteral("maximum"))};
}

bool XDisplay::screenshot(const QString& pngPath)
{
    // The root window is the direct way to get the whole screen; only if import fails on it is the
    // picture pieced together from the single windows.
    return run(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), pngPath}, 15s)
               .has_value() ||
           composeScreenshot(pngPath);
}

bool XDisplay::composeScreenshot(const QString& pngPath)
{
    // Saved first because the calls below reuse m_error; the message at the end can then give both
    // reasons.
    const QString rootError = m_error;
    const auto windows = topLevelWindows();
    if (!windows)
        return false;
    // convert works through its arguments in order: the black canvas comes first, each window is
    // then laid onto the result so far, and the output path goes last. Where windows overlap, the
    // later one in the list covers the earlier.
    QStringList arguments{QStringLiteral("-size"),
                          QStringLiteral("%1x%2").arg(Screen.width()).arg(Screen.height()),
                          QStringLiteral("xc:black")};
    QStringList pieces;
    // Runs on every way out, the early returns included. It captures the list by reference, so it
    // sees the names added after this point.
    const auto removePieces = qScopeGuard([&pieces] {
        for (const QString& piece : pieces)
            QFile::remove(piece);
    });
    for (const TopLevelWindow& window : *windows) {
        // The frame window is captured, not the client, so that title bars and borders are in the
        // picture. One window that cannot be located or captured fails the whole screenshot.
        const auto frame = topLevelAncestor(window.id);
        const auto geometry = frame ? outerGeometry(*frame) : std::nullopt;
        if (!geometry)
            return false;
        const QString piece = pngPath + QStringLiteral(".%1.png").arg(*frame);
        // Noted before import runs, so that a partly written file is removed too. The frame's id
        // keeps the names apart: "a.png" with frame 77 gives "a.png.77.png".
        pieces.append(piece);
        if (!run(QStringLiteral("import"),
                 {QStringLiteral("-window"), QString::number(*frame), piece}, 15s))
            return false;
        // An offset needs an explicit sign, and a negative number brings its own: x = -5, y = 30
        // becomes "-5+30".
        arguments << piece << QStringLiteral("-geometry")
                  << QStringLiteral("%1%2%3%4")
                         .arg(geometry->x() < 0 ? QString() : QStringLiteral("+"))
                         .arg(geometry->x())
                         .arg(geometry->y() < 0 ? QString() : QStringLiteral("+"))
                         .arg(geometry->y())
                  << QStringLiteral("-composite");
    }
    arguments << pngPath;
    const bool composed = run(QStringLiteral("convert"), arguments, 15s).has_value();
    if (!composed)
        m_error = rootError + QStringLiteral("; then ") + m_error;
    return composed;
}

}  // namespace gbx::e2e
