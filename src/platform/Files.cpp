#include "Files.h"

#include <QFileInfo>

namespace platform {

QString LocalPath(const QString& storedPath)
{
    QString path = storedPath;
    return path.replace(u'\\', u'/');
}

QString FileLookup(const QString& storedPath)
{
    const QFileInfo info(LocalPath(storedPath));
    if (!info.isFile() || info.isHidden())
        return {};
    return info.fileName();
}

}  // namespace platform
