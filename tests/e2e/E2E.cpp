/*
 * Drives a program from outside by running command-line tools and parsing what they print:
 * xdotool, xprop and xwininfo for windows and input, parec for sound, lpstat, pdfinfo and pdftoppm
 * for printing. Services::load() comes before Services::environment(), whose result is handed to
 * the other objects so that their child processes meet the same display, sound server and printer.
 * Short tool calls go through runProcess(), which limits their time; the program and the recorder
 * live in a QProcess of their own. Waiting is polling against a deadline, and failure is nullopt
 * or false, usually with a reason in an error string.
 */
#include "E2E.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <numbers>
#include <span>

namespace gbx::e2e {

namespace {

// A run that ended without crashing or timing out. The exit code may be nonzero; what that means
// is for the caller to judge.
struct Finished {
    int exitCode = 0;
    QByteArray output;
    QByteArray errorOutput;
};

QString commandLine(const QString& program, const QStringList& arguments)
{
    return (QStringList{program} + arguments).join(u' ');
}

// Like runTool(), but any exit code counts as finished.
std::optional<Finished> runProcess(const QString& program, const QStringList& arguments,
                                   const QProcessEnvironment& environment, Milliseconds timeout,
                                   QString& error)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The limit applies to starting and to finishing separately, so a call can last up to twice
    // the timeout, plus a second for a killed process.
    const int ms = int(timeout.count());
    if (!process.waitForStarted(ms)) {
        error = QStringLiteral("could not run %1: %2").arg(program, process.errorString());
        return std::nullopt;
    }
    if (!process.waitForFinished(ms)) {
        process.kill();
        // Collects the killed child, so that the QProcess is not destroyed while it still runs.
        process.waitForFinished(1000);
        error = QStringLiteral("%1 did not finish within %2 ms")
                    .arg(commandLine(program, arguments))
                    .arg(ms);
        return std::nullopt;
    }
    // After a crash the exit code has no meaning, so a crash is an error here and not a result.
    if (process.exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("%1 crashed").arg(commandLine(program, arguments));
        return std::nullopt;
    }
    return Finished{process.exitCode(), process.readAllStandardOutput(),
                    process.readAllStandardError()};
}

QString lastLines(const QString& text, qsizetype count = 20)
{
    // Trimming first keeps a final line break from counting as a line. Of 25 lines the last 20
    // remain, from index 5; with 3 lines the start would be -17, and the max makes it 0.
    const QStringList lines = text.trimmed().split(u'\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(u'\n');
}

QString readText(const QString& path)
{
    // A missing or unreadable file reads as empty text, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// xdotool matches titles with case-insensitive POSIX extended regular expressions.
QString extendedRegexLiteral(const QString& text)
{
    // The backslash is in the set as well, and the single pass does not escape the backslashes it
    // adds. "Grudgebox Jr." becomes "Grudgebox Jr\.", whose dot matches nothing but a dot.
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
    // Base 0 accepts both notations in use: decimal from xdotool and 0x-prefixed hexadecimal from
    // xwininfo and xprop. Empty text fails, which drops the empty piece after the last line break
    // when output is split into lines.
    const WindowId id = text.trimmed().toULongLong(&ok, 0);
    return ok ? std::optional(id) : std::nullopt;
}

// A numeric "Label: value" line of xwininfo.
std::optional<int> xwininfoField(const QByteArray& text, const QString& label)
{
    // Both ends are anchored: the label must begin its line and a number must end it, so "Width"
    // does not match the "Border width" line. The sign is allowed because a window may lie partly
    // left of or above the screen.
    const QRegularExpression pattern(
        QStringLiteral(R"(^\s*%1:\s*(-?\d+)\s*$)").arg(QRegularExpression::escape(label)),
        QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromUtf8(text));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// A "Label: 0x1234 ..." window line of xwininfo -tree.
std::optional<WindowId> xwininfoWindow(const QByteArray& text, const QString& label)
{
    // There is no anchor at the end, because xwininfo prints the window's name after the id. The
    // label goes into the pattern unescaped, so it must hold no regular expression characters.
    const QRegularExpression pattern(QStringLiteral(R"(^\s*%1:\s*(0x[0-9a-fA-F]+))").arg(label),
                                     QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromUtf8(text));
    return match.hasMatch() ? parseWindowId(match.captured(1).toLatin1()) : std::nullopt;
}

struct WindowInfo {
    QRect inner;  // inside the X border, in screen coordinates
    int border = 0;
    bool viewable = false;
};

std::optional<WindowInfo> parseXwininfo(const QByteArray& text)
{
    // One missing field voids the whole result, so partial output does not pass for a rectangle
    // with zeros in it.
    const auto x = xwininfoField(text, QStringLiteral("Absolute upper-left X"));
    const auto y = xwininfoField(text, QStringLiteral("Absolute upper-left Y"));
    const auto width = xwininfoField(text, QStringLiteral("Width"));
    const auto height = xwininfoField(text, QStringLiteral("Height"));
    const auto border = xwininfoField(text, QStringLiteral("Border width"));
    if (!x || !y || !width || !height || !border)
        return std::nullopt;
    // A window that is unmapped, or whose ancestor is, has another map state and counts as not
    // viewable.
    return WindowInfo{QRect(*x, *y, *width, *height), *border,
                      text.contains("Map State: IsViewable")};
}

// Where the samples lie and how to read them, with offset and size in bytes. parseWav() keeps
// dataOffset + dataSize within the bytes it was given. A channel count of 0 means that no format
// chunk has been read yet.
struct WavLayout {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;  // as far as `bytes` reaches
};

template <typename T>
T littleEndianAt(const QByteArray& bytes, qsizetype offset)
{
    // There is no bounds check: the caller makes sure that all of T lies inside `bytes`. The
    // offset needs no alignment.
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Finds the format and the sample data of a RIFF/WAVE file. A recorder that was killed may
// leave the data size at 0, so the data then runs to the end of the bytes.
std::optional<WavLayout> parseWav(const QByteArray& bytes)
{
    // The RIFF header is "RIFF", a 4-byte size and "WAVE", 12 bytes in all. The size is not looked
    // at, so a header that was not completed does no harm here.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    qsizetype pos = 12;
    // A chunk is a 4-byte id, a 4-byte size and the body. The loop ends where no whole chunk
    // header fits any more.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = littleEndianAt<quint32>(bytes, pos + 4);
        const qsizetype body = pos + 8;
        // A format chunk cut off before its 16 basic bytes is passed over, which leaves the
        // channel count at 0.
        if (id == "fmt " && body + 16 <= bytes.size()) {
            layout.format = littleEndianAt<quint16>(bytes, body);
            layout.channels = littleEndianAt<quint16>(bytes, body + 2);
            layout.sampleRate = int(littleEndianAt<quint32>(bytes, body + 4));
            layout.bitsPerSample = littleEndianAt<quint16>(bytes, body + 14);
        } else if (id == "data") {
            // The samples cannot be split into frames without a format chunk before them. This
            // also keeps Recording::load() from dividing by zero channels.
            if (layout.channels == 0)
                return std::nullopt;
            const qsizetype available = bytes.size() - body;
            layout.dataOffset = body;
            // With the body at byte 44 of 1044, 1000 bytes are available: a stated size of 0 or
            // 5000 gives 1000, and 600 gives 600.
            layout.dataSize = (size == 0 || size > available) ? available : size;
            return layout;
        }
        // RIFF pads a body of odd size with one byte: after a body of 5 bytes the next chunk
        // starts at body + 6. Since body is pos + 8, the loop moves on even for an empty chunk.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

// Transforms in place and without scaling, by the iterative radix-2 method. The size must be a
// power of two, since both the reordering and the repeated doubling rest on it;
// dominantFrequency() chooses its size accordingly.
void fft(std::vector<std::complex<double>>& values)
{
    const size_t n = values.size();
    // Moves each value to the index with its bits reversed. j follows i by adding one from the
    // highest bit downwards: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j
    // exchanges a pair once; a second swap would undo it.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Each pass joins neighbouring transforms of half the length into one: for n = 8 the lengths
    // are 2, 4 and 8. The twiddle factor turns by `step` from one k to the next.
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * std::numbers::pi / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> twiddle(1);
            for (size_t k = 0; k < length / 2; ++k) {
                // Both inputs are read before either result is stored, because the results take
                // the same two places.
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

double rms(std::span<const float> samples)
{
    // The sum is kept in double so that many small squares are not lost to rounding. An empty span
    // gives 0 instead of a division by zero; a sine of full scale gives about 0.71.
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The strongest component: a Hann-windowed FFT, zero-padded for a fine grid, with the peak
// refined by a parabola through the log magnitudes around it.
double dominantFrequency(std::span<const float> samples, int sampleRate)
{
    // The smallest power of two that is at least four times the sample count: 4410 samples need
    // 17640, so n is 32768, and at 44100 Hz the bins lie about 1.35 Hz apart. At least one sample
    // is required, which windows() assures, because the search below starts at bin 1.
    size_t n = 1;
    while (n < 4 * samples.size())
        n <<= 1;
    std::vector<std::complex<double>> spectrum(n);
    // For a single sample the max makes the divisor 1 instead of 0.
    const double last = double(std::max<size_t>(samples.size() - 1, 1));
    for (size_t i = 0; i < samples.size(); ++i)
        spectrum[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / last));
    fft(spectrum);
    // Bin 0 holds the constant part and is left out; from n / 2 on, the spectrum of real samples
    // mirrors the lower half. These bounds also keep peak - 1 and peak + 1 inside the spectrum.
    size_t peak = 1;
    for (size_t k = 2; k < n / 2; ++k) {
        if (std::abs(spectrum[k]) > std::abs(spectrum[peak]))
            peak = k;
    }
    // Digital silence has no peak, and its logarithm would be infinite; it is reported as 0 Hz.
    if (std::abs(spectrum[peak]) == 0)
        return 0;
    // The small addend keeps the logarithm finite when a neighbour of the peak is zero.
    const double left = std::log(std::abs(spectrum[peak - 1]) + 1e-12);
    const double centre = std::log(std::abs(spectrum[peak]));
    const double right = std::log(std::abs(spectrum[peak + 1]) + 1e-12);
    const double curvature = left - 2 * centre + right;
    // The parabola's top, in bins from the peak. For log magnitudes 1, 3, 2 the curvature is -3
    // and the offset 0.5 * -1 / -3, about 0.17, towards the stronger neighbour. Three equal values
    // have no top, so the offset is 0.
    const double offset = curvature == 0 ? 0 : 0.5 * (left - right) / curvature;
    // Bins to hertz: bin 327 of 32768 at 44100 Hz is about 440.1 Hz.
    return (double(peak) + offset) * sampleRate / double(n);
}

}  // namespace

std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments,
                                  const QProcessEnvironment& environment, Milliseconds timeout,
                                  QString* error)
{
    // Stays empty only when the tool finished with code 0; runProcess() fills it for the other
    // failures. So the one check of message below covers them all, and past it `finished` holds a
    // value.
    QString message;
    const auto finished = runProcess(program, arguments, environment, timeout, message);
    if (finished && finished->exitCode != 0) {
        message = QStringLiteral("%1 exited with code %2: %3")
                      .arg(commandLine(program, arguments))
                      .arg(finished->exitCode)
                      .arg(QString::fromLocal8Bit(finished->errorOutput).trimmed());
    }
    // `error` may be null and is left alone on success, so an error string can still hold the text
    // of an earlier failure after a call that worked.
    if (!message.isEmpty()) {
        if (error != nullptr)
            *error = message;
        return std::nullopt;
    }
    return finished->output;
}

// ---- Services ----

namespace {

QString serviceName(Service service)
{
    // Without a default case a compiler can warn when a new Service has no name. The name is also
    // the base name of the service's .env file.
    switch (service) {
        case Service::X11:
            return QStringLiteral("x11");
        case Service::Pulse:
            return QStringLiteral("pulse");
        case Service::Cups:
            return QStringLiteral("cups");
    }
    return {};
}

}  // namespace

bool Services::load(const QList<Service>& services)
{
    const QString dir = qEnvironmentVariable("GBX_SERVICES_DIR");
    if (dir.isEmpty()) {
        m_error = QStringLiteral("GBX_SERVICES_DIR is not set: run the test through ctest");
        return false;
    }
    for (const Service service : services) {
        const QString path = QDir(dir).filePath(serviceName(service) + QStringLiteral(".env"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_error = QStringLiteral("%1 is missing: the test fixture %2 is not running")
                          .arg(path, serviceName(service));
            return false;
        }
        // The first '=' divides key and value, so "A=b=c" sets A to "b=c". Lines without one, or
        // with nothing before it, are skipped. A key that appears again, in this or a later
        // service's file, replaces the earlier value.
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0)
                m_services.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return true;
}

QProcessEnvironment Services::environment(const QString& home) const
{
    // The XDG base directory specification wants the runtime directory to be accessible to its
    // owner alone.
    const QString runtimeDir = QDir(home).filePath(QStringLiteral(".runtime"));
    QDir().mkpath(runtimeDir);
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Begins empty rather than as a copy of the test's own environment, so that settings of the
    // user's desktop do not reach the program; what it needs is added one by one.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"),
                       qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // A sanitizer build of the program reports its findings as the test run asks it to.
    const auto own = QProcessEnvironment::systemEnvironment();
    for (const QString& key : own.keys()) {
        if (key.startsWith(u"ASAN_") || key.startsWith(u"UBSAN_") || key.startsWith(u"LSAN_"))
            environment.insert(key, own.value(key));
    }
    // Qt's libraries keep no frame pointers, so the quick unwinder stops inside them and a
    // leak of Qt's own could not be told by its library; the program unwinds the slow way.
    if (environment.contains(QStringLiteral("LSAN_OPTIONS")))
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           environment.value(QStringLiteral("LSAN_OPTIONS")) +
                               QStringLiteral(":fast_unwind_on_malloc=0"));
    // The services come after the defaults and may replace them, XDG_RUNTIME_DIR included. That is
    // why the bus path below is built from the value in the environment and not from runtimeDir.
    environment.insert(m_services);
    // No session bus: neither the machine's nor one that libdbus would launch for the display.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=%1/bus")
                           .arg(environment.value(QStringLiteral("XDG_RUNTIME_DIR"))));
    // For tests that need a bus, AccessibilityBus::start() runs a daemon at the address given in
    // its environment.
    return environment;
}

QString Services::value(const QString& key) const
{
    return m_services.value(key);
}

// ---- Desktop ----

Desktop::Desktop(const QProcessEnvironment& environment) : m_environment(environment) {}

std::optional<QByteArray> Desktop::run(const QString& program, const QStringList& arguments,
                                       Milliseconds timeout)
{
    return runTool(program, arguments, m_environment, timeout, &m_error);
}

bool Desktop::xdotool(const QStringList& arguments, Milliseconds timeout)
{
    return run(QStringLiteral("xdotool"), arguments, timeout).has_value();
}

std::optional<QList<WindowId>> Desktop::windowsTitled(const QString& title,
                                                      std::optional<qint64> pid)
{
    // The pattern narrows the search to whole titles, but xdotool ignores case; the comparison
    // below then demands the exact title.
    const QStringList arguments{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"),
                                u'^' + extendedRegexLiteral(title) + u'$'};
    // xdotool search exits with a nonzero code when nothing matches. That is an empty list here
    // and not an error, hence runProcess() instead of run(); nullopt means that the search itself
    // did not finish.
    const auto found = runProcess(QStringLiteral("xdotool"), arguments, m_environment, 5s, m_error);
    if (!found)
        return std::nullopt;
    QList<WindowId> windows;
    for (const QByteArray& line : found->output.split('\n')) {
        const auto id = parseWindowId(line);
        // A window may vanish between the search and these checks; then it does not count.
        if (id && windowTitle(*id) == title && (!pid || belongsTo(*id, *pid)))
            windows.append(*id);
    }
    return windows;
}

std::optional<WindowId> Desktop::waitForWindow(const QString& title, std::optional<qint64> pid,
                                               Milliseconds timeout)
{
    // The search comes before the check of the deadline, so a timeout of 0 still makes one
    // attempt.
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const auto windows = windowsTitled(title, pid);
        if (!windows)
            return std::nullopt;
        if (!windows->isEmpty())
            return windows->first();
        if (deadline.hasExpired()) {
            // describeWindows() may write m_error itself; it runs first, and the assignment then
            // puts the full message in place.
            m_error = QStringLiteral("no visible window titled \"%1\" within %2 ms; %3")
                          .arg(title)
                          .arg(timeout.count())
                          .arg(describeWindows());
            return std::nullopt;
        }
        QThread::msleep(50);
    }
}

QString Desktop::describeWindows()
{
    // Serves error messages, so it returns a text even when the window list cannot be read.
    const auto windows = topLevelWindows();
    if (!windows)
        return QStringLiteral("the shown windows are unknown: ") + m_error;
    QStringList titles;
    for (const TopLevelWindow& window : *windows)
        titles.append(u'"' + window.title + u'"');
    return QStringLiteral("shown windows: ") +
           (titles.isEmpty() ? QStringLiteral("none") : titles.join(", "));
}

std::optional<QString> Desktop::windowTitle(WindowId window)
{
    const auto name =
        run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)});
    if (!name)
        return std::nullopt;
    // Only the line break that xdotool adds is removed. Trimming would also take spaces that
    // belong to the title, and windowsTitled() compares titles exactly.
    QByteArray text = *name;
    if (text.endsWith('\n'))
        text.chop(1);
    return QString::fromUtf8(text);
}

bool Desktop::belongsTo(WindowId window, qint64 pid)
{
    // xprop prints "_NET_WM_PID(CARDINAL) = 1234". Comparing with the "= " in front keeps process
    // 234 from matching 1234. A window without the property belongs to no process here.
    const auto property =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_PID")});
    return property && property->trimmed().endsWith("= " + QByteArray::number(pid));
}

std::optional<WindowId> Desktop::activeWindow()
{
    const auto output = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return output ? parseWindowId(*output) : std::nullopt;
}

bool Desktop::activate(WindowId window)
{
    // With --sync xdotool returns once the window is active. key(window, keys) depends on this,
    // since its keys go to whichever window has the focus.
    return xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

// Keys go through the XTEST extension to the focused window: key events sent to a window
// directly are marked as synthetic, and toolkits may ignore those.
bool Desktop::key(const QString& keys)
{
    // Spaces separate strokes that are sent one after the other: "ctrl+a Delete" becomes two
    // arguments. --clearmodifiers lifts modifiers that are held down, which would otherwise change
    // the strokes.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} +
                   keys.split(u' ', Qt::SkipEmptyParts));
}

bool Desktop::key(WindowId window, const QString& keys)
{
    return activate(window) && key(keys);
}

bool Desktop::type(const QString& text)
{
    // The limit grows with the text, because xdotool pauses 20 ms for each key: 100 characters get
    // 5 s + 2 s.
    const auto perKey = Milliseconds(20) * std::max<qsizetype>(text.size(), 1);
    // After "--" a text that begins with '-' is not taken for an option.
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                    QStringLiteral("--"), text},
                   5s + perKey);
}

