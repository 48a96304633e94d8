// Any registry value, of any type and up to and past the 1024-byte buffer, as the
// system-information launcher reads it: a documented result or a documented exception, never
// a crash, and the key always closed again.
//
// Input: four bytes of value type (least significant first), then the value's data.
#include "about/frmAbout.h"
#include "common/FakeDesktop.h"
#include "platform/Conversions.h"

#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

constexpr qsizetype BufferSize = 1024;
const QString Untouched = QStringLiteral("held before the read");

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// A text stored with its terminating zero reads without it.
QByteArray Kept(const QByteArray& value)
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

void CheckRead(quint32 type, const QByteArray& value, qint16 result, const QString& text)
{
    if (value.size() > BufferSize) {
        Require(result == platform::False && text.isEmpty(), "a value past the buffer is missing");
        return;
    }
    Require(result == platform::True, "a value that fits is read");
    switch (type) {
        case platform::RegSz:
            Require(text == QString::fromLocal8Bit(Kept(value)), "a REG_SZ reads as its text");
            break;
        case platform::RegDword: {
            const auto number = LittleEndianNumber(Kept(value));
            Require(number && text == QString::number(*number), "a REG_DWORD reads as its number");
            break;
        }
        default:
            Require(text == Untouched, "another type leaves the text as it was");
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(quint32))
        return -1;  // not worth keeping in the corpus
    const quint32 type = qFromLittleEndian<quint32>(data);
    const QByteArray value(reinterpret_cast<const char*>(data) + sizeof(quint32),
                           static_cast<qsizetype>(size - sizeof(quint32)));

    FakeDesktop desktop;
    desktop.registry =
        platform::MemoryRegistry({{platform::SysInfoKey, platform::SysInfoValue, type, value}});
    QString text = Untouched;
    try {
        const qint16 result = frmAbout::GetKeyValue(
            platform::RegRoot::LocalMachine, platform::SysInfoKey, platform::SysInfoValue, text);
        CheckRead(type, value, result, text);
    } catch (const std::invalid_argument&) {
        Require(value.isEmpty(), "only a value without data is an invalid argument");
    } catch (const std::overflow_error&) {
        Require(type == platform::RegDword && !LittleEndianNumber(Kept(value)),
                "only a REG_DWORD past 64 bits overflows");
    }
    Require(desktop.registry.OpenKeyCount() == 0, "the key is closed on every way out");
    return 0;
}
