// Any registry value, of any type and up to and past the 1024-byte buffer, at either place the
// system-information launcher looks: reading it gives a documented result or a documented
// exception, never a crash, and the key is always closed again; the launcher then either
// starts what the value names or shows its one message, never both, never neither.
//
// Input: one byte whose lowest bit picks the place (0: the program's command, 1: the directory
// that holds it), four bytes of value type (least significant first), then the value's data.
#include "Require.h"
#include "about/frmAbout.h"
#include "core/Conversions.h"
#include "fakes/FakeDesktop.h"
#include "platform/Process.h"

#include <QtEndian>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

constexpr qsizetype BufferSize = 1024;
const QString Untouched = QStringLiteral("held before the read");

// A text stored with its terminating zero reads without it.
QByteArray kept(const QByteArray& value)
{
    return value.endsWith('\0') ? value.chopped(1) : value;
}

// The number the kept bytes hold, least significant first; nothing when it needs more than
// 64 bits.
std::optional<quint64> LittleEndianNumber(const QByteArray& bytes)
{
    quint64 number = 0;
    for (auto byte = bytes.crbegin(); byte != bytes.crend(); ++byte) {
        if (number > (~quint64{0} >> 8))
            return std::nullopt;
        number = (number << 8) | static_cast<uchar>(*byte);
    }
    return number;
}

void checkRead(quint32 type, const QByteArray& value, qint16 result, const QString& text)
{
    if (value.size() > BufferSize) {
        require(result == core::False && text.isEmpty(), "a value past the buffer is missing");
        return;
    }
    require(result == core::True, "a value that fits is read");
    switch (type) {
        case platform::RegSz:
            require(text == QString::fromLocal8Bit(kept(value)), "a REG_SZ reads as its text");
            break;
        case platform::RegDword: {
            const auto number = LittleEndianNumber(kept(value));
            require(number && text == QString::number(*number), "a REG_DWORD reads as its number");
            break;
        }
        default:
            require(text == Untouched, "another type leaves the text as it was");
            break;
    }
}

struct Place {
    QString key;
    QString name;
};

// Reads the value as the launcher does and checks what comes back.
void checkGetKeyValue(const Place& place, quint32 type, const QByteArray& value)
{
    FakeDesktop desktop;
    desktop.registry = platform::MemoryRegistry({{place.key, place.name, type, value}});
    QString text = Untouched;
    try {
        const qint16 result =
            frmAbout::GetKeyValue(platform::RegRoot::LocalMachine, place.key, place.name, text);
        checkRead(type, value, result, text);
    } catch (const std::invalid_argument&) {
        require(value.isEmpty(), "only a value without data is an invalid argument");
    } catch (const std::overflow_error&) {
        require(type == platform::RegDword && !LittleEndianNumber(kept(value)),
                "only a REG_DWORD past 64 bits overflows");
    }
    require(desktop.registry.openKeyCount() == 0, "the key is closed on every way out");
}

// The launcher over a registry holding just this value.
void checkStartSysInfo(const Place& place, bool commandPlace, quint32 type, const QByteArray& value)
{
    FakeDesktop desktop;
    desktop.registry = platform::MemoryRegistry({{place.key, place.name, type, value}});
    frmAbout::StartSysInfo();
    require(desktop.started.size() + desktop.messages.size() == 1,
            "the launcher starts one program or shows its message");
    require(desktop.registry.openKeyCount() == 0, "the launcher leaves no key open");
    if (desktop.started.isEmpty()) {
        require(desktop.messages.front() == u"System Information Is Unavailable At This Time",
                "the message says the program is unavailable");
        return;
    }
    if (!commandPlace)
        return;
    require(type == platform::RegSz || type == platform::RegDword,
            "only a text or a number is started");
    // A command is started as it reads, split at its blanks.
    const QString text = type == platform::RegSz
                             ? QString::fromLocal8Bit(kept(value))
                             : QString::number(*LittleEndianNumber(kept(value)));
    const platform::Command command = platform::splitCommandLine(text);
    require(desktop.started.front() == QStringList{command.program} + command.arguments,
            "the command started is the one read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 + sizeof(quint32))
        return -1;  // not worth keeping in the corpus
    const bool commandPlace = (data[0] & 1) == 0;
    const Place place = commandPlace
                            ? Place{platform::SysInfoKey, platform::SysInfoValue}
                            : Place{platform::SysInfoLocationKey, platform::SysInfoLocationValue};
    const quint32 type = qFromLittleEndian<quint32>(data + 1);
    const QByteArray value(reinterpret_cast<const char*>(data) + 1 + sizeof(quint32),
                           static_cast<qsizetype>(size - 1 - sizeof(quint32)));
    checkGetKeyValue(place, type, value);
    checkStartSysInfo(place, commandPlace, type, value);
    return 0;
}
