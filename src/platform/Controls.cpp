#include "Controls.h"

#include "Forms.h"

#include <QAccessibleWidget>
#include <QDialog>

namespace platform {
namespace {

// Qt shows a plain widget to assistive technology as a "filler"; a window of
// ours is a dialog, so that a screen reader announces it as one.
QAccessibleInterface* ToolWindowAsDialog(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || widget->windowType() != Qt::Tool ||
        qobject_cast<QDialog*>(widget))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Dialog);  // Qt's cache owns it
}

}  // namespace

QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect twips)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    // Enter presses the focused button, as people expect of a desktop dialog.
    button->setAutoDefault(true);
    return button;
}

void MakeFixedToolWindow(QWidget& window)
{
    static const bool announcedAsDialogs = (QAccessible::installFactory(&ToolWindowAsDialog), true);
    Q_UNUSED(announcedAsDialogs);
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Tool windows do not keep the program running by default; these do.
    window.setAttribute(Qt::WA_QuitOnClose, true);
}

}  // namespace platform
