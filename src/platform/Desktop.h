#pragma once

#include "Print.h"
#include "Registry.h"
#include "SoundPlayer.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace platform {

// The operating system's services that Qt does not cover in the way the
// program needs them. This tree builds for Linux only: its implementation is
// QtDesktop in Desktop.cpp, with the services in the files beside it (the
// registry store in RegistryDesktop.cpp). Another system would get files of
// its own next to these, one per system, and src/platform/CMakeLists.txt
// would pick them in place of the Linux ones; nothing outside this folder
// would change. Tests install their own desktop through DesktopOverride.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual SoundPlayer& sounds() = 0;

    // A modal message with an OK button only, captioned with the program's
    // title; returns when the user closes it.
    virtual void messageBox(const QString& text) = 0;

    // Uniform in [0, 1); randomize seeds from the clock.
    virtual void randomize() = 0;
    virtual float rnd() = 0;

    // Where the system-information program is recorded.
    virtual Registry& systemRegistry() = 0;

    // Starts a program detached, never through a shell; throws ProcessError
    // when it cannot be started.
    virtual void startProcess(const QString& program, const QStringList& arguments) = 0;

    // The window's client area on one page of the default printer.
    virtual PrintOutcome printWindow(QWidget& window) = 0;
};

// The desktop in force for this process.
Desktop& theDesktop();

// Puts a desktop in force for as long as the guard lives (tests).
class DesktopOverride {
public:
    explicit DesktopOverride(Desktop& desktop);
    ~DesktopOverride();
    DesktopOverride(const DesktopOverride&) = delete;
    DesktopOverride& operator=(const DesktopOverride&) = delete;

private:
    Desktop* m_previous;
};

}  // namespace platform
