/*
 * Splits command lines and starts programs. startCommandLine goes through the desktop object,
 * while startDetached asks QProcess directly.
 */
#include "Process.h"

#include "Desktop.h"

#include <QProcess>

namespace platform {

Command splitCommandLine(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    Command command;
    // Taking the program out leaves only the arguments in words.
    command.program = words.takeFirst();
    command.arguments = words;
    return command;
}

void startDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty() || !QProcess::startDetached(program, arguments))
        throw ProcessError("cannot start " + program.toStdString());
}

void startCommandLine(const QString& commandLine)
{
    const Command command = splitCommandLine(commandLine);
    // A line of nothing but blanks also ends up here.
    if (command.program.isEmpty())
        throw ProcessError("empty command line");
    theDesktop().startProcess(command.program, command.arguments);
}

}  // namespace platform
