/*
 * Runs command-line tools with a time limit and builds the environment in which tests reach their
 * private services. runProcess() does the waiting, and runTool() adds the demand for exit code 0.
 * Services::load() reads KEY=VALUE lines from one file for each service, and environment() lays
 * them over a small set of base variables. Call load() first, since environment() holds only what
 * has been loaded by then.
 */
#include "Services.h"

#include <QDir>
#include <QFile>

namespace gbx::e2e {

namespace {

QString commandLine(const QString& program, const QStringList& arguments)
{
    return (QStringList{program} + arguments).join(u' ');
}

}  // namespace

std::optional<FinishedProcess> runProcess(const QString& program, const QStringList& arguments,
                                          const QProcessEnvironment& environment,
                                          Milliseconds timeout, QString& error)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const int ms = int(timeout.count());
    // The limit applies to the start and to the run separately, so a call can take nearly twice
    // the timeout, plus the second allowed for a killed process to end.
    if (!process.waitForStarted(ms)) {
        error = QStringLiteral("could not run %1: %2").arg(program, process.errorString());
        return std::nullopt;
    }
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished(1000);
        error = QStringLiteral("%1 did not finish within %2 ms")
                    .arg(commandLine(program, arguments))
                    .arg(ms);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("%1 crashed").arg(commandLine(program, arguments));
        return std::nullopt;
    }
    return FinishedProcess{process.exitCode(), process.readAllStandardOutput(),
                           process.readAllStandardError()};
}

std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments,
                                  const QProcessEnvironment& environment, Milliseconds timeout,
                                  QString* error)
{
    // An empty message stands for success below. runProcess() fills it on every path that returns
    // nullopt, and a non-zero exit code fills it here, so `finished` holds a value whenever the
    // message is still empty.
    QString message;
    const auto finished = runProcess(program, arguments, environment, timeout, message);
    if (finished && finished->exitCode != 0) {
        message = QStringLiteral("%1 exited with code %2: %3")
                      .arg(commandLine(program, arguments))
                      .arg(finished->exitCode)
                      .arg(QString::fromLocal8Bit(finished->errorOutput).trimmed());
    }
    if (!message.isEmpty()) {
        if (error != nullptr)
            *error = message;
        return std::nullopt;
    }
    return finished->output;
}

namespace {

QString serviceName(Service service)
{
    switch (service) {
        case Service::X11:
            return desktopName();
        case Service::Pulse:
            return soundServerName();
        case Service::Cups:
            return QStringLiteral("cups");
    }
    return {};
}

}  // namespace

QString desktopName()
{
    // The default applies only when the variable is unset; one that is set but empty gives an
    // empty name.
    return qEnvironmentVariable("GBX_DESKTOP", QStringLiteral("x11"));
}

QString soundServerName()
{
    return qEnvironmentVariable("GBX_SOUND_SERVER", QStringLiteral("pulse"));
}

bool Services::load(const QList<Service>& services)
{
    const QString dir = qEnvironmentVariable("GBX_SERVICES_DIR");
    // An empty list needs no directory and succeeds.
    if (dir.isEmpty() && !services.isEmpty()) {
        m_error = QStringLiteral("GBX_SERVICES_DIR is not set: run the test through ctest");
        return false;
    }
    for (const Service service : services) {
        // Service::Cups reads cups.env, while the other two take their file name from the chosen
        // desktop or sound server, such as x11.env.
        const QString path = QDir(dir).filePath(serviceName(service) + QStringLiteral(".env"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_error = QStringLiteral("%1 is missing: the test fixture %2 is not running")
                          .arg(path, serviceName(service));
            return false;
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype equals = line.indexOf(u'=');
            // Splits at the first equals sign, so a value may contain more of them: "A=b=c" stores
            // "b=c" under A. Lines without a key are skipped, and a key that appears again
            // replaces the earlier value.
            if (equals > 0)
                m_services.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return true;
}

QProcessEnvironment Services::environment(const QString& home) const
{
    const QString runtimeDir = QDir(home).filePath(QStringLiteral(".runtime"));
    // mkpath() creates the missing parents too, so this also creates the home folder itself.
    QDir().mkpath(runtimeDir);
    // The XDG rules want the runtime directory open to its owner alone.
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"),
                       qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // A sanitizer build of the program reports its findings as the test run asks it to.
    const auto own = QProcessEnvironment::systemEnvironment();
    // Only the sanitizers' variables are copied from the test's own environment; other variables
    // stay out unless set here or by a loaded service.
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
    // Comes after the base variables, so a service can replace any of them, and before the bus
    // address, so a service cannot set that. The address is then built from whichever
    // XDG_RUNTIME_DIR is in force.
    environment.insert(m_services);
    // No session bus: neither the machine's nor one that libdbus would launch for the display.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=%1/bus")
                           .arg(environment.value(QStringLiteral("XDG_RUNTIME_DIR"))));
    return environment;
}

QString Services::value(const QString& key) const
{
    // An unknown key gives an empty string.
    return m_services.value(key);
}

}  // namespace gbx::e2e
