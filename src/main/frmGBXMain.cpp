#include "frmGBXMain.h"

#include "config.h"

#include "core/Conversions.h"
#include "core/TextFile.h"
#include "forms/DesignedForm.h"
#include "platform/Desktop.h"
#include "settings/GBXMast.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

using forms::px;

namespace {

// Design, in twips.
constexpr int ClientWidth = 6570;
constexpr int ClientHeight = 630;
constexpr int ButtonPitch = 660;
constexpr int ButtonSize = 615;
constexpr int PictureSize = 32;  // pixels
constexpr std::chrono::milliseconds TimerInterval{1000};

// Long enough to hear the whack before the cry cuts it off.
constexpr std::chrono::milliseconds HitPause{200};

struct SoundButtonDesign {
    const char* act;          // tooltip and accessible name
    const char* description;  // for assistive technology: what pressing does
    const char* picture;
    std::array<const char*, 2> sounds;  // the second only for "Hit"
};

constexpr std::array<SoundButtonDesign, frmGBXMain::ButtonCount> SoundButtons{{
    //: An act of revenge on the computer, the button's name: blowing it up with dynamite
    {QT_TRANSLATE_NOOP("frmGBXMain", "Dynamite"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the dynamite sound"),
     "dynamite",
     {"\\gbx20.010", nullptr}},
    //: An act of revenge, the button's name: to hit the computer (a verb, as the other acts)
    {QT_TRANSLATE_NOOP("frmGBXMain", "Hit"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the sound of a hit and a cry"),
     "hit",
     {"\\gbx6.010", "\\gbx8.010"}},
    //: An act of revenge, the button's name: to smash the computer to pieces
    {QT_TRANSLATE_NOOP("frmGBXMain", "Smash"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the smashing sound"),
     "smash",
     {"\\gbx11.010", nullptr}},
    //: An act of revenge, the button's name: firing a machine gun at the computer
    {QT_TRANSLATE_NOOP("frmGBXMain", "Machine Gun"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the machine gun sound"),
     "machinegun",
     {"\\gbx7.010", nullptr}},
    //: An act of revenge, the button's name: to punch the computer with a fist
    {QT_TRANSLATE_NOOP("frmGBXMain", "Punch"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the punch sound"),
     "punch",
     {"\\gbx9.010", nullptr}},
    //: An act of revenge, the button's name: to tickle the computer until it laughs
    {QT_TRANSLATE_NOOP("frmGBXMain", "Tickle"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the tickling sound"),
     "tickle",
     {"\\gbx5.010", nullptr}},
    //: An act of revenge, the button's name: to flush the computer down the toilet
    {QT_TRANSLATE_NOOP("frmGBXMain", "Flush"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the flushing sound"),
     "flush",
     {"\\gbx4.010", nullptr}},
    //: An act of revenge, the button's name: to shoot at the computer with a gun
    {QT_TRANSLATE_NOOP("frmGBXMain", "Shoot"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the gunshot sound"),
     "shoot",
     {"\\gbx10.010", nullptr}},
    //: An act of revenge, the button's name: to zap the computer with electricity
    {QT_TRANSLATE_NOOP("frmGBXMain", "Zap"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the zap sound"),
     "zap",
     {"\\gbx12.010", nullptr}},
    //: An act of revenge, the button's name: the verb 'to die' (the computer dies), not an article
    {QT_TRANSLATE_NOOP("frmGBXMain", "Die"),
     QT_TRANSLATE_NOOP("frmGBXMain", "Plays the dying sound"),
     "die",
     {"\\gbx2.010", nullptr}},
}};

// Ten equally likely draws onto eight files: two of them come twice as often.
// The languages whose voices come with the program, besides English; Portuguese
// is spoken as in Brazil, for every Portuguese speaker.
constexpr std::array<QLocale::Language, 17> VoicedLanguages{
    QLocale::German,    QLocale::French,     QLocale::Spanish,         QLocale::Italian,
    QLocale::Dutch,     QLocale::Portuguese, QLocale::Polish,          QLocale::Russian,
    QLocale::Ukrainian, QLocale::Czech,      QLocale::Hungarian,       QLocale::Finnish,
    QLocale::Swedish,   QLocale::Danish,     QLocale::NorwegianBokmal, QLocale::Catalan,
    QLocale::Turkish,
};

constexpr std::array<const char*, 10> WorrySounds{
    "\\gbx3.010",  "\\gbx13.010", "\\gbx14.010", "\\gbx15.010", "\\gbx16.010",
    "\\gbx17.010", "\\gbx18.010", "\\gbx19.010", "\\gbx14.010", "\\gbx16.010",
};

constexpr std::array<const char*, 3> MenuCaptions{
    QT_TRANSLATE_NOOP("frmGBXMain", "E&xit"),
    QT_TRANSLATE_NOOP("frmGBXMain", "&Configure"),
    QT_TRANSLATE_NOOP("frmGBXMain", "&About"),
};

}  // namespace

frmGBXMain::frmGBXMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(config::Title);
    setWindowIcon(forms::picture(QStringLiteral("dynamite")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    createMenu();
    createButtons();
    createTimer();
    GBXMast::attachMainWindow(*this);
    Form_Load();
}

void frmGBXMain::createMenu()
{
    for (qint16 index = 0; index < qint16(MenuCaptions.size()); ++index) {
        QAction* item = menuBar()->addAction(tr(MenuCaptions[index]));
        connect(item, &QAction::triggered, this, [this, index] { mnuMain_Click(index); });
    }
}

void frmGBXMain::createButtons()
{
    auto* client = new QWidget(this);
    client->setFixedSize(px(ClientWidth), px(ClientHeight));
    for (qint16 index = 0; index < ButtonCount; ++index) {
        const SoundButtonDesign& design = SoundButtons[index];
        auto* button = new QPushButton(client);
        button->setGeometry(px(QRect(ButtonPitch * index, 0, ButtonSize, ButtonSize)));
        button->setIcon(forms::picture(QString::fromLatin1(design.picture)));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolTip(tr(design.act));
        button->setAccessibleName(tr(design.act));
        button->setAccessibleDescription(tr(design.description));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSnds_Click(index); });
        cmdSnds[index] = button;
    }
    forms::mirrorForReading(*client);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Fix the size now: a resize at the first show would make the saved
    // position count for the client area instead of the frame.
    layout()->activate();
    cmdSnds[0]->setFocus();
}

void frmGBXMain::createTimer()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, &frmGBXMain::Timer1_Timer);
    Timer1->start();
}

void frmGBXMain::Form_Load()
{
    GBXMast::AppState.ContribFlag = 0;
    GBXMast::AppState.AppDir = QCoreApplication::applicationDirPath();
    GBXMast::WorryDone = core::True;
    GBXMast::ReadSettingsFile();
    forms::keepReachable(*this);
    platform::theDesktop().randomize();
}

void frmGBXMain::mnuMain_Click(qint16 Index)
{
    switch (Index) {
        case 0:
            GBXMast::WriteSettingsFile();
            QApplication::exit(0);
            break;
        case 1:
            emit configureRequested();
            break;
        case 2:
            emit aboutRequested();
            break;
        default:
            break;
    }
}

void frmGBXMain::cmdSnds_Click(qint16 Index)
{
    if (Index < 0 || Index >= ButtonCount)
        return;
    const auto& sounds = SoundButtons[Index].sounds;
    PlaySoundFile(QString::fromLatin1(sounds[0]));
    if (sounds[1]) {
        SoundPause();
        PlaySoundFile(QString::fromLatin1(sounds[1]));
    }
}

void frmGBXMain::cmdSnds_MouseMove(qint16 Index)
{
    if (Index != GBXMast::LastButton) {
        GBXMast::WorryDone = core::False;
        GBXMast::LastButton = Index;
    }
}

void frmGBXMain::Timer1_Timer()
{
    if (GBXMast::WorryDone == core::True)
        return;
    if (GBXMast::AppState.WorrySounds == core::False)
        return;
    const double draw = static_cast<double>(platform::theDesktop().rnd()) * 10 + 1;
    const qint16 r = std::clamp<qint16>(core::floorToInt16(draw), 1, 10);
    PlaySoundFile(QString::fromLatin1(WorrySounds[r - 1]));
    GBXMast::WorryDone = core::True;
}

QString frmGBXMain::voiceFolder(const QLocale& locale)
{
    if (std::ranges::find(VoicedLanguages, locale.language()) == VoicedLanguages.end())
        return {};
    return QStringLiteral("voices/") + QLocale::languageToCode(locale.language());
}

// The full path of the file found in the program's directory, or empty text:
// the player gets the path, so the sounds play whatever the working directory is.
// A sound spoken in the user's language is taken from that language's folder,
// where it has one; only that language's voices are ever loaded.
QString frmGBXMain::soundFilePath(const QString& name)
{
    // Only the stored name's separators are converted: a backslash in the
    // program's own directory is part of a folder's name there.
    if (const QString voices = voiceFolder(QLocale()); !voices.isEmpty()) {
        QString spoken = GBXMast::AppState.AppDir + u'/' + voices + core::localPath(name);
        if (core::isNormalFile(spoken))
            return spoken;
    }
    const QString path = GBXMast::AppState.AppDir + core::localPath(name);
    return core::isNormalFile(path) ? path : QString();
}

// What the desktop's mixer calls the sound: the act of its button, as its
// tooltip says, or that it is a worry sound.
QString frmGBXMain::soundTitle(const QString& name)
{
    for (const SoundButtonDesign& design : SoundButtons) {
        if (std::ranges::any_of(design.sounds, [&](const char* sound) {
                return sound != nullptr && name == QLatin1StringView(sound);
            }))
            return tr(design.act);
    }
    //: A sound of the computer fretting as the pointer moves onto another button; what the
    //: desktop's sound mixer names it
    return tr("Worry sound");
}

void frmGBXMain::PlaySoundFile(const QString& name)
{
    platform::theDesktop().sounds().play(soundFilePath(name), soundTitle(name));
}

void frmGBXMain::preloadSounds()
{
    platform::SoundPlayer& player = platform::theDesktop().sounds();
    const auto preload = [&player](const char* name) {
        if (const QString path = soundFilePath(QString::fromLatin1(name)); !path.isEmpty())
            player.preload(path);
    };
    for (const SoundButtonDesign& design : SoundButtons) {
        for (const char* name : design.sounds) {
            if (name)
                preload(name);
        }
    }
    // A worry sound comes at the timer's tick, where decoding it first is not heard; ahead of
    // time only while they are on, since a language's spoken ones cost the most to decode.
    if (GBXMast::AppState.WorrySounds == core::True)
        std::ranges::for_each(WorrySounds, preload);
}

void frmGBXMain::SoundPause()
{
    // Holds the thread on purpose: no event may slip in between the two sounds.
    std::this_thread::sleep_for(HitPause);
}

bool frmGBXMain::eventFilter(QObject* watched, QEvent* event)
{
    // Loading the sound engine and decoding start once the window is painted,
    // so the first paint does not wait for them, and are done before the first
    // click needs them.
    if (event->type() == QEvent::Paint && !m_soundsPreloading) {
        m_soundsPreloading = true;
        QTimer::singleShot(0, this, [this] {
            preloadSounds();
            emit firstPainted();
        });
    }
    const auto index = std::find(cmdSnds.begin(), cmdSnds.end(), watched) - cmdSnds.begin();
    if (index < ButtonCount && event->type() == QEvent::MouseMove)
        cmdSnds_MouseMove(static_cast<qint16>(index));
    // Enter presses the focused button, as it does in the program's other
    // windows; a button outside a dialog would ignore it.
    if (index < ButtonCount && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            cmdSnds[index]->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
