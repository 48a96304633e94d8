#pragma once

#include "TextFile.h"

#include <QString>

namespace core {

// The folder of a user's settings by the XDG Base Directory rules: XDG_CONFIG_HOME when it
// holds an absolute path, else `home`/.config. Unset, empty and relative values count as
// unset: the rules call a relative one invalid.
QString configHome(const QString& xdgConfigHome, const QString& home);

// Where GBX.stg is read at start and written at each save. The two differ only until the
// settings of an earlier version's file are first saved to the new place.
struct SettingsPaths {
    QString read;
    QString write;
};

// GBX.stg of the user's own settings folder, from this process's environment.
QString userSettingsPath();

// The user's settings file, taking over the settings of a GBX.stg that an earlier version left
// in the home folder while the new place holds none: they are read from the old file and saved
// to the new place. The old file is left as it is, since a start from a shell in the home
// folder keeps using it.
SettingsPaths takeOverSettings(const QString& oldPath, const QString& newPath);

// The same text for every spelling of a path: links, "." and ".." resolved as far as the path
// exists, the rest joined on. Two paths name the same file when these agree.
QString canonicalPath(const QString& path);

// Makes the folder and its missing parents, each for its owner only, as the XDG rules ask of
// a folder made for a file.
WriteResult makePrivateFolder(const QString& path);

}  // namespace core
