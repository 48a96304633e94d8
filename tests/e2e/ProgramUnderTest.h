// The program under test, started as a separate process on the private services.
#pragma once

#include "XDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace gbx::e2e {

class ProgramUnderTest {
public:
    // The program is $GBX_PROGRAM unless setProgram() says otherwise.
    explicit ProgramUnderTest(const QProcessEnvironment& environment);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    void setProgram(const QString& path) { m_program = path; }
    // Starts the program through `command` and its arguments, e.g. setpriv to run it as
    // another user; the command must become the program (exec), keeping the process id.
    void runThrough(const QStringList& command) { m_through = command; }
    // The environment of the next start().
    const QProcessEnvironment& environment() const { return m_environment; }
    void setEnvironment(const QProcessEnvironment& environment) { m_environment = environment; }
    [[nodiscard]] bool start(const QStringList& arguments = {},
                             const QString& workingDirectory = {});
    [[nodiscard]] std::optional<WindowId> waitForWindow(const QString& title,
                                                        Milliseconds timeout = 15s);
    // The exit code of a normal exit; nullopt if it crashed or is still running.
    [[nodiscard]] std::optional<int> waitForExit(Milliseconds timeout = 15s);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

    QString standardOutput() const;
    QString standardError() const;
    QString errorString() const { return m_error; }

private:
    QString outputFile(const char* suffix) const;
    QString describeState() const;

    QProcessEnvironment m_environment;
    QString m_program;
    QStringList m_through;
    QTemporaryDir m_outputDir;
    int m_starts = 0;
    QProcess m_process;
    QString m_error;
};

}  // namespace gbx::e2e
