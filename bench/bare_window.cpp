// The floor for the start-up and memory figures: the least a Qt Widgets program does to show a
// window of the main window's size, with a title.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(438, 63);  // the main window's client area with its menu bar
    window.show();
    return QApplication::exec();
}
