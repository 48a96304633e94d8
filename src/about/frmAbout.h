#pragma once

#include "platform/Registry.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The program's About box: title, version, description and the shareware
// notice, and the doors to the license, the contribution form and the
// system-information program.
class frmAbout : public QWidget {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system-information program the registry names, or tells the
    // user it is unavailable; every failure ends in that one message.
    static void StartSysInfo();

    // Reads one registry value as text into KeyVal: True when read, False
    // (and KeyVal empty) when the key or value is missing or too large.
    // Throws std::invalid_argument for a value of no bytes and
    // std::overflow_error for a number too large to read.
    static qint16 GetKeyValue(platform::RegRoot KeyRoot, const QString& KeyName,
                              const QString& SubKeyRef, QString& KeyVal);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void paintDisclaimer();
    void fitTexts();
    void Form_Load();

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void cmdLicense_Click();
    void cmdOrder_Click(qint16 Index);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOrder = nullptr;  // the control array's only member, index 0
    QPushButton* cmdLicense = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;
};
