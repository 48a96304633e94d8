// The command line and the manual page, as someone meets them in a terminal: --help and
// --version answer without any display, mistakes get a short usage and exit code 2, both in
// the desktop's language, Qt's own options still reach Qt, and the manual page renders
// cleanly and covers the options.
#include "config.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one process left behind after ending by itself. run() returns no Run at all when the start
// fails, the time runs out or the process crashes, so an exitCode found here is the program's own.
struct Run {
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// A terminal with no display of any kind.
QProcessEnvironment noDisplay(const QString& home)
{
    // Starts out empty rather than as a copy of the tester's environment, so no DISPLAY, LANG,
    // LANGUAGE or XDG_CONFIG_HOME from the machine can sway a result.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home);
    // LC_ALL outranks LANG and LC_MESSAGES, so runs without settings of their own answer in
    // English wherever the tests run.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Passed on only when set, so that an instrumented program keeps the tester's sanitizer
    // options and an unset one stays absent instead of becoming empty.
    for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(sanitizer))
            environment.insert(QString::fromLatin1(sanitizer), qEnvironmentVariable(sanitizer));
    }
    return environment;
}

}  // namespace

// Qt Test runs the private slots in the order declared and calls a test once for each row of the
// slot with the same name plus _data. Most tests go through run(); qtOptionsReachQt() and
// manualPageRendersAndCoversOptions() drive a QProcess themselves.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void mistakesGetShortUsage_data();
    void mistakesGetShortUsage();
    void speaksDesktopLanguage_data();
    void speaksDesktopLanguage();
    void mistakesInDesktopLanguage();
    void missingCatalogueMeansEnglish();
    void qtOptionsReachQt();
    void manualPageRendersAndCoversOptions();

private:
    // An empty `program` means m_program. Callers must check the result before reading it, as
    // nullopt stands for a process that did not end normally.
    std::optional<Run> run(const QStringList& arguments, const QStringList& settings = {},
                           const QString& program = {});
    bool leftNoFiles();

    // Shared by all tests as the working folder of the program, with HOME set to a path inside it.
    // A file dropped here by one test would make leftNoFiles() fail in a later one.
    QTemporaryDir m_work;
    const QString m_program = qEnvironmentVariable("GBX_PROGRAM");
};

// `settings` replace the terminal's locale ("LANG=de_DE.UTF-8").
std::optional<Run> TestCommandLine::run(const QStringList& arguments, const QStringList& settings,
                                        const QString& program)
{
    QProcess process;
    QProcessEnvironment environment = noDisplay(m_work.filePath(QStringLiteral("home")));
    // Has to come before the loop: a row that names LC_ALL itself puts it back there, while for
    // the others a leftover C.UTF-8 would override their LANG.
    if (!settings.isEmpty())
        environment.remove(QStringLiteral("LC_ALL"));
    // Splits at the first equals sign: "LANG=de_DE.UTF-8" gives LANG and de_DE.UTF-8. "LANG="
    // gives a variable that is set but empty, which the "empty" row relies on.
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_work.path());
    process.start(program.isEmpty() ? m_program : program, arguments);
    // waitForFinished() is false both for a program that could not start and for one still running
    // after 30 seconds. A crash does finish, so it needs the second test; its exit code would mean
    // nothing.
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
    // Looks at plain files directly in the working folder, names with a leading dot included.
    // Subfolders do not count, so the "alone" folder of missingCatalogueMeansEnglish() does no
    // harm.
    return QDir(m_work.path()).entryList(QDir::Files | QDir::Hidden).isEmpty();
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // a regular expression for all of standard output
    // A dot does not match a line break, so each "(.*\n)*" stands for any number of whole lines
    // between the fixed ones. Nothing may follow the --config-home entry, because
    // answersWithoutDisplay() matches the pattern against the entire output.
    const QString help = QStringLiteral(
        "Usage: grudgebox \\[options\\]\\n(.*\\n)*"
        "Settings: GBX\\.stg in the current folder; with --config-home, .*\\n"
        ".*\\$XDG_CONFIG_HOME/grudgebox/GBX\\.stg \\(~/\\.config/grudgebox/ when unset\\)\\.\\n"
        "(.*\\n)*"
        "  -h, --help +Displays this help and exits\\.\\n"
        "  -v, --version +Displays the version and exits\\.\\n"
        "  --config-home +Keeps GBX\\.stg in \\$XDG_CONFIG_HOME/grudgebox/ rather than in\\n"
        " +the current folder, taking over one left in the home folder\\.\\n");
    // Escaped because the version goes into a pattern, where a plain dot would match any
    // character.
    const QString version =
        QStringLiteral("grudgebox %1\\n").arg(QRegularExpression::escape(config::Version));
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // "-platform" takes the next argument as its value and "-style=Fusion" carries its own, so
    // both forms must be passed over to find --version. The xcb platform cannot start without a
    // display, so exit code 0 also shows that none was loaded.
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
    // Anchored at both ends, so a stray line before or after the expected text fails the test.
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
    // Letters are not taken apart into -h and -v: "-hv" is one unknown option named hv.
    QTest::newRow("letters run together") << QStringList{"-hv"} << "Unknown option 'hv'.";
    QTest::newRow("a file name") << QStringList{"GBX.stg"} << "Unexpected argument 'GBX.stg'.";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << "Missing value after '-platform'.";
    // A mistake wins over --help: the exit code is 2 and no help reaches standard output.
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
    // Compared as a whole, so any further line on standard error, such as a warning from a
    // library, fails the row.
    QCOMPARE(result->standardError, QStringLiteral("grudgebox: %1\n"
                                                   "Usage: grudgebox [options]\n"
                                                   "Try 'grudgebox --help' for more information.\n")
                                        .arg(complaint));
    QVERIFY(leftNoFiles());
}

