// The program's save killed with SIGKILL at random moments, hundreds of times: GBX.stg is
// always the old or the new file, whole, never a torn or empty one.
#include "SaveDriver.h"
#include "core/Conversions.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <chrono>
#include <thread>

namespace {

constexpr int Kills = 600;
constexpr int MaxDelayMicroseconds = 3000;

qint16 nextCount(qint16 count)
{
    return static_cast<qint16>(count % LastCount + 1);
}

// The file a save with this count writes: the driver has no window, so both edges are 0.
QByteArray fileWithCount(qint16 count)
{
    const qint16 worry = count % 2 ? core::True : core::False;
    return core::joinLines(core::formatSettingsLines(0, 0, count, worry));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestInterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_driver = qEnvironmentVariable("GBX_SAVE_DRIVER");
        QVERIFY2(QFile::exists(m_driver), "GBX_SAVE_DRIVER names no program: run through ctest");
    }

    void everyKillLeavesTheOldOrTheNewFileWhole()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("GBX.stg"));
        QFile seed(settings);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(fileWithCount(LastCount));
        seed.close();

        qint16 count = LastCount;  // the count of the whole file on disk
        int caughtCommitted = 0;   // kills after a save reached the disk, before it was reported
        auto* random = QRandomGenerator::global();
        for (int kill = 0; kill < Kills; ++kill) {
            QProcess driver;
            driver.setWorkingDirectory(dir.path());
            driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            driver.start(m_driver, {});
            QVERIFY2(driver.waitForStarted(), qPrintable(driver.errorString()));
            // The first report is the count read; the second, the first save's.
            QVERIFY(waitForLines(driver, 2));
            std::this_thread::sleep_for(
                std::chrono::microseconds(random->bounded(MaxDelayMicroseconds)));
            ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
            QVERIFY(driver.waitForFinished());
            QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

            const QList<QByteArray> reports = driver.readAllStandardOutput().split('\n');
            QCOMPARE(reports.front(), "ready " + QByteArray::number(count));
            const QByteArray lastReport = reports.size() > 2 ? reports[reports.size() - 2] : "";
            QVERIFY2(!lastReport.startsWith("failed"), lastReport.constData());
            const auto reported = static_cast<qint16>(lastReport.toShort());

            const QByteArray bytes = readAll(settings);
            const qint16 next = nextCount(reported);
            QVERIFY2(bytes == fileWithCount(reported) || bytes == fileWithCount(next),
                     qPrintable(QStringLiteral("kill %1 after save %2 left: %3")
                                    .arg(kill)
                                    .arg(reported)
                                    .arg(QString::fromLatin1(bytes.toPercentEncoding()))));
            caughtCommitted += bytes == fileWithCount(next) ? 1 : 0;
            count = bytes == fileWithCount(next) ? next : reported;
        }
        qInfo("%d kills; %d landed after a save reached the disk and before it was reported", Kills,
              caughtCommitted);
        const QStringList files =
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        qInfo("files left: %s", qPrintable(files.join(u' ')));
    }

private:
    static bool waitForLines(QProcess& process, int lines)
    {
        while (process.peek(1 << 16).count('\n') < lines) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        return true;
    }

    QString m_driver;
};

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
