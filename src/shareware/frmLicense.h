#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The license agreement, one block of text above the button that closes it.
class frmLicense : public QWidget {
    Q_OBJECT

public:
    explicit frmLicense(QWidget* parent = nullptr);

private:
    void createControls();
    void cmdOkay_Click();

    QLabel* lblLicense = nullptr;
    QPushButton* cmdOkay = nullptr;
};
