// The contribution form on a real display, printed through a private print
// scheduler whose default queue writes PDFs; and what happens without one.
#include "Design.h"
#include "PrintQueue.h"
#include "ProgramUnderTest.h"
#include "Sound.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

bool IsPaper(QRgb pixel)
{
    return qGray(pixel) > 245;
}

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsPaper(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int DarkPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && IsDark(image.pixel(x, y));
    }
    return count;
}

// Where the two pictures differ.
QRect Changed(const QImage& before, const QImage& after)
{
    QRect changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (qAbs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 64)
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

// Mean difference in grey between two pictures of one size, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            total += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return total / (a.width() * a.height());
}

}  // namespace

class TestContribEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.load({Service::X11, Service::Cups}),
                 qPrintable(m_services.errorString()));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_environment = m_services.environment(m_dir->filePath("home"));
        m_desktop = std::make_unique<XDisplay>(m_environment);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            qWarning("windows: %s\nstderr: %s", qPrintable(m_desktop->describeWindows()),
                     m_program ? qPrintable(m_program->standardError()) : "");
            m_desktop->screenshot(QDir::temp().filePath("e2e_contrib-failure.png"));
        }
        m_program.reset();
    }

    void printsOnePageWithTheTypedEntries()
    {
        PrintQueue queue(m_environment);
        const WindowId form = openForm();
        const QImage empty = grabClient(form);

        QVERIFY(m_desktop->key(form, "shift+m shift+m shift+m shift+m shift+w shift+w shift+w"));
        QTest::qWait(300);
        const QImage typed = grabClient(form);
        const QRect entry = Changed(empty, typed);
        QVERIFY2(entry.width() > 20 && DarkPixels(typed, entry) > 50,
                 "the typed entry does not show on the screen");

        QVERIFY(m_desktop->key(form, "alt+p"));
        const auto pdf = queue.waitForPdf();
        QVERIFY2(pdf, qPrintable(queue.errorString()));
        QCOMPARE(pdf->pages, 1);
        const QString pagePng = m_dir->filePath("page.png");
        QVERIFY2(queue.renderPage(pdf->path, pagePng, 1, 60), qPrintable(queue.errorString()));
        const QImage page(pagePng);
        QVERIFY(!page.isNull());

        // The page shows the window as the screen does, scaled to fit.
        const QRect onScreen = InkBounds(typed);
        const QRect onPage = InkBounds(page);
        QVERIFY2(onPage.width() > page.width() / 2, "the form does not fill the page's width");
        const double scale = double(onPage.width()) / onScreen.width();
        QVERIFY2(qAbs(onPage.height() - onScreen.height() * scale) < 4, "proportions changed");
        const QImage screenScaled = typed.copy(onScreen).scaled(
            onPage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = MeanDifference(screenScaled, page.copy(onPage));
        qInfo("mean grey difference between screen and page: %.1f", difference);
        QVERIFY2(difference < 20, "the page does not look like the window");

        // The typed entry is on the page where the screen shows it.
        const QRect entryOnPage(onPage.topLeft() + (entry.topLeft() - onScreen.topLeft()) * scale,
                                entry.size() * scale);
        const int expected = int(DarkPixels(typed, entry) * scale * scale);
        const int found = DarkPixels(page, entryOnPage.adjusted(-2, -2, 2, 2));
        QVERIFY2(found > expected / 3,
                 qPrintable(QStringLiteral("%1 dark pixels where about %2 were expected")
                                .arg(found)
                                .arg(expected)));

        // The form stays open with its entry; the flag reaches GBX.stg at Exit.
        QVERIFY(m_program->isRunning());
        QCOMPARE(m_desktop->windowsTitled(FormTitle, m_program->processId())->size(), 1);
        exitAndCheckContribFlag();
    }

    void withoutDefaultPrinterSaysSoAndKeepsTheForm()
    {
        // A scheduler that is not there: no queues, no default.
        m_environment.insert("CUPS_SERVER", m_dir->filePath("no-scheduler.sock"));
        PrintQueue queue(m_services.environment(m_dir->filePath("home")));
        const WindowId form = openForm();

        QVERIFY(m_desktop->key(form, "alt+p"));

        // The message box carries the program's title.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_desktop->windowsTitled(MainTitle, m_program->processId())->size() == 2, 10000);
        QVERIFY(m_desktop->key("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_desktop->windowsTitled(MainTitle, m_program->processId())->size() == 1, 10000);
        QCOMPARE(m_desktop->windowsTitled(FormTitle, m_program->processId())->size(), 1);
        // The focus goes back to the form, where the user was, not to the main window.
        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->activeWindow(), std::optional(form), 5000);
        QCOMPARE(queue.queuedJobs().value_or(QStringList{"?"}), QStringList());
        exitAndCheckContribFlag();
    }

private:
    WindowId openForm()
    {
        m_program = std::make_unique<ProgramUnderTest>(m_environment);
        if (!m_program->start({}, m_dir->path()))
            qFatal("%s", qPrintable(m_program->errorString()));
        const auto main = m_program->waitForWindow(MainTitle);
        if (!main)
            qFatal("%s", qPrintable(m_program->errorString()));
        m_main = *main;
        m_desktop->key(m_main, "alt+a");
        const auto about = m_program->waitForWindow(AboutTitle);
        if (!about)
            qFatal("%s", qPrintable(m_program->errorString()));
        m_desktop->key(*about, "alt+c");
        const auto form = m_program->waitForWindow(FormTitle);
        if (!form)
            qFatal("%s", qPrintable(m_program->errorString()));
        return *form;
    }

    QImage grabClient(WindowId window)
    {
        const QString shot = m_dir->filePath("screen.png");
        const auto client = m_desktop->geometry(window);
        if (!client || !m_desktop->screenshot(shot))
            qFatal("%s", qPrintable(m_desktop->errorString()));
        return QImage(shot).copy(*client);
    }

    void exitAndCheckContribFlag()
    {
        QVERIFY(m_desktop->key(m_main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
        QFile settings(m_dir->filePath("GBX.stg"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = settings.readAll().split('\n');
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines[2], QByteArray("1\r"));
    }

    Services m_services;
    QProcessEnvironment m_environment;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<XDisplay> m_desktop;
    std::unique_ptr<ProgramUnderTest> m_program;
    WindowId m_main = 0;
};

QTEST_GUILESS_MAIN(TestContribEndToEnd)
#include "e2e_contrib.moc"
