/*
 * Runs a private D-Bus session bus and reads accessibility trees from it through the atspi-tree
 * Python script, whose JSON output becomes QJsonObjects. start() has to come first, because
 * setEnabled(), read() and applications() launch helper processes that find the bus through the
 * stored environment. The free functions then pick roles, names and texts out of a tree already
 * read, without touching the bus. A failed call returns false or nullopt and leaves its reason in
 * m_error.
 */
#include "Accessibility.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace gbx::e2e {

namespace {

// In milliseconds, for the gdbus call and for a run of the tree script; starting the bus has its
// own limit of 10 s.
constexpr int Timeout = 60000;

QString treeScript()
{
    return QDir(qEnvironmentVariable("GBX_SOURCE_DIR"))
        .filePath(QStringLiteral("tests/accessibility/atspi-tree"));
}

void collect(const QJsonObject& node, const QString& role, QList<QJsonObject>* found)
{
    // A match is appended before its own descendants, and the walk goes on below it, so nested
    // objects of one role are all found. The starting node itself is not tested. A missing
    // "children" reads as an empty array and ends the recursion.
    for (const QJsonValue child : node[QLatin1String("children")].toArray()) {
        const QJsonObject object = child.toObject();
        if (object[QLatin1String("role")].toString() == role)
            *found << object;
        collect(object, role, found);
    }
}

}  // namespace

AccessibilityBus::AccessibilityBus(const QProcessEnvironment& environment)
    : m_environment(environment)
{
}

AccessibilityBus::~AccessibilityBus()
{
    // SIGTERM lets the daemon shut down by itself; QProcess's destructor kills it if it is still
    // running after the wait.
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished(10000);
    }
}

bool AccessibilityBus::start()
{
    m_bus.setProcessEnvironment(m_environment);
    // Standard output has to stay readable here, since the wait below listens to it.
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With --nofork the daemon stays the direct child, so m_bus's state and terminate() concern
    // the daemon itself.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {"--session", "--nofork", "--print-address=1",
                 "--address=" + m_environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))});
    // The daemon prints its address once it listens, so the first output means that clients can
    // connect.
    if (!m_bus.waitForReadyRead(10000)) {
        m_error = QStringLiteral("no session bus: ") + m_bus.errorString();
        return false;
    }
    return true;
}

bool AccessibilityBus::setEnabled(bool enabled)
{
    QProcess gdbus;
    gdbus.setProcessEnvironment(m_environment);
    gdbus.start(QStringLiteral("gdbus"),
                {"call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                 "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled",
                 enabled ? "<true>" : "<false>"});
    // The exit code means something only after a normal exit, hence the order of the checks.
    if (!gdbus.waitForFinished(Timeout) || gdbus.exitStatus() != QProcess::NormalExit ||
        gdbus.exitCode() != 0) {
        m_error = QStringLiteral("could not set IsEnabled: ") +
                  QString::fromLocal8Bit(gdbus.readAllStandardError()) + gdbus.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> AccessibilityBus::runTree(const QStringList& arguments)
{
    QProcess reader;
    reader.setProcessEnvironment(m_environment);
    reader.start(QStringLiteral("/usr/bin/python3"), QStringList{treeScript()} + arguments);
    const bool read = reader.waitForFinished(Timeout) &&
                      reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    if (!read) {
        // One arg() call with three texts fills the places in a single pass, so a "%1" inside the
        // script's error text stays as it is.
        m_error = QStringLiteral("atspi-tree %1: %2 %3")
                      .arg(arguments.join(u' '), QString::fromUtf8(reader.readAllStandardError()),
                           reader.errorString());
        return std::nullopt;
    }
    return reader.readAllStandardOutput();
}

std::optional<QJsonObject> AccessibilityBus::read(const QString& application,
                                                  const QStringList& press, int windows)
{
    // Pressing {"File", "Exit"} with two windows gives: application --windows 2 --press File
    // --press Exit. The presses keep their order.
    QStringList arguments{application, QStringLiteral("--windows"), QString::number(windows)};
    for (const QString& control : press)
        arguments << QStringLiteral("--press") << control;
    const auto output = runTree(arguments);
    if (!output)
        return std::nullopt;
    QJsonParseError error;
    const QJsonObject tree = QJsonDocument::fromJson(*output, &error).object();
    // A parse error leaves an empty object too, so only `error` tells broken output from an empty
    // tree.
    if (error.error != QJsonParseError::NoError) {
        m_error = QStringLiteral("atspi-tree wrote no tree: ") + error.errorString();
        return std::nullopt;
    }
    return tree;
}

std::optional<QList<QJsonObject>> AccessibilityBus::applications()
{
    // Output that is not a JSON array gives an empty list; nullopt stands for a failed run of the
    // script.
    const auto output = runTree({QStringLiteral("--applications")});
    if (!output)
        return std::nullopt;
    QList<QJsonObject> result;
    for (const QJsonValue application : QJsonDocument::fromJson(*output).array())
        result << application.toObject();
    return result;
}

QList<QJsonObject> descendants(const QJsonObject& node, const QString& role)
{
    QList<QJsonObject> found;
    collect(node, role, &found);
    return found;
}

QStringList fields(const QList<QJsonObject>& objects, const char* field)
{
    QStringList result;
    // An object without the field adds an empty string, so positions in the result match those in
    // `objects`.
    for (const QJsonObject& object : objects)
        result << object[QLatin1String(field)].toString();
    return result;
}

QString allText(const QJsonObject& node)
{
    // The line breaks keep a search from matching across two neighbouring texts. A node named "OK"
    // with no description gives "OK\n\n".
    QString text = node[QLatin1String("name")].toString() + u'\n' +
                   node[QLatin1String("description")].toString() + u'\n';
    for (const QJsonValue child : node[QLatin1String("children")].toArray())
        text += allText(child.toObject());
    return text;
}

QList<QJsonObject> windows(const QJsonObject& application)
{
    QList<QJsonObject> result;
    for (const QJsonValue child : application[QLatin1String("children")].toArray())
        result << child.toObject();
    return result;
}

}  // namespace gbx::e2e
