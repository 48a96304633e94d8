// Starting programs: split into words, started directly, never by a shell.
#include "fakes/FakeDesktop.h"
#include "platform/Process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how a command line is split into a program and its arguments, how a program is started,
// and which inputs raise ProcessError. The splitting and failure tests are table-driven: Qt runs
// the matching _data slot first, then the test body once per row. One test starts a real shell,
// while the command line tests look at what reached a FakeDesktop.
class TestProcess : public QObject {
    Q_OBJECT

private slots:
    void splitsCommandLine_data();
    void splitsCommandLine();
    void startsRealProgramDetached();
    void programThatCannotStartRaises_data();
    void programThatCannotStartRaises();
    void commandLineGoesThroughTheDesktop();
    void emptyCommandLineRaisesWithoutStarting();
};

void TestProcess::splitsCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("bare program") << "kinfocenter"
                                  << "kinfocenter" << QStringList();
    QTest::newRow("arguments") << "tool  -a   b"
                               << "tool" << QStringList{"-a", "b"};
    QTest::newRow("quoted path with blanks") << "\"/opt/my tools/x\" \"an arg\""
                                             << "/opt/my tools/x" << QStringList{"an arg"};
    // Without the C++ escapes the input is say """hi""": three quotes in a row stand for one
    // literal quote, so the argument keeps one on each side.
    QTest::newRow("literal quote") << "say \"\"\"hi\"\"\""
                                   << "say" << QStringList{"\"hi\""};
    QTest::newRow("shell syntax stays text")
        << "tool;reboot | cat > f $(id) `id` *"
        << "tool;reboot" << QStringList{"|", "cat", ">", "f", "$(id)", "`id`", "*"};
    // Splitting accepts a line without words and gives an empty program; the refusal comes later,
    // from startCommandLine.
    QTest::newRow("empty") << ""
                           << "" << QStringList();
    QTest::newRow("blanks only") << "   "
                                 << "" << QStringList();
}

void TestProcess::splitsCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const platform::Command command = platform::splitCommandLine(commandLine);
    QCOMPARE(command.program, program);
    QCOMPARE(command.arguments, arguments);
}

void TestProcess::startsRealProgramDetached()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("marker");
    // With -c, sh takes the next argument as $0, so the marker path reaches the script without
    // being pasted into its text.
    platform::startDetached("/bin/sh", {"-c", "echo started > \"$0\"", marker});
    // The start does not wait for the program, so the test polls. The redirection creates the file
    // before echo writes to it, hence the check on size as well.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker) && QFile(marker).size() > 0, 10000);
}

void TestProcess::programThatCannotStartRaises_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << "/nonexistent/program";
    QTest::newRow("empty") << "";
    QTest::newRow("not executable") << "/etc/hostname";
}

void TestProcess::programThatCannotStartRaises()
{
    QFETCH(QString, program);
    QVERIFY_THROWS_EXCEPTION(platform::ProcessError, platform::startDetached(program, {}));
}

void TestProcess::commandLineGoesThroughTheDesktop()
{
    // The fake is not passed to startCommandLine, so it must exist before the call. Each entry in
    // its list is the program followed by its arguments.
    FakeDesktop desktop;
    platform::startCommandLine("\"/opt/a b/tool\" --x");
    QCOMPARE(desktop.started, (QList<QStringList>{{"/opt/a b/tool", "--x"}}));
}

void TestProcess::emptyCommandLineRaisesWithoutStarting()
{
    FakeDesktop desktop;
    QVERIFY_THROWS_EXCEPTION(platform::ProcessError, platform::startCommandLine("  "));
    QCOMPARE(desktop.started.size(), 0);
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
