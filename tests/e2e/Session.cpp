/*
 * Bundles what one test run needs: temporary folders, an environment, a display connection and the
 * program. The constructor builds them in that order, each from the one before. Tests then start
 * the program, drive its windows and read or write its settings file. When a step fails, the
 * message of the display or the program is copied to m_error.
 */
#include "Session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace gbx::e2e {
// The initializers depend on the member order in the header: m_dir must exist before home() is
// called, and m_environment before the display and the program receive it.
Session::Session(const Services& services, const QString& program)
    : m_environment(services.environment(home())),
      m_display(std::make_unique<XDisplay>(m_environment)),
      m_program(std::make_unique<ProgramUnderTest>(m_environment))
{
    QDir().mkpath(workingDirectory());
    if (!program.isEmpty())
        m_program->setProgram(program);
}

QString Session::settingsPath() const
{
    return QDir(workingDirectory()).filePath(QStringLiteral("GBX.stg"));
}

bool Session::writeSettings(const QByteArray& bytes) const
{
    QFile file(settingsPath());
    // A write that stores fewer bytes than given counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Session::settings() const
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::optional<WindowId> Session::startMain(const QStringList& arguments,
                                           const QString& workingDirectory)
{
    const QString directory =
        workingDirectory.isEmpty() ? this->workingDirectory() : workingDirectory;
    std::optional<WindowId> window;
    if (m_program->start(arguments, directory))
        window = m_program->waitForWindow(MainTitle);
    if (!window)
        m_error = m_program->errorString();
    return window;
}

bool Session::exitThroughFailedSave(WindowId main)
{
    if (!m_display->key(main, QStringLiteral("alt+x"))) {
        m_error = m_display->errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (m_program->isRunning() && !deadline.hasExpired()) {
        const auto windows = m_display->windowsTitled(MainTitle, m_program->processId());
        // The message box has the same title as the main window, so two matches mean that it is
        // open. A failed listing is not an error here; the loop just looks again.
        if (windows && windows->size() == 2) {
            if (m_display->key(QStringLiteral("Return")))
                return true;
            m_error = m_display->errorString();
            return false;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("no message box about the failed save; ") + describe();
    return false;
}

std::optional<QPoint> Session::buttonCentre(WindowId main, int index)
{
    const auto client = m_display->geometry(main);
    if (!client) {
        m_error = m_display->errorString();
        return std::nullopt;
    }
    // QRect::bottom() is the last row inside, so adding 1 gives the lower edge: top 100 and height
    // 300 give 399 + 1 = 400. The button row is measured up from that edge. The index counts from
    // 0 at the left and is not checked against a number of buttons.
    return QPoint(client->left() + ButtonPitch * index + ButtonSize / 2,
                  client->bottom() + 1 - ButtonRowHeight + ButtonSize / 2);
}

QString Session::describe()
{
    return QStringLiteral("windows: %1\nstderr: %2")
        .arg(m_display->describeWindows(), m_program->standardError());
}

}  // namespace gbx::e2e
