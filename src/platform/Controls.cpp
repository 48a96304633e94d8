#include "Controls.h"

#include "Forms.h"

namespace platform {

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
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Tool windows do not keep the program running by default; these do.
    window.setAttribute(Qt::WA_QuitOnClose, true);
}

}  // namespace platform
