// The command line: its options, and the answers to --help, --version and mistakes, which
// need no display.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static const QString ConfigHomeOption;

    // The program's options, and Qt's, hidden from --help, so that they pass the check for
    // unknown options before any display is needed.
    static void describeOptions(QCommandLineParser& parser);

    // Answers --help, --version and mistakes; the exit code when the program ends here,
    // nothing when it goes on to open its window.
    static std::optional<int> handle(QCommandLineParser& parser, const QStringList& arguments);

    // The languages the program's catalogues serve, besides English.
    static QStringList languages();
};
