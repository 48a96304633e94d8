/*
 * Runs the tested program as a child process and lets a test wait for its window or its exit.
 * start() sends both output streams to files in a temporary directory, numbered by run, and the
 * waiting methods quote the end of standard error when they fail. The waits also drive QProcess,
 * which notices the child's end while it is being waited on. One object can start the program
 * again once the previous run has ended.
 */
#include "ProgramUnderTest.h"

#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>

namespace gbx::e2e {

namespace {

// Trims the text first, so blank lines at the end use up none of the count. With 25 lines and a
// count of 20, mid(5) keeps the last 20; with fewer lines the start is held at 0.
QString lastLines(const QString& text, qsizetype count = 20)
{
    const QStringList lines = text.trimmed().split(u'\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(u'\n');
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(const QProcessEnvironment& environment)
    : m_environment(environment), m_program(qEnvironmentVariable("GBX_PROGRAM"))
{
}

ProgramUnderTest::~ProgramUnderTest()
{
    // Ends a program that a test left running, with at most 5 seconds of waiting for it to go.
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
    // Must come before the outputFile() calls below, which put the number in the name: the first
    // run writes run1.stdout and run1.stderr, the next one run2.stdout, so a new run does not
    // overwrite the output of an earlier one.
    ++m_starts;
    m_process.setProcessEnvironment(m_environment);
    m_process.setWorkingDirectory(workingDirectory);
    m_process.setStandardOutputFile(outputFile("stdout"));
    m_process.setStandardErrorFile(outputFile("stderr"));
    // With a command set, its first element becomes the executable, followed by its own arguments,
    // the program and the program's arguments.
    if (m_through.isEmpty())
        m_process.start(m_program, arguments);
    else
        m_process.start(m_through.front(), m_through.mid(1) + QStringList{m_program} + arguments);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("could not start %1: %2").arg(m_program, m_process.errorString());
        return false;
    }
    return true;
}

std::optional<WindowId> ProgramUnderTest::waitForWindow(const QString& title, Milliseconds timeout)
{
    XDisplay display(m_environment);
    const QDeadlineTimer deadline(timeout);
    while (isRunning()) {
        const auto windows = display.windowsTitled(title, processId());
        if (!windows) {
            m_error = display.errorString();
            return std::nullopt;
        }
        if (!windows->isEmpty())
            return windows->first();
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("no visible window titled \"%1\" within %2 ms; %3\n%4")
                          .arg(title)
                          .arg(timeout.count())
                          .arg(display.describeWindows(), describeState());
            return std::nullopt;
        }
        // Serves as the pause between two looks and also lets QProcess notice an exit, which ends
        // the loop without waiting for the deadline.
        m_process.waitForFinished(50);
    }
    m_error = QStringLiteral("no window titled \"%1\": %2").arg(title, describeState());
    return std::nullopt;
}

std::optional<int> ProgramUnderTest::waitForExit(Milliseconds timeout)
{
    // A QProcess that never ran reports a normal exit with code 0, which would pass for success.
    if (m_starts == 0) {
        m_error = QStringLiteral("the program was never started");
        return std::nullopt;
    }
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
    // Uses the current run number, so standardOutput() and standardError() read the latest run.
    // Before the first start the name has run0, and with no such file readText() returns an empty
    // string.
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
    const QString errors = lastLines(standardError());
    return errors.isEmpty() ? state
                            : state + QStringLiteral("; its standard error ends with:\n") + errors;
}

}  // namespace gbx::e2e
