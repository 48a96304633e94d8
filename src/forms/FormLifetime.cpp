#include "FormLifetime.h"

#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace forms {
namespace {

void bringToFront(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

// Gives the focus back to the window that opened another once that one
// closes, if the opener is still shown: otherwise the window manager picks
// one, often the main window, and the next key lands there.
class FocusReturn final : public QObject {
public:
    FocusReturn(QWidget& opened, QWidget& opener) : QObject(&opened), m_opener(&opener)
    {
        opened.installEventFilter(this);
    }
    void setOpener(QWidget& opener) { m_opener = &opener; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A spontaneous hide is the window manager minimising the window.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            returnFocus(m_opener);
        return false;
    }

private:
    QPointer<QWidget> m_opener;
};

}  // namespace

void returnFocus(QWidget* opener)
{
    if (opener && opener->isVisible() && !opener->isMinimized())
        bringToFront(*opener);
}

void present(QWidget& window, QWidget* opener)
{
    if (opener && opener != &window) {
        // The window the user came from last is the one to go back to.
        const QObjectList& children = window.children();
        const auto known = std::find_if(children.begin(), children.end(), [](QObject* child) {
            return dynamic_cast<FocusReturn*>(child) != nullptr;
        });
        if (known != children.end())
            static_cast<FocusReturn*>(*known)->setOpener(*opener);
        else
            new FocusReturn(window, *opener);  // owned by the window
    }
    // The window manager offers to minimise any window; asked for again, a
    // minimised window comes back.
    const bool shownBefore = window.isVisible();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    // A program's first window is placed and focused by the window manager;
    // asking for it as well costs a round trip to the X server before the
    // window's first paint.
    if (shownBefore || opener)
        bringToFront(window);
}

void unload(QWidget& window)
{
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.close();
}

void unloadAll()
{
    // Deleting a window also deletes the top-level widgets it owns, such as
    // its menu bar's popup, which may come later in the list.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        if (window && window->testAttribute(Qt::WA_DeleteOnClose))
            delete window.data();
    }
}

}  // namespace forms
