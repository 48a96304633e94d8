/*
 * Works out where the settings file lives and readies its folder. A path is built from the
 * environment, then the old and new places are compared by whether their contents parse, not by
 * whether the files exist. Only makePrivateFolder() changes the disk.
 */
#include "SettingsLocation.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <cerrno>

namespace core {

QString configHome(const QString& xdgConfigHome, const QString& home)
{
    if (QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    return QDir(home).filePath(QStringLiteral(".config"));
}

QString userSettingsPath()
{
    const QString home = configHome(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    return QDir(home).filePath(QStringLiteral("grudgebox/GBX.stg"));
}

namespace {

// False for a file that is missing, unreadable or shorter than four lines.
bool holdsSettings(const QString& path)
{
    const auto lines = readTextLines(path, SettingsLines, SettingsLineBytes);
    return lines && parseSettingsLines(*lines);
}

}  // namespace

SettingsPaths takeOverSettings(const QString& oldPath, const QString& newPath)
{
    // An empty or torn file in the new place holds nothing worth more than the old settings.
    if (!holdsSettings(newPath) && holdsSettings(oldPath))
        return {oldPath, newPath};
    // Also the answer when neither place holds settings.
    return {newPath, newPath};
}

QString canonicalPath(const QString& path)
{
    QString existing = QDir::current().absoluteFilePath(path);
    QStringList missing;
    // Peels names off the end until something exists: with only /a/link there, /a/link/x/y leaves
    // "x", "y".
    while (!QFileInfo::exists(existing) && !QDir(existing).isRoot()) {
        const QFileInfo info(existing);
        missing.prepend(info.fileName());
        existing = info.path();
    }
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    // Cleaned only after links are resolved, since "link/.." means the parent of the link's
    // target.
    return QDir::cleanPath(QDir(resolved).filePath(missing.join(u'/')));
}

WriteResult makePrivateFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QStringList missing;
    // Prepending puts parents first, as mkdir() makes one level at a time.
    for (QString folder = absolute; !QFileInfo::exists(folder) && !QDir(folder).isRoot();
         folder = QFileInfo(folder).path())
        missing.prepend(folder);
    const QString standing = missing.isEmpty() ? absolute : QFileInfo(missing.front()).path();
    if (!QFileInfo(standing).isDir())
        return {false, QStringLiteral("%1 is a file, not a folder.").arg(standing)};
    for (const QString& folder : missing) {
        // Folders that already stand keep their mode.
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0)
            continue;
        // Another program may have made it meanwhile.
        const int error = errno;
        // The saved error is tested because isDir() may change errno.
        if (error != EEXIST || !QFileInfo(folder).isDir())
            return {false, QStringLiteral("The folder %1 could not be made: %2")
                               .arg(folder, qt_error_string(error))};
    }
    return {};
}

}  // namespace core
