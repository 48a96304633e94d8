/*
 * Converts the saved settings to and from four lines of text, in the same order both ways: top,
 * left, contribution flag, worry sounds.
 */
#include "SettingsFile.h"

#include "platform/Conversions.h"

using platform::IntegerText;
using platform::LeadingNumber;

std::optional<SettingsRecord> ParseSettingsLines(const QStringList& lines)
{
    // A short file gives no record at all, never a half-filled one; lines past the fourth are
    // ignored.
    if (lines.size() < 4)
        return std::nullopt;
    SettingsRecord record;
    record.Top = static_cast<float>(LeadingNumber(lines[0]));
    record.Left = static_cast<float>(LeadingNumber(lines[1]));
    record.ContribFlag = platform::RoundToInt16(LeadingNumber(lines[2]));
    // Only the exact text "1" turns worry sounds on.
    record.WorrySounds = lines[3] == u"1" ? platform::True : platform::False;
    return record;
}

QStringList FormatSettingsLines(qint32 top, qint32 left, qint16 contribFlag, qint16 worrySounds)
{
    // True (-1) is written as "1", the one text the parser takes for on; a worrySounds of 1 would
    // be written as "0".
    return {IntegerText(top), IntegerText(left), IntegerText(contribFlag),
            worrySounds == platform::True ? QStringLiteral("1") : QStringLiteral("0")};
}
