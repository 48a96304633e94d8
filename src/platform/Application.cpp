/*
 * Answers from constants fixed at build time, except AppPath, which needs the application object
 * to exist first.
 */
#include "Application.h"

#include <QCoreApplication>

namespace platform {

QString AppTitle()
{
    return QStringLiteral("Grudgebox Jr.");
}

QString AppPath()
{
    return QCoreApplication::applicationDirPath();
}

qint16 AppMajor()
{
    return GBX_VERSION_MAJOR;
}
qint16 AppMinor()
{
    return GBX_VERSION_MINOR;
}
qint16 AppRevision()
{
    return GBX_VERSION_PATCH;
}

}  // namespace platform
