#pragma once

#include <QMainWindow>

#include <array>

class QLocale;
class QPushButton;
class QTimer;

// The program's window: a row of ten picture buttons, each playing an act of
// revenge, under a menu bar of three commands.
class frmGBXMain : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int ButtonCount = 10;

    explicit frmGBXMain(QWidget* parent = nullptr);

    // The button of that index, for people and tests driving the window.
    [[nodiscard]] QPushButton* soundButton(int Index) const { return cmdSnds.at(Index); }

    // The handlers of a sound button's click and of the timer's tick, open to
    // whatever drives the window besides the pointer, the keyboard and the clock.
    void cmdSnds_Click(qint16 Index);
    void Timer1_Timer();

    // The folder, below the program's, of the voices spoken in `locale`'s
    // language ("voices/de"); empty when they are the program's own English ones.
    static QString voiceFolder(const QLocale& locale);

signals:
    void configureRequested();
    void aboutRequested();
    // Once, just after the window was first painted: what the first paint need not wait for
    // starts here.
    void firstPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void createButtons();
    void createTimer();
    void Form_Load();

    void mnuMain_Click(qint16 Index);
    void cmdSnds_MouseMove(qint16 Index);

    static QString soundFilePath(const QString& name);
    static QString soundTitle(const QString& name);
    static void PlaySoundFile(const QString& name);
    static void preloadSounds();
    static void SoundPause();

    std::array<QPushButton*, ButtonCount> cmdSnds{};
    QTimer* Timer1 = nullptr;
    bool m_soundsPreloading = false;
};