// xdotool's own --sync waits forever when the pointer is already there.
bool Desktop::mouseMove(QPoint screenPosition)
{
    if (!xdotool({QStringLiteral("mousemove"), QString::number(screenPosition.x()),
                  QString::number(screenPosition.y())}))
        return false;
    // A move may take effect shortly after xdotool returns, so the position is polled until it
    // matches. A target beyond the screen's right edge fails after 5 s, because the X server keeps
    // the pointer on the screen.
    const QDeadlineTimer deadline(5s);
    while (true) {
        const auto position = pointerPosition();
        // Two ways out share this line: an unreadable position returns false with
        // pointerPosition()'s error, and arrival returns true.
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

std::optional<QPoint> Desktop::pointerPosition()
{
    const auto output = run(QStringLiteral("xdotool"),
                            {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    if (!output)
        return std::nullopt;
    // With --shell xdotool prints X=... and Y=... on lines of their own; the \s+ between them
    // takes the line break.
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

bool Desktop::click(int button)
{
    // Clicks wherever the pointer is now. X numbers the buttons 1 for left, 2 for middle and 3 for
    // right.
    return xdotool({QStringLiteral("click"), QString::number(button)});
}

bool Desktop::clickAt(QPoint screenPosition, int button)
{
    return mouseMove(screenPosition) && click(button);
}

std::optional<QRect> Desktop::geometry(WindowId window)
{
    const auto output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!output)
        return std::nullopt;
    // This is the window's own area without the window manager's decorations, which
    // frameGeometry() includes.
    const auto info = parseXwininfo(*output);
    if (!info)
        m_error = QStringLiteral("unexpected xwininfo output: ") + QString::fromUtf8(*output);
    return info ? std::optional(info->inner) : std::nullopt;
}

// The window manager reparents a client into its frame window; the frame is the ancestor
// whose parent is the root window. Without a window manager that is the window itself.
std::optional<WindowId> Desktop::topLevelAncestor(WindowId window)
{
    // Climbs one parent per pass. For a client inside a frame the first pass moves to the frame,
    // and the second finds the root as its parent and returns the frame. The limit of 16 ends the
    // climb in any case.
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

std::optional<QRect> Desktop::frameGeometry(WindowId window)
{
    const auto frame = topLevelAncestor(window);
    if (!frame)
        return std::nullopt;
    const auto output =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(*frame)});
    // When the tool itself fails, run() has already set m_error; only output that cannot be parsed
    // needs a message of its own.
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

std::optional<QList<TopLevelWindow>> Desktop::topLevelWindows()
{
    // The window manager maintains this list. Without one it names no windows, and windows that
    // bypass the manager, as popup menus usually do, are not in it.
    const auto list = run(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_CLIENT_LIST")});
    if (!list)
        return std::nullopt;
    static const QRegularExpression idPattern(QStringLiteral("0x[0-9a-fA-F]+"));
    QList<TopLevelWindow> windows;
    for (const auto& match : idPattern.globalMatch(QString::fromLatin1(*list))) {
        const auto id = parseWindowId(match.captured().toLatin1());
        const auto info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(*id)});
        const auto title = windowTitle(*id);
        // A window closing meanwhile is no longer shown.
        if (info && title && parseXwininfo(*info).value_or(WindowInfo{}).viewable)
            windows.append({*id, *title});
    }
    return windows;
}

bool Desktop::screenshot(const QString& pngPath)
{
    // ImageMagick's import captures the whole screen through the root window and takes the image
    // format from the suffix of the path.
    return run(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), pngPath}, 15s)
        .has_value();
}

// ---- ProgramUnderTest ----

ProgramUnderTest::ProgramUnderTest(const QProcessEnvironment& environment)
    : m_environment(environment), m_program(qEnvironmentVariable("GBX_PROGRAM"))
{
}

ProgramUnderTest::~ProgramUnderTest()
{
    // The program is killed without a chance to save anything; a test that cares about an orderly
    // end uses waitForExit() first.
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ProgramUnderTest::start(const QStringList& arguments, const QString& workingDirectory)
{
    if (m_program.isEmpty()) {
        m_error = QStringLiteral(
            "no program to start: GBX_PROGRAM is empty, so the program's "
            "target did not exist when the tests were configured");
        return false;
    }
    if (isRunning()) {
        m_error = QStringLiteral("%1 is already running").arg(m_program);
        return false;
    }
    if (!m_outputDir.isValid()) {
        m_error =
            QStringLiteral("no directory for the program's output: ") + m_outputDir.errorString();
        return false;
    }
    // Counted before outputFile() is called, because the file names contain the number: the first
    // start writes run1.stdout and run1.stderr, the second run2.*. The readers below therefore see
    // the output of the latest start, and a start that fails counts too.
    ++m_starts;
    m_process.setProcessEnvironment(m_environment);
    m_process.setWorkingDirectory(workingDirectory);
    // Files instead of pipes: the output can be read while the program runs, and the program
    // cannot block on a pipe that no one empties.
    m_process.setStandardOutputFile(outputFile("stdout"));
    m_process.setStandardErrorFile(outputFile("stderr"));
    m_process.start(m_program, arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("could not start %1: %2").arg(m_program, m_process.errorString());
        return false;
    }
    return true;
}

std::optional<WindowId> ProgramUnderTest::waitForWindow(const QString& title, Milliseconds timeout)
{
    Desktop desktop(m_environment);
    const QDeadlineTimer deadline(timeout);
    // Ends as soon as the program does, so a crash at start-up is reported at once instead of
    // after the whole timeout.
    while (isRunning()) {
        // The process id leaves out windows of the same title that belong to another process.
        const auto windows = desktop.windowsTitled(title, processId());
        if (!windows) {
            m_error = desktop.errorString();
            return std::nullopt;
        }
        if (!windows->isEmpty())
            return windows->first();
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("no visible window titled \"%1\" within %2 ms; %3\n%4")
                          .arg(title)
                          .arg(timeout.count())
                          .arg(desktop.describeWindows(), describeState());
            return std::nullopt;
        }
        // Serves as the pause between searches and also lets QProcess notice an exit, which
        // without an event loop it does only inside such a wait.
        m_process.waitForFinished(50);
    }
    m_error = QStringLiteral("no window titled \"%1\": %2").arg(title, describeState());
    return std::nullopt;
}

std::optional<int> ProgramUnderTest::waitForExit(Milliseconds timeout)
{
    // A QProcess that never ran reports a normal exit with code 0, which would look like success.
    if (m_starts == 0) {
        m_error = QStringLiteral("the program was never started");
        return std::nullopt;
    }
    // waitForFinished() also returns false for a process that has already ended, so isRunning() is
    // asked first.
    if (isRunning() && !m_process.waitForFinished(int(timeout.count()))) {
        m_error = QStringLiteral("still running after %1 ms: %2")
                      .arg(timeout.count())
                      .arg(describeState());
        return std::nullopt;
    }
    if (m_process.exitStatus() == QProcess::CrashExit) {
        m_error = describeState();
        return std::nullopt;
    }
    return m_process.exitCode();
}

QString ProgramUnderTest::standardOutput() const
{
    return readText(outputFile("stdout"));
}

QString ProgramUnderTest::standardError() const
{
    return readText(outputFile("stderr"));
}

QString ProgramUnderTest::outputFile(const char* suffix) const
{
    // Before the first start this names run0.*, which no start writes, so the output then reads as
    // empty.
    return m_outputDir.filePath(
        QStringLiteral("run%1.%2").arg(m_starts).arg(QLatin1StringView(suffix)));
}

QString ProgramUnderTest::describeState() const
{
    QString state;
    if (isRunning())
        state = QStringLiteral("%1 is running").arg(m_program);
    else if (m_process.exitStatus() == QProcess::CrashExit)
        state = QStringLiteral("%1 crashed").arg(m_program);
    else
        state = QStringLiteral("%1 exited with code %2").arg(m_program).arg(m_process.exitCode());
    // At most the last 20 lines, so that a long log does not bury the message; a crash usually
    // explains itself at the end.
    const QString errors = lastLines(standardError());
    return errors.isEmpty() ? state
                            : state + QStringLiteral("; its standard error ends with:\n") + errors;
}

// ---- SinkRecorder ----

SinkRecorder::SinkRecorder(const QProcessEnvironment& environment) : m_environment(environment) {}

SinkRecorder::~SinkRecorder()
{
    // SIGINT first, so that parec can finish its WAV file; it is killed if it has not ended within
    // 2 s.
    if (m_process.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_process.processId()), SIGINT);
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool SinkRecorder::start(const QString& wavPath, Milliseconds timeout)
{
    m_path = wavPath;
    // dataFlows() judges by this path and would take an earlier recording for fresh data.
    QFile::remove(m_path);
    m_process.setProcessEnvironment(m_environment);
    // Merged, so that readAll() also returns what parec wrote to standard error when it fails.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Records what is played into the sink named "null", as 16-bit mono WAV, a form that
    // Recording::load() accepts.
    m_process.start(
        QStringLiteral("parec"),
        {QStringLiteral("--device=null.monitor"), QStringLiteral("--rate=44100"),
         QStringLiteral("--channels=1"), QStringLiteral("--format=s16le"),
         QStringLiteral("--latency-msec=10"), QStringLiteral("--file-format=wav"), m_path});
    if (!m_process.waitForStarted(int(timeout.count()))) {
        m_error = QStringLiteral("could not start parec: ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(timeout);
    // Returns only when samples are arriving in the file, so a sound played right after start() is
    // not missed.
    while (!dataFlows()) {
        // Doubles as the 20 ms pause between looks at the file.
        if (m_process.waitForFinished(20)) {
            m_error = QStringLiteral("parec ended: ") + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        if (deadline.hasExpired()) {
            m_error =
                QStringLiteral("no sound data from null.monitor within %1 ms").arg(timeout.count());
            return false;
        }
    }
    return true;
}

bool SinkRecorder::dataFlows() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The beginning of the file is enough to find the data chunk. Its header can be written before
    // any sample, so the file must also be longer than the data's offset.
    const auto layout = parseWav(file.read(4096));
    return layout && file.size() > layout->dataOffset;
}

bool SinkRecorder::stop(Milliseconds tail)
{
    if (m_process.state() == QProcess::NotRunning) {
        m_error = QStringLiteral("the recorder is not running: ") +
                  QString::fromLocal8Bit(m_process.readAll());
        return false;
    }
    // Recording goes on for `tail`, so that sound still on its way through the sink reaches the
    // file.
    m_process.waitForFinished(int(tail.count()));
    // parec completes the WAV header when interrupted.
    ::kill(pid_t(m_process.processId()), SIGINT);
    if (!m_process.waitForFinished(5000)) {
        // A killed parec may leave the header incomplete. parseWav() can still read such a file,
        // but the stop counts as failed.
        m_process.kill();
        m_process.waitForFinished(2000);
        m_error = QStringLiteral("parec ignored SIGINT");
        return false;
    }
    return true;
}

// ---- Recording ----

std::optional<Recording> Recording::load(const QString& wavPath, QString* error)
{
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr)
            *error = QStringLiteral("cannot read %1: %2").arg(wavPath, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const auto layout = parseWav(bytes);
    constexpr int pcm = 1;
    constexpr int extensible = 0xfffe;
    if (!layout || (layout->format != pcm && layout->format != extensible) ||
        layout->bitsPerSample != 16 || layout->sampleRate <= 0) {
        if (error != nullptr)
            *error = QStringLiteral("%1 is not a 16-bit PCM WAV file").arg(wavPath);
        return std::nullopt;
    }
    const qsizetype channels = layout->channels;
    // A frame is one 2-byte sample per channel, and an incomplete one at the end is dropped: 1002
    // bytes of stereo make 250 frames. parseWav() gives no layout with zero channels, so the
    // divisor is not 0.
    const qsizetype frames = layout->dataSize / (2 * channels);
    Recording recording;
    recording.m_sampleRate = layout->sampleRate;
    recording.m_samples.reserve(size_t(frames));
    for (qsizetype frame = 0; frame < frames; ++frame) {
        // The channels are averaged into one and scaled to the range -1 to 1: stereo samples 16384
        // and 0 average 8192, which becomes 0.25.
        float sum = 0;
        for (qsizetype channel = 0; channel < channels; ++channel)
            sum += float(littleEndianAt<qint16>(
                bytes, layout->dataOffset + 2 * (frame * channels + channel)));
        recording.m_samples.push_back(sum / float(channels) / 32768.0F);
    }
    return recording;
}

double Recording::duration() const
{
    // In seconds; the check keeps a rate of 0 from becoming the divisor.
    return m_sampleRate > 0 ? double(m_samples.size()) / m_sampleRate : 0;
}

std::vector<SoundWindow> Recording::windows(Milliseconds length) const
{
    // 100 ms at 44100 Hz are 4410 samples. The minimum of 1 keeps the loop below advancing when
    // the length rounds down to 0, and gives dominantFrequency() the sample it needs.
    const auto size = std::max<size_t>(1, size_t(m_sampleRate * length.count() / 1000));
    std::vector<SoundWindow> result;
    const std::span<const float> all(m_samples);
    // The windows follow each other without overlap, and a rest shorter than a window is left out:
    // 10000 samples in windows of 4410 give starts 0 and 4410, and the last 1180 are not measured.
    for (size_t start = 0; start + size <= all.size(); start += size) {
        const auto window = all.subspan(start, size);
        result.push_back(
            {double(start) / m_sampleRate, rms(window), dominantFrequency(window, m_sampleRate)});
    }
    return result;
}

std::optional<double> Recording::soundStart(double minimumRms, Milliseconds window) const
{
    // The answer is the start of a window, in seconds, so it is no finer than the window's length.
    // With 100 ms windows a sound from 0.25 s on gives 0.2, or 0.3 if the half-filled window is
    // too quiet.
    for (const SoundWindow& w : windows(window)) {
        if (w.rms >= minimumRms)
            return w.start;
    }
    return std::nullopt;
}

std::optional<double> Recording::toneStart(double frequency, double tolerance, double minimumRms,
                                           Milliseconds window) const
{
    // Loudness is tested as well as pitch, because even faint noise has a strongest frequency that
    // could fall within the tolerance by chance.
    for (const SoundWindow& w : windows(window)) {
        if (w.rms >= minimumRms && std::abs(w.frequency - frequency) <= tolerance)
            return w.start;
    }
    return std::nullopt;
}

// ---- PrintQueue ----

PrintQueue::PrintQueue(const QProcessEnvironment& environment)
    : m_environment(environment), m_pdfDir(m_environment.value(QStringLiteral("GBX_PDF_DIR")))
{
    // PDFs that are already there count as seen, so waitForPdf() returns later ones only. The
    // object must therefore exist before the test prints.
    const QStringList existing = unseenPdfs();
    m_seen = QSet<QString>(existing.begin(), existing.end());
}

QStringList PrintQueue::unseenPdfs() const
{
    QStringList paths;
    // Sorting by time puts the newest first; reversed, the oldest comes first, so several printed
    // files are returned in the order they were written.
    const auto files = QDir(m_pdfDir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files,
                                                    QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (!m_seen.contains(file.absoluteFilePath()))
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

std::optional<QStringList> PrintQueue::queuedJobs()
{
    // lpstat -o prints a line for each unfinished job, so no lines mean an idle queue.
    const auto output =
        runTool(QStringLiteral("lpstat"), {QStringLiteral("-o")}, m_environment, 10s, &m_error);
    if (!output)
        return std::nullopt;
    return QString::fromLocal8Bit(*output).split(u'\n', Qt::SkipEmptyParts);
}

std::optional<int> PrintQueue::pageCount(const QString& pdfPath)
{
    const auto info = runTool(QStringLiteral("pdfinfo"), {pdfPath}, m_environment, 10s, &m_error);
    static const QRegularExpression pages(QStringLiteral(R"(^Pages:\s*(\d+)\s*$)"),
                                          QRegularExpression::MultilineOption);
    // A file that pdfinfo cannot read gives nullopt, which waitForPdf() takes as not complete yet.
    const auto match = info ? pages.match(QString::fromUtf8(*info)) : QRegularExpressionMatch();
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

std::optional<PrintedPdf> PrintQueue::waitForPdf(Milliseconds timeout)
{
    if (m_pdfDir.isEmpty()) {
        m_error = QStringLiteral("GBX_PDF_DIR is not set: load the cups service");
        return std::nullopt;
    }
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const auto jobs = queuedJobs();
        if (!jobs)
            return std::nullopt;
        // Files are looked at only while the queue is empty, since the PDF of a queued job may
        // still be being written.
        if (jobs->isEmpty()) {
            for (const QString& path : unseenPdfs()) {
                // A file is marked as seen only when it is returned. One whose pages cannot be
                // counted stays unseen and is tried again in the next round, and further new files
                // wait for the next call.
                if (const auto pages = pageCount(path)) {
                    m_seen.insert(path);
                    return PrintedPdf{path, *pages};
                }
            }
        }
        if (deadline.hasExpired()) {
            m_error = QStringLiteral(
                          "no new complete PDF in %1 within %2 ms; queued jobs: %3; "
                          "the scheduler logs to %4")
                          .arg(m_pdfDir)
                          .arg(timeout.count())
                          .arg(jobs->isEmpty() ? QStringLiteral("none") : jobs->join(u"; "),
                               QDir(m_pdfDir).absoluteFilePath(QStringLiteral("../log/error_log")));
            return std::nullopt;
        }
        QThread::msleep(100);
    }
}

bool PrintQueue::renderPage(const QString& pdfPath, const QString& pngPath, int page, int dpi)
{
    // pdftoppm adds ".png" to the name it is given, so the suffix is required here and cut off
    // below: "out/page.png" is passed as "out/page" and comes back as "out/page.png".
    if (!pngPath.endsWith(u".png")) {
        m_error = QStringLiteral("%1 does not end with .png").arg(pngPath);
        return false;
    }
    const QString number = QString::number(page);
    // The same number as first and last page renders that page alone, counted from 1; -singlefile
    // keeps pdftoppm from adding the page number to the file name.
    return runTool(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                    QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                    QStringLiteral("-singlefile"), pdfPath, pngPath.chopped(4)},
                   m_environment, 30s, &m_error)
        .has_value();
}

}  // namespace gbx::e2e
