// The second floor: what any window with the program's menu bar and ten picture buttons costs,
// with no sound and no settings. Text in the menu starts the font machinery and the pictures
// the image loaders, which the bare window never does.
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace {

// The program's window, in pixels.
constexpr int ClientWidth = 438;
constexpr int ClientHeight = 42;
constexpr int ButtonPitch = 44;
constexpr int ButtonSize = 41;
constexpr int PictureSize = 32;

constexpr std::array Pictures{"dynamite", "hit",   "smash", "machinegun", "punch",
                              "tickle",   "flush", "shoot", "zap",        "die"};

QIcon Picture(const char* name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(QLatin1String(name)), QSize(64, 64));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Same widgets"));
    window.setWindowIcon(Picture(Pictures[0]));
    QObject::connect(window.menuBar()->addAction(QStringLiteral("E&xit")), &QAction::triggered,
                     &app, &QApplication::quit);
    window.menuBar()->addAction(QStringLiteral("&Configure"));
    window.menuBar()->addAction(QStringLiteral("&About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(ClientWidth, ClientHeight);
    for (int index = 0; index < int(Pictures.size()); ++index) {
        auto* button = new QPushButton(client);
        button->setGeometry(ButtonPitch * index, 0, ButtonSize, ButtonSize);
        button->setIcon(Picture(Pictures[index]));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolTip(QLatin1String(Pictures[index]));
        button->setAccessibleName(QLatin1String(Pictures[index]));
        button->setMouseTracking(true);
    }
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
