/*
 * FileLookup converts the stored path before testing it; IsNormalFile expects one already
 * converted.
 */
#include "Files.h"

#include <QFileInfo>

namespace platform {

QString LocalPath(const QString& storedPath)
{
    QString path = storedPath;
    return path.replace(u'\\', u'/');
}

bool IsNormalFile(const QString& localPath)
{
    const QFileInfo info(localPath);
    return info.isFile() && !info.isHidden();
}

QString FileLookup(const QString& storedPath)
{
    const QString path = LocalPath(storedPath);
    // With such a file present, "a\b.wav" becomes "a/b.wav" and yields "b.wav".
    return IsNormalFile(path) ? QFileInfo(path).fileName() : QString();
}

}  // namespace platform
