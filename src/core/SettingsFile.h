#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace core {

// The four lines of GBX.stg: window top and left in twips, the contribution
// flag, and "1" when worry sounds are on.
struct SettingsRecord {
    float top = 0;
    float left = 0;
    qint16 ContribFlag = 0;
    qint16 WorrySounds = 0;  // True (-1) or False (0)

    bool operator==(const SettingsRecord&) const = default;
};

// Only the first four lines matter, and no line of ours is anywhere near this
// long; a longer one reads as its first part.
inline constexpr qsizetype SettingsLines = 4;
inline constexpr qsizetype SettingsLineBytes = 4096;

// Nothing when the file has fewer than four lines; lines after the fourth are
// never looked at.
std::optional<SettingsRecord> parseSettingsLines(const QStringList& lines);

QStringList formatSettingsLines(qint32 top, qint32 left, qint16 contribFlag, qint16 worrySounds);

}  // namespace core
