// One run of the program under test, as most end-to-end tests need it: a private working
// directory and home folder, the private X display, and the program itself.
#pragma once

#include "Design.h"
#include "ProgramUnderTest.h"
#include "Services.h"

#include <QByteArray>
#include <QPoint>
#include <QTemporaryDir>

#include <memory>

namespace gbx::e2e {

class Session {
public:
    // `program` is $GBX_PROGRAM unless given.
    explicit Session(const Services& services, const QString& program = {});

    QString workingDirectory() const { return m_dir.filePath(QStringLiteral("work")); }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    const QProcessEnvironment& environment() const { return m_environment; }
    XDisplay& display() { return *m_display; }
    ProgramUnderTest& program() { return *m_program; }

    // GBX.stg in the working directory; settings() reads "<missing>" when there is none.
    QString settingsPath() const;
    [[nodiscard]] bool writeSettings(const QByteArray& bytes) const;
    QByteArray settings() const;

    // Starts the program (again, once it has ended) and waits for its main window.
    [[nodiscard]] std::optional<WindowId> startMain(const QStringList& arguments = {},
                                                    const QString& workingDirectory = {});
    // Alt+X on the main window when the save cannot succeed: waits for the message box, which
    // carries the program's title too, while the program still runs, and closes it with Return.
    [[nodiscard]] bool exitThroughFailedSave(WindowId main);
    // Screen position of the centre of sound button `index` of the main window.
    [[nodiscard]] std::optional<QPoint> buttonCentre(WindowId main, int index);

    // What a failed test needs to be understood: the shown windows and the program's stderr.
    QString describe();
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<ProgramUnderTest> m_program;
    QString m_error;
};

}  // namespace gbx::e2e
