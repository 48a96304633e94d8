// The private services that tests/e2e/gbx-services starts (see the CTest fixtures in
// CMakeLists.txt here), and running the command-line tools that reach them.
//
// Everything that waits is bounded and reports failure through its return value plus
// errorString(), so a test can write QVERIFY2(result, qPrintable(harness.errorString())).
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace gbx::e2e {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

struct FinishedProcess {
    int exitCode = 0;
    QByteArray output;
    QByteArray errorOutput;
};

// Runs a command-line tool to completion within the timeout; nullopt (and *error) if it could
// not start, timed out or exited non-zero. Returns standard output.
[[nodiscard]] std::optional<QByteArray> runTool(const QString& program,
                                                const QStringList& arguments,
                                                const QProcessEnvironment& environment,
                                                Milliseconds timeout, QString* error);
// Like runTool(), but any exit code counts as finished.
[[nodiscard]] std::optional<FinishedProcess> runProcess(const QString& program,
                                                        const QStringList& arguments,
                                                        const QProcessEnvironment& environment,
                                                        Milliseconds timeout, QString& error);

// X11 is the desktop the test runs on: an X display with its window manager. Pulse is the
// sound server it runs on, which clients reach through PulseAudio's protocol.
enum class Service { X11, Pulse, Cups };

// The gbx-services desktop behind Service::X11: $GBX_DESKTOP, which CTest sets for a test run
// on each desktop, or openbox's "x11".
QString desktopName();
// The gbx-services sound server behind Service::Pulse: $GBX_SOUND_SERVER, which CTest sets for
// a test run on each sound server, or PulseAudio's "pulse".
QString soundServerName();

// The services a CTest fixture started, read from $GBX_SERVICES_DIR/<service>.env.
class Services {
public:
    [[nodiscard]] bool load(const QList<Service>& services);
    // A clean environment for the program under test: PATH, LANG, the sanitizers' options,
    // a private HOME (created), no session bus and the loaded services; never the machine's
    // own services.
    QProcessEnvironment environment(const QString& home) const;
    QString value(const QString& key) const;
    QString errorString() const { return m_error; }

private:
    QProcessEnvironment m_services;
    QString m_error;
};

}  // namespace gbx::e2e
