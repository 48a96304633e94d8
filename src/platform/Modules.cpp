/*
 * Starts from the program's own directory, so the current working directory does not matter.
 */
#include "Modules.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString modulePath(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("modules/") + fileName);
}

}  // namespace platform
