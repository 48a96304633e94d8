#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The state the windows share for the life of the process, and the settings
// file that carries part of it from one run to the next. Windows hand no
// values to each other; they meet only here.
struct AppStateData {
    qint16 WorrySounds = 0;  // True (-1) when worry sounds are on
    qint16 ContribFlag = 0;  // 1 once the contribution form was printed
    // Main window edges at the latest save, in twips: 32 bits, since a wide
    // desktop reaches past the 32767 twips (2184 px) of a 16-bit number.
    qint32 SavedTop = 0;
    qint32 SavedLeft = 0;
    QString AppDir;  // the program's directory, no trailing separator
};

namespace GBXMast {

inline AppStateData AppState;

// Worry sounds of the main window: True while no worry sound is pending, and
// the sound button the pointer was last over.
inline qint16 WorryDone = 0;
inline qint16 LastButton = 0;

inline const QString SettingsFileName = QStringLiteral("GBX.stg");

// Where ReadSettingsFile reads GBX.stg and WriteSettingsFile writes it: by its bare name in
// the current directory unless the start chose the user's settings folder. They differ only
// until the settings of an earlier version's file in the home folder are first saved anew.
inline QString SettingsReadPath = SettingsFileName;
inline QString SettingsWritePath = SettingsFileName;

// The one main window whose edges the settings file records.
void attachMainWindow(QWidget& window);

// Places the main window and restores ContribFlag and WorrySounds from
// GBX.stg at SettingsReadPath. A missing, unreadable or short file
// leaves everything as it was: a first start is the common case.
void ReadSettingsFile();

// Replaces GBX.stg at SettingsWritePath whole, making its folder when missing, or tells the
// user why it could not.
void WriteSettingsFile();

}  // namespace GBXMast
