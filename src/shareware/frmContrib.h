#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// A paper form for a voluntary contribution: the user fills it in on the
// screen and prints it, entries and all. The entries are never read.
class frmContrib : public QWidget {
    Q_OBJECT

public:
    static constexpr int BoxCount = 9;
    static constexpr int LabelCount = 16;

    explicit frmContrib(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void choosePaper();
    void createControls();
    void createLabels();
    void createBoxes();
    void createButtons();
    void fitTexts();
    void readInVisualOrder();
    void Form_Load();

    void cmdContribForm_Click(qint16 Index);
    void printForm();

    QLabel* Image1 = nullptr;
    std::array<QLabel*, LabelCount> lblContrib{};
    std::array<QLineEdit*, BoxCount> txtContrib{};
    std::array<QPushButton*, 2> cmdContribForm{};  // 0 Cancel, 1 Print
};
