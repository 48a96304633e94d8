#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// Switches worry sounds on or off; Exit applies the choice and saves.
class frmConfig : public QWidget {
    Q_OBJECT

public:
    explicit frmConfig(QWidget* parent = nullptr);

private:
    void createControls();
    void Form_Load();
    void cmdConfig_Click(qint16 Index);

    QCheckBox* chkWSounds = nullptr;
    QPushButton* cmdConfigExit = nullptr;  // the control array's only member, index 0
};
