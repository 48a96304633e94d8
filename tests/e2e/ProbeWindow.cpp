/*
 * Shows one fixed window with a text field and a button, then ends at the first Return in the
 * field, button click or Escape. Each of these writes one line to standard output and leaves the
 * event loop with its own exit code. A test can thus check through the process alone which input
 * arrived.
 */
#include "ProbeWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextStream>
#include <QWidget>

namespace {

void reportAndExit(const QString& what, int exitCode)
{
    QTextStream(stdout) << what << Qt::endl;
    QApplication::exit(exitCode);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // The program's own name counts as the first argument, so three given arguments make four.
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: " << arguments[0] << " TITLE FRAME_X FRAME_Y" << Qt::endl;
        return 1;
    }

    QWidget window;
    window.setWindowTitle(arguments[1]);
    window.setFixedSize(probe::windowSize);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(probe::background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto* edit = new QLineEdit(&window);
    edit->setGeometry(probe::editRect);
    QObject::connect(edit, &QLineEdit::returnPressed,
                     [edit] { reportAndExit("typed:" + edit->text(), probe::typedExit); });
    auto* button = new QPushButton(QStringLiteral("Done"), &window);
    button->setGeometry(probe::buttonRect);
    // A click on the button must not take the keyboard focus from the text field.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked,
                     [] { reportAndExit(QStringLiteral("clicked"), probe::clickedExit); });
    QObject::connect(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated,
                     [] { reportAndExit(QStringLiteral("escape"), probe::escapeExit); });

    // Before show() a position places the window manager's frame there.
    window.move(arguments[2].toInt(), arguments[3].toInt());
    window.show();
    edit->setFocus();
    return QApplication::exec();
}
