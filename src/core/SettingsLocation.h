#pragma once

#include "TextFile.h"

#include <QString>

namespace core {

// The folder of a user's settings by the XDG Base Directory rules: XDG_CONFIG_HOME when it
// holds an absolute path, else `home`/.config. Unset, empty and relative values count as
// unset: the rules call a relative one invalid.
QString configHome(const QString& xdgConfigHome, const QString& home);

// Where GBX.stg is read at start and written at each save. The two differ only while a file
// of an earlier version could not be moved to its new place.
struct SettingsPaths {
    QString read;
    QString write;
};

// GBX.stg of the user's own settings folder, from this process's environment.
QString userSettingsPath();

// The user's settings file, taking over a GBX.stg that an earlier version left in the home
// folder when the new place has none yet. The old file is moved, so that no stray copy is
// left behind; where it cannot be moved (a link, a folder that cannot be made), it is read
// where it is and left there, and the first save goes to the new place.
SettingsPaths takeOverSettings(const QString& oldPath, const QString& newPath);

// The same text for every spelling of a path: links, "." and ".." resolved as far as the path
// exists, the rest joined on. Two paths name the same file when these agree.
QString canonicalPath(const QString& path);

// Makes the folder and its missing parents, each for its owner only, as the XDG rules ask of
// a folder made for a file.
WriteResult makePrivateFolder(const QString& path);

}  // namespace core
