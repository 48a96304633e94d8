/*
 * Registers both sizes in one icon, from which Qt picks by the pixels needed.
 */
#include "Pictures.h"

namespace platform {

QIcon Picture(const QString& name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(name), QSize(64, 64));
    return icon;
}

}  // namespace platform
