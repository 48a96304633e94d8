#include "Process.h"

#include "Desktop.h"

#include <QProcess>

namespace platform {

Command SplitCommandLine(const QString& commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return {};
    Command command;
    command.program = words.takeFirst();
    command.arguments = words;
    return command;
}

void StartDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty() || !QProcess::startDetached(program, arguments))
        throw ProcessError("cannot start " + program.toStdString());
}

void StartCommandLine(const QString& commandLine)
{
    const Command command = SplitCommandLine(commandLine);
    if (command.program.isEmpty())
        throw ProcessError("empty command line");
    TheDesktop().StartProcess(command.program, command.arguments);
}

}  // namespace platform
