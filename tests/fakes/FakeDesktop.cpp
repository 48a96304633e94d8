/*
 * Logs each request before acting on it, so a test can check the calls even when the scripted
 * answer is a failure.
 */
#include "FakeDesktop.h"

#include "platform/Process.h"

#include <QWidget>

void FakeDesktop::play(const QString& path, const QString& title)
{
    played << path;
    titles << title;
    if (onPlay)
        onPlay(path);
}

float FakeDesktop::rnd()
{
    ++drawsTaken;
    if (draws.empty())
        return 0.0f;
    // Draws are used up from the front: with 0.2 and 0.7 queued, three calls give 0.2, 0.7 and 0.
    const float draw = draws.front();
    draws.pop_front();
    return draw;
}

void FakeDesktop::startProcess(const QString& program, const QStringList& arguments)
{
    started << (QStringList{program} + arguments);
    if (startFails)
        throw platform::ProcessError("cannot start " + program.toStdString());
    if (startForReal)
        platform::startDetached(program, arguments);
}

platform::PrintOutcome FakeDesktop::printWindow(QWidget& window)
{
    printed << window.windowTitle();
    return printOutcome;
}
