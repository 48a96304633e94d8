#pragma once

#include <QPushButton>
#include <QRect>

// Controls as the program's windows use them, placed at designed twips.
namespace platform {

// A push button that Enter, Space, its access key or a click presses.
QPushButton* MakeButton(QWidget* parent, const QString& caption, QRect twips);

// Window flags of a fixed dialog frame without control box: no close button,
// no system menu, no minimise or maximise, not in the taskbar. Assistive
// technology sees the window as a dialog.
void MakeFixedToolWindow(QWidget& window);

}  // namespace platform
