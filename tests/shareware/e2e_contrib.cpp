// The contribution form on a real display, printed through a private print
// scheduler whose default queue writes PDFs; and what happens without one.
#include "E2ETestBase.h"
#include "PrintQueue.h"

#include <QImage>
#include <QTest>

using namespace gbx::e2e;

namespace {

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// Ink is clearly darker than paper: the faint seam (a grey of about 241 at 60 dpi) that the
// print queue leaves where its picture of the page ends is none.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 224;
}

// The smallest rectangle holding every pixel of ink.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int darkPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && isDark(image.pixel(x, y));
    }
    return count;
}

// Where the two pictures differ.
QRect changedArea(const QImage& before, const QImage& after)
{
    QRect result;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (qAbs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 64)
                result |= QRect(x, y, 1, 1);
        }
    }
    return result;
}

// Mean difference in grey between two pictures of one size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            total += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return total / (a.width() * a.height());
}

}  // namespace

class TestContribEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestContribEndToEnd() : E2ETestBase({Service::X11, Service::Cups}) {}

private slots:
    void printsOnePageWithTheTypedEntries()
    {
        PrintQueue queue(session().environment());
        const auto form = openForm();
        QVERIFY2(form, qPrintable(errorString()));
        const auto emptyShot = grabClient(*form);
        QVERIFY2(emptyShot, qPrintable(errorString()));
        const QImage empty = *emptyShot;

        QVERIFY2(display().key(*form, "shift+m shift+m shift+m shift+m shift+w shift+w shift+w"),
                 qPrintable(display().errorString()));
        QTest::qWait(300);
        const auto typedShot = grabClient(*form);
        QVERIFY2(typedShot, qPrintable(errorString()));
        const QImage typed = *typedShot;
        const QRect entry = changedArea(empty, typed);
        QVERIFY2(entry.width() > 20 && darkPixels(typed, entry) > 50,
                 "the typed entry does not show on the screen");

        QVERIFY2(display().key(*form, "alt+p"), qPrintable(display().errorString()));
        const auto pdf = queue.waitForPdf();
        QVERIFY2(pdf, qPrintable(queue.errorString()));
        QCOMPARE(pdf->pages, 1);
        const QString pagePng = session().filePath("page.png");
        QVERIFY2(queue.renderPage(pdf->path, pagePng, 1, 60), qPrintable(queue.errorString()));
        const QImage page(pagePng);
        QVERIFY(!page.isNull());

        // The page shows the window as the screen does, scaled to fit.
        const QRect onScreen = inkBounds(typed);
        const QRect onPage = inkBounds(page);
        QVERIFY2(onPage.width() > page.width() / 2, "the form does not fill the page's width");
        const double scale = double(onPage.width()) / onScreen.width();
        QVERIFY2(qAbs(onPage.height() - onScreen.height() * scale) < 4,
                 qPrintable(QStringLiteral("proportions changed: %1x%2 on the screen, %3x%4 on the "
                                           "page")
                                .arg(onScreen.width())
                                .arg(onScreen.height())
                                .arg(onPage.width())
                                .arg(onPage.height())));
        const QImage screenScaled = typed.copy(onScreen).scaled(
            onPage.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(screenScaled, page.copy(onPage));
        qInfo("mean grey difference between screen and page: %.1f", difference);
        QVERIFY2(difference < 20, "the page does not look like the window");

        // The typed entry is on the page where the screen shows it.
        const QRect entryOnPage(onPage.topLeft() + (entry.topLeft() - onScreen.topLeft()) * scale,
                                entry.size() * scale);
        const int expected = int(darkPixels(typed, entry) * scale * scale);
        const int found = darkPixels(page, entryOnPage.adjusted(-2, -2, 2, 2));
        QVERIFY2(found > expected / 3,
                 qPrintable(QStringLiteral("%1 dark pixels where about %2 were expected")
                                .arg(found)
                                .arg(expected)));

        // The form stays open with its entry; the flag reaches GBX.stg at Exit.
        QVERIFY(program().isRunning());
        QCOMPARE(display().countWindowsTitled(FormTitle, program().processId()), 1);
        exitAndCheckContribFlag();
    }

    void withoutDefaultPrinterSaysSoAndKeepsTheForm()
    {
        // A scheduler that is not there: no queues, no default.
        QProcessEnvironment environment = program().environment();
        environment.insert("CUPS_SERVER", session().filePath("no-scheduler.sock"));
        program().setEnvironment(environment);
        PrintQueue queue(session().environment());
        const auto form = openForm();
        QVERIFY2(form, qPrintable(errorString()));

        QVERIFY2(display().key(*form, "alt+p"), qPrintable(display().errorString()));

        // The message box carries the program's title.
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(MainTitle, program().processId()), 2,
                                  10000);
        QVERIFY2(display().key("Return"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(MainTitle, program().processId()), 1,
                                  10000);
        QCOMPARE(display().countWindowsTitled(FormTitle, program().processId()), 1);
        // The focus goes back to the form, where the user was, not to the main window.
        QTRY_COMPARE_WITH_TIMEOUT(display().activeWindow(), form, 5000);
        QCOMPARE(queue.queuedJobs().value_or(QStringList{"?"}), QStringList());
        exitAndCheckContribFlag();
    }

private:
    // The contribution form, opened from the About box.
    [[nodiscard]] std::optional<WindowId> openForm()
    {
        const auto main = startAndWaitForMain();
        if (!main)
            return std::nullopt;
        m_main = *main;
        const auto about = openWith(m_main, "alt+a", AboutTitle);
        return about ? openWith(*about, "alt+c", FormTitle) : std::nullopt;
    }

    [[nodiscard]] std::optional<WindowId> openWith(WindowId window, const QString& keys,
                                                   const QString& title)
    {
        if (!display().key(window, keys)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        const auto opened = program().waitForWindow(title);
        if (!opened)
            setErrorString(program().errorString());
        return opened;
    }

    // What the window shows, without the window manager's frame.
    [[nodiscard]] std::optional<QImage> grabClient(WindowId window)
    {
        const QString shot = session().filePath("screen.png");
        const auto client = display().geometry(window);
        if (!client || !display().screenshot(shot)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        return QImage(shot).copy(*client);
    }

    void exitAndCheckContribFlag()
    {
        QVERIFY2(display().key(m_main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        const QList<QByteArray> lines = settings().split('\n');
        QVERIFY2(lines.size() >= 3, settings().constData());
        QCOMPARE(lines[2], QByteArray("1\r"));
    }

    WindowId m_main = 0;
};

QTEST_GUILESS_MAIN(TestContribEndToEnd)
#include "e2e_contrib.moc"
