#pragma once

#include <QApplication>
#include <QWidget>

// The show/unload life of the program's windows: each kind is open at most
// once, owns itself, and is built afresh after it was unloaded.
namespace forms {

// The open instance of W, if any. Top-level windows own themselves, so this
// asks the application rather than keeping a registry of our own.
template <class W>
W* openForm()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<W*>(widget))
            return form;
    }
    return nullptr;
}

// Shows the window, restored if minimised, in front and with the focus. When
// it closes, the focus goes back to the opener if that is still shown; the
// two stay independent otherwise.
void present(QWidget& window, QWidget* opener);

// The focus back to the window a closed one was opened from, if it is shown.
void returnFocus(QWidget* opener);

// Loads W on first use (its constructor runs its load step) and shows it
// modeless with no owner; an open W only comes to the front. The window that
// has the focus now is the one W was opened from.
template <class W>
W* showForm()
{
    QWidget* opener = QApplication::activeWindow();
    W* form = openForm<W>();
    if (!form) {
        form = new W();  // owns itself: deleted when unloaded
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    present(*form, opener);
    return form;
}

// Unloading destroys the window; the next show builds it afresh.
void unload(QWidget& window);

// Destroys every window still open, without asking any of them.
void unloadAll();

}  // namespace forms