namespace {

// The usage line and the description of --help, as each language says them.
const QStringList English{"Usage: grudgebox [options]", "Displays this help and exits."};
const QStringList German{"Aufruf: grudgebox [Optionen]",
                         "Zeigt diese Hilfe an und beendet das Programm."};
const QStringList Japanese{"使い方: grudgebox [オプション]", "このヘルプを表示して終了します。"};
const QStringList Hebrew{"שימוש: grudgebox [אפשרויות]", "הצגת העזרה הזו ויציאה."};

}  // namespace

// The language is the desktop's: the LANGUAGE list first, then LC_ALL, LC_MESSAGES and LANG;
// English when none of them names a language with a catalogue, whatever they hold.
void TestCommandLine::speaksDesktopLanguage_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << German;
    QTest::newRow("LANGUAGE over LANG")
        << QStringList{"LANGUAGE=ja", "LANG=de_DE.UTF-8"} << Japanese;
    // Greek and Estonian are passed over, Hebrew is taken, and German behind it is not reached.
    QTest::newRow("first of LANGUAGE with a catalogue")
        << QStringList{"LANGUAGE=el:et:he:de", "LANG=el_GR.UTF-8"} << Hebrew;
    // English ends the search although a language with a catalogue follows. Were en_GB passed over
    // like Greek above, this row would come out German.
    QTest::newRow("English in LANGUAGE before German")
        << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << English;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=ja_JP.UTF-8", "LANG=de_DE.UTF-8"} << Japanese;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=he_IL.UTF-8", "LANG=ja_JP.UTF-8"} << Hebrew;
    QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << German;
    QTest::newRow("no catalogue for Greek") << QStringList{"LANG=el_GR.UTF-8"} << English;
    QTest::newRow("C") << QStringList{"LANG=C"} << English;
    // As GNU gettext: the C locale ignores LANGUAGE; C.UTF-8 does not.
    QTest::newRow("LC_ALL=C over LANGUAGE")
        << QStringList{"LC_ALL=C", "LANGUAGE=de", "LANG=de_DE.UTF-8"} << English;
    QTest::newRow("LC_MESSAGES=POSIX over LANGUAGE")
        << QStringList{"LC_MESSAGES=POSIX", "LANGUAGE=ja", "LANG=de_DE.UTF-8"} << English;
    // run() has removed LC_ALL and nothing takes its place, so the locale is C and LANGUAGE is
    // ignored.
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANGUAGE=de"} << English;
    QTest::newRow("LANGUAGE under C.UTF-8")
        << QStringList{"LANGUAGE=ja", "LANG=C.UTF-8"} << Japanese;
    QTest::newRow("empty") << QStringList{"LANG=", "LANGUAGE="} << English;
    QTest::newRow("garbage") << QStringList{"LANG=garbage"} << English;
    QTest::newRow("a path in LANGUAGE")
        << QStringList{"LANGUAGE=../../../../etc/passwd", "LANG=C.UTF-8"} << English;
    // An unusable entry does not end the list; the search goes on to de.
    QTest::newRow("a path, then German")
        << QStringList{"LANGUAGE=../../de:de", "LANG=C.UTF-8"} << German;
}

void TestCommandLine::speaksDesktopLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, expected);
    const auto result = run({"--help"}, settings);
    QVERIFY(result);
    QCOMPARE(result->exitCode, 0);
    QCOMPARE(result->standardError, QString());
    const QStringList lines = result->standardOutput.split(u'\n');
    QCOMPARE(lines.front(), expected[0]);
    // The line breaks on both sides make the description fill the rest of its line, while " +"
    // leaves the column width free to differ between languages.
    QVERIFY2(
        result->standardOutput.contains(QRegularExpression(
            QStringLiteral("\n  -h, --help +%1\n").arg(QRegularExpression::escape(expected[1])))),
        qPrintable(result->standardOutput));
}

