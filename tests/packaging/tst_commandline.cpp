// The command line and the manual page, as someone meets them in a terminal: --help and
// --version answer without any display, mistakes get a short usage and exit code 2, Qt's own
// options still reach Qt, and the manual page renders cleanly and covers the options.
#include "config.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// A terminal with no display of any kind.
QProcessEnvironment noDisplay(const QString& home)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(sanitizer))
            environment.insert(QString::fromLatin1(sanitizer), qEnvironmentVariable(sanitizer));
    }
    return environment;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void mistakesGetShortUsage_data();
    void mistakesGetShortUsage();
    void qtOptionsReachQt();
    void manualPageRendersAndCoversOptions();

private:
    std::optional<Run> run(const QStringList& arguments);
    bool leftNoFiles();

    QTemporaryDir m_work;
    const QString m_program = qEnvironmentVariable("GBX_PROGRAM");
};

std::optional<Run> TestCommandLine::run(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(noDisplay(m_work.filePath(QStringLiteral("home"))));
    process.setWorkingDirectory(m_work.path());
    process.start(m_program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("%s did not end normally: %s", qPrintable(m_program),
                 qPrintable(process.errorString()));
        return std::nullopt;
    }
    return Run{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
               QString::fromLocal8Bit(process.readAllStandardError())};
}

// Answering the command line must not write settings or anything else.
bool TestCommandLine::leftNoFiles()
{
    return QDir(m_work.path()).entryList(QDir::Files | QDir::Hidden).isEmpty();
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // a regular expression for all of standard output
    const QString help = QStringLiteral(
        "Usage: grudgebox \\[options\\]\\n(.*\\n)*"
        "Settings: GBX\\.stg in the current folder; with --config-home, .*\\n"
        ".*\\$XDG_CONFIG_HOME/grudgebox/GBX\\.stg \\(~/\\.config/grudgebox/ when unset\\)\\.\\n"
        "(.*\\n)*"
        "  -h, --help +Displays this help and exits\\.\\n"
        "  -v, --version +Displays the version and exits\\.\\n"
        "  --config-home +Keeps GBX\\.stg in \\$XDG_CONFIG_HOME/grudgebox/ rather than in\\n"
        " +the current folder, taking over one left in the home folder\\.\\n");
    const QString version =
        QStringLiteral("grudgebox %1\\n").arg(QRegularExpression::escape(config::Version));
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "xcb", "-style=Fusion", "--version"} << version;
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const auto result = run(arguments);
    QVERIFY(result);
    QCOMPARE(result->exitCode, 0);
    QCOMPARE(result->standardError, QString());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(expected));
    QVERIFY2(pattern.match(result->standardOutput).hasMatch(), qPrintable(result->standardOutput));
    QVERIFY(leftNoFiles());
}

void TestCommandLine::mistakesGetShortUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("unknown letter") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("letters run together") << QStringList{"-hv"} << "Unknown option 'hv'.";
    QTest::newRow("a file name") << QStringList{"GBX.stg"} << "Unexpected argument 'GBX.stg'.";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << "Missing value after '-platform'.";
    QTest::newRow("mistake beside --help")
        << QStringList{"--help", "--bogus"} << "Unknown option 'bogus'.";
}

void TestCommandLine::mistakesGetShortUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    const auto result = run(arguments);
    QVERIFY(result);
    QCOMPARE(result->exitCode, 2);
    QCOMPARE(result->standardOutput, QString());
    QCOMPARE(result->standardError, QStringLiteral("grudgebox: %1\n"
                                                   "Usage: grudgebox [options]\n"
                                                   "Try 'grudgebox --help' for more information.\n")
                                        .arg(complaint));
    QVERIFY(leftNoFiles());
}

// Without a display the program could only start on the platform the option names: proof
// that the option passed the check and reached Qt.
void TestCommandLine::qtOptionsReachQt()
{
    QProcess process;
    process.setProcessEnvironment(noDisplay(m_work.filePath(QStringLiteral("home"))));
    process.setWorkingDirectory(m_work.path());
    process.start(m_program, {"-platform", "offscreen", "-style", "Fusion", "-reverse"});
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    const QString standardError = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(
        !ended,
        qPrintable(QStringLiteral("exit code %1: %2").arg(process.exitCode()).arg(standardError)));
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(!standardError.contains(QStringLiteral("grudgebox:")), qPrintable(standardError));
}

void TestCommandLine::manualPageRendersAndCoversOptions()
{
    const QString page = qEnvironmentVariable("GBX_MANUAL_PAGE");
    QProcess man;
    QProcessEnvironment environment = noDisplay(m_work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("MANROFFSEQ"), QString());
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", page});
    QVERIFY2(man.waitForFinished(30000), qPrintable(man.errorString()));
    const QString warnings = QString::fromUtf8(man.readAllStandardError());
    QCOMPARE(man.exitCode(), 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    // Plain text: strip the overstrike that marks bold and underlined letters.
    const QString text =
        QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(".\b"));

    const auto help = run({"--help"});
    QVERIFY(help);
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QStringList options;
    for (const auto& match : option.globalMatch(help->standardOutput))
        options << match.captured();
    QVERIFY2(options.size() >= 4, qPrintable(help->standardOutput));
    for (const QString& name : std::as_const(options))
        QVERIFY2(text.contains(name), qPrintable(name));
    for (const char* topic :
         {"GBX.stg", "current working directory", "XDG_CONFIG_HOME", "~/.config/grudgebox/GBX.stg",
          "DISPLAY", "PULSE_SERVER", "CUPS_SERVER", "EXIT STATUS", config::Version.data()})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
