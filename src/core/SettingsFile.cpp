#include "SettingsFile.h"

#include "Conversions.h"

namespace core {

std::optional<SettingsRecord> parseSettingsLines(const QStringList& lines)
{
    if (lines.size() < 4)
        return std::nullopt;
    SettingsRecord record;
    record.top = static_cast<float>(leadingNumber(lines[0]));
    record.left = static_cast<float>(leadingNumber(lines[1]));
    record.ContribFlag = roundToInt16(leadingNumber(lines[2]));
    // Only the exact text "1" turns worry sounds on.
    record.WorrySounds = lines[3] == u"1" ? True : False;
    return record;
}

// QString::number, unlike QLocale::toString, writes the same digits under every locale.
QStringList formatSettingsLines(qint32 top, qint32 left, qint16 contribFlag, qint16 worrySounds)
{
    return {QString::number(top), QString::number(left), QString::number(contribFlag),
            worrySounds == True ? QStringLiteral("1") : QStringLiteral("0")};
}

}  // namespace core
