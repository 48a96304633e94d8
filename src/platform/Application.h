#pragma once

#include <QString>
#include <QtGlobal>

// Facts about the program itself.
namespace platform {

QString AppTitle();

// The directory holding the program file (links resolved), no trailing separator.
QString AppPath();

qint16 AppMajor();
qint16 AppMinor();
qint16 AppRevision();

}  // namespace platform