// Qt's complaint and the program's usage lines, both in German.
void TestCommandLine::mistakesInDesktopLanguage()
{
    const auto result = run({"--bogus"}, {"LANG=de_DE.UTF-8"});
    QVERIFY(result);
    QCOMPARE(result->exitCode, 2);
    // The same three lines as in mistakesGetShortUsage(). The complaint comes from Qt's
    // translation and the other two from the program's, so both must be loaded before the
    // arguments are checked.
    QCOMPARE(result->standardError,
             QStringLiteral("grudgebox: Unbekannte Option „bogus“.\n"
                            "Aufruf: grudgebox [Optionen]\n"
                            "„grudgebox --help“ zeigt mehr Informationen.\n"));
}

// A copy of the program without its translations folder answers in English, quietly.
void TestCommandLine::missingCatalogueMeansEnglish()
{
    // A folder of its own, so that no translations lie beside the copy. LANG asks for German,
    // which the program in its usual place does answer with.
    const QString copy = m_work.filePath(QStringLiteral("alone/grudgebox"));
    QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("alone"))));
    QVERIFY(QFile::copy(m_program, copy));
    const auto result = run({"--help"}, {"LANG=de_DE.UTF-8"}, copy);
    // Removed before the result is checked, since a failing QVERIFY leaves the function at once
    // and the copy would stay behind.
    QVERIFY(QFile::remove(copy));
    QVERIFY(result);
    QCOMPARE(result->exitCode, 0);
    QCOMPARE(result->standardError, QString());
    QVERIFY2(result->standardOutput.startsWith(English[0] + u'\n'),
             qPrintable(result->standardOutput));
    QVERIFY2(result->standardOutput.contains(English[1]), qPrintable(result->standardOutput));
}

// Without a display the program could only start on the platform the option names: proof
// that the option passed the check and reached Qt.
void TestCommandLine::qtOptionsReachQt()
{
    // Not through run(), which waits for an end and counts a program that keeps running as a
    // failure; here that is the wanted outcome.
    QProcess process;
    process.setProcessEnvironment(noDisplay(m_work.filePath(QStringLiteral("home"))));
    process.setWorkingDirectory(m_work.path());
    process.start(m_program, {"-platform", "offscreen", "-style", "Fusion", "-reverse"});
    QVERIFY(process.waitForStarted());
    // False is the good result: after 3 seconds the program is still running. A refused option
    // would have ended it with a usage message.
    const bool ended = process.waitForFinished(3000);
    const QString standardError = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(
        !ended,
        qPrintable(QStringLiteral("exit code %1: %2").arg(process.exitCode()).arg(standardError)));
    // Asks the program to quit and checks only that it does so within 10 seconds, not how, as
    // ending on a signal need not count as a normal exit.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    // The program's own complaints begin with its name and a colon. Other messages on standard
    // error are let through.
    QVERIFY2(!standardError.contains(QStringLiteral("grudgebox:")), qPrintable(standardError));
}

void TestCommandLine::manualPageRendersAndCoversOptions()
{
    const QString page = qEnvironmentVariable("GBX_MANUAL_PAGE");
    QProcess man;
    QProcessEnvironment environment = noDisplay(m_work.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("MANROFFSEQ"), QString());
    // Fixes the line width, so the page is laid out the same whatever terminal the tests run in.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(environment);
    // "-l" takes the page as a file instead of searching the installed manuals, and "--warnings"
    // sends the formatter's warnings to standard error, which must stay empty.
    man.start(QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-l", "-Tutf8", page});
    QVERIFY2(man.waitForFinished(30000), qPrintable(man.errorString()));
    const QString warnings = QString::fromUtf8(man.readAllStandardError());
    QCOMPARE(man.exitCode(), 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    // Plain text: strip the overstrike that marks bold and underlined letters.
    const QString text =
        QString::fromUtf8(man.readAllStandardOutput()).remove(QRegularExpression(".\b"));

    // The options are taken from the help itself, so one added there must also appear in the
    // manual page for this test to pass.
    const auto help = run({"--help"});
    QVERIFY(help);
    // The lookbehind keeps a dash inside a word from starting a match: "--config-home" is found
    // once as a whole, not again as "-home".
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    QStringList options;
    for (const auto& match : option.globalMatch(help->standardOutput))
        options << match.captured();
    // -h, --help, -v and --version make four. Without this check a pattern that found nothing
    // would let the loop below pass without testing anything.
    QVERIFY2(options.size() >= 4, qPrintable(help->standardOutput));
    for (const QString& name : std::as_const(options))
        QVERIFY2(text.contains(name), qPrintable(name));
    // Subjects the page must cover besides the options. The version is among them, so the page has
    // to change along with config::Version.
    for (const char* topic :
         {"GBX.stg", "current working directory", "XDG_CONFIG_HOME", "~/.config/grudgebox/GBX.stg",
          "DISPLAY", "PULSE_SERVER", "CUPS_SERVER", "EXIT STATUS", config::Version.data()})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
}

// Creates no GUI application, so the test itself runs without a display too.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
