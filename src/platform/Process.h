#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// Starting other programs: always directly, never through a shell, so a
// command line can name a program and its arguments but run nothing else.
namespace platform {

class ProcessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    QString program;
    QStringList arguments;
};

// Blanks separate the words; double quotes keep blanks inside one, and three
// double quotes stand for a literal one. Nothing else is special.
Command splitCommandLine(const QString& commandLine);

// Starts the program on its own, detached from this process; throws
// ProcessError when there is nothing that can be started.
void startDetached(const QString& program, const QStringList& arguments);

// Splits the command line and has the desktop start it; throws ProcessError
// for an empty command line or one that cannot be started.
void startCommandLine(const QString& commandLine);

}  // namespace platform
