// Printing a window: drawn to fit the page, and never on a printer the user
// did not choose as the default.
#include "platform/Print.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRgb Paper = 0xffffffff;
constexpr QRgb Window = 0xff3060c0;

// A window of one colour with a black bar across its top quarter.
class Sample : public QWidget {
public:
    Sample()
    {
        resize(200, 100);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor::fromRgb(Window));
        setPalette(colours);
        setAutoFillBackground(true);
        auto* bar = new QWidget(this);
        bar->setGeometry(0, 0, 200, 25);
        bar->setAutoFillBackground(true);
        QPalette black = bar->palette();
        black.setColor(QPalette::Window, Qt::black);
        bar->setPalette(black);
    }
};

QImage printedPage(QSize size, QWidget& window)
{
    QImage page(size, QImage::Format_ARGB32);
    page.fill(Paper);
    QPainter painter(&page);
    platform::renderFitted(window, painter, page.rect());
    painter.end();
    return page;
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void fillsTallPageWidthAtTop();
    void centresAcrossWidePage();
    void noDefaultPrinterPrintsNothing();
    void printsThroughTheModuleBesideTheProgram();
    void withoutThePrintModuleThePrintFailsAndSaysWhy();
};

void TestPrint::fillsTallPageWidthAtTop()
{
    Sample window;
    const QImage page = printedPage({1000, 2000}, window);  // scale 5: 1000 x 500

    QCOMPARE(page.pixel(500, 10), qRgb(0, 0, 0));  // the bar, scaled
    QCOMPARE(page.pixel(500, 120), qRgb(0, 0, 0));
    QCOMPARE(page.pixel(500, 130), Window);
    QCOMPARE(page.pixel(2, 490), Window);
    QCOMPARE(page.pixel(997, 490), Window);
    QCOMPARE(page.pixel(500, 510), Paper);  // below the window
}

void TestPrint::centresAcrossWidePage()
{
    Sample window;
    const QImage page = printedPage({3000, 500}, window);  // scale 5: 1000 x 500 from x 1000

    QCOMPARE(page.pixel(990, 300), Paper);
    QCOMPARE(page.pixel(1010, 300), Window);
    QCOMPARE(page.pixel(1990, 300), Window);
    QCOMPARE(page.pixel(2010, 300), Paper);
}

void TestPrint::noDefaultPrinterPrintsNothing()
{
    // The scheduler named in the environment does not exist (see main).
    Sample window;
    QCOMPARE(platform::printWindow(window), platform::PrintOutcome::NoDefaultPrinter);
}

void TestPrint::printsThroughTheModuleBesideTheProgram()
{
    // The tests are built beside the program and its modules; only the module itself can
    // answer that there is no default printer.
    Sample window;
    QCOMPARE(platform::printWindowThroughModule(window), platform::PrintOutcome::NoDefaultPrinter);
}

void TestPrint::withoutThePrintModuleThePrintFailsAndSaysWhy()
{
    QTemporaryDir empty;
    Sample window;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot print, since the print module "
                                                           "could not be loaded: .*gbx-print")));
    QCOMPARE(
        platform::printWindowThroughModule(window, empty.filePath(QStringLiteral("gbx-print.so"))),
        platform::PrintOutcome::Failed);
}

int main(int argc, char* argv[])
{
    // Never the machine's own printers: a scheduler that is not there, and no
    // user's printer choices.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("CUPS_SERVER", (home.path() + QStringLiteral("/no-scheduler")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
