// The window of the second floor: the program's menu bar and ten picture buttons, the same
// pictures at the same sizes and places, and nothing behind them. Text in the menu starts the
// font machinery and the pictures the image loaders, which a bare window never does.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace bench {

inline constexpr std::array Pictures{"dynamite", "hit",   "smash", "machinegun", "punch",
                                     "tickle",   "flush", "shoot", "zap",        "die"};

inline QIcon picture(const char* name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(QLatin1String(name)), QSize(64, 64));
    return icon;
}

// Fills the window and returns its buttons, in the program's order.
inline std::array<QPushButton*, Pictures.size()> buildSameWidgets(QMainWindow& window)
{
    // The program's window, in pixels.
    constexpr int ClientWidth = 438;
    constexpr int ClientHeight = 42;
    constexpr int ButtonPitch = 44;
    constexpr int ButtonSize = 41;
    constexpr int PictureSize = 32;

    window.setWindowTitle(QStringLiteral("Same widgets"));
    window.setWindowIcon(picture(Pictures[0]));
    QObject::connect(window.menuBar()->addAction(QStringLiteral("E&xit")), &QAction::triggered,
                     qApp, &QApplication::quit);
    window.menuBar()->addAction(QStringLiteral("&Configure"));
    window.menuBar()->addAction(QStringLiteral("&About"));

    auto* client = new QWidget(&window);
    client->setFixedSize(ClientWidth, ClientHeight);
    std::array<QPushButton*, Pictures.size()> buttons{};
    for (int index = 0; index < int(Pictures.size()); ++index) {
        auto* button = new QPushButton(client);
        button->setGeometry(ButtonPitch * index, 0, ButtonSize, ButtonSize);
        button->setIcon(picture(Pictures[index]));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolTip(QLatin1String(Pictures[index]));
        button->setAccessibleName(QLatin1String(Pictures[index]));
        button->setMouseTracking(true);
        buttons[index] = button;
    }
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return buttons;
}

}  // namespace bench
