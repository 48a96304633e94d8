// Any bytes as GBX.stg: reading gives a defined state and never fails, and the save that follows
// writes a well-formed four-line file that reads back as what was saved.
#include "Require.h"
#include "core/Conversions.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>

namespace {

// Decimal digits, a minus sign first when negative, no leading zeros, zero as "0".
bool isIntegerText(QByteArrayView text)
{
    if (text.startsWith('-'))
        text = text.sliced(1);
    if (text.isEmpty() || (text.size() > 1 && text.front() == '0'))
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Exactly four lines, each ended by CR LF: three integer texts, then "0" or "1".
bool isWellFormed(const QByteArray& file)
{
    const QList<QByteArray> parts = file.split('\n');
    if (parts.size() != 5 || !parts.back().isEmpty())
        return false;
    for (int line = 0; line < 4; ++line) {
        const QByteArray& part = parts[line];
        if (!part.endsWith('\r'))
            return false;
        const QByteArrayView text = QByteArrayView(part).chopped(1);
        if (line < 3 ? !isIntegerText(text) : (text != "0" && text != "1"))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // What the program reads of a file: its head, the first lines, each bounded.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                std::min(static_cast<qsizetype>(size), core::MaxReadBytes));
    const QStringList lines = core::splitLines(bytes, core::SettingsLines, core::SettingsLineBytes);
    require(lines.size() <= core::SettingsLines, "no more lines than the settings hold are kept");
    const std::optional<core::SettingsRecord> read = core::parseSettingsLines(lines);
    require(read.has_value() == (lines.size() >= 4), "a file of four lines or more is read");

    // A failed read leaves the start-up state: nothing on, the window where it was placed.
    const core::SettingsRecord state = read.value_or(core::SettingsRecord{});
    require(state.WorrySounds == core::True || state.WorrySounds == core::False,
            "worry sounds hold True or False");
    require(state.WorrySounds == core::False || lines[3] == u"1",
            "only the exact text 1 turns worry sounds on");

    // The save rounds the window's edges as they stand, whatever the read put there.
    const qint32 top = core::roundToInt32(state.top);
    const qint32 left = core::roundToInt32(state.left);
    const QByteArray saved =
        core::joinLines(core::formatSettingsLines(top, left, state.ContribFlag, state.WorrySounds));
    require(isWellFormed(saved), "the save writes four integer lines ended by CR LF");

    const core::SettingsRecord expected{static_cast<float>(top), static_cast<float>(left),
                                        state.ContribFlag, state.WorrySounds};
    require(core::parseSettingsLines(core::splitLines(saved)) == expected,
            "the saved file reads back as what was saved");
    return 0;
}
