#include "WaveFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <span>

namespace platform {
namespace {

// Far beyond any of the program's sounds; a larger file is not one of them.
constexpr qint64 MaxFileBytes = qint64(256) << 20;
// What a sound server takes (PulseAudio's limits; PipeWire's are wider).
constexpr int MaxChannels = 32;
constexpr quint32 MinRate = 1000;
constexpr quint32 MaxRate = 384000;

enum FormatTag : quint16 { Pcm = 1, Float = 3, Extensible = 0xFFFE };

// Views rather than pointer sums: a read past the data is caught where it happens.
quint16 u16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.sliced(at, 2).data());
}

quint32 u32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.sliced(at, 4).data());
}

std::optional<SoundFormat> parseFormat(QByteArrayView chunk)
{
    if (chunk.size() < 16)
        return std::nullopt;
    quint16 tag = u16(chunk, 0);
    if (tag == Extensible) {
        if (chunk.size() < 26)
            return std::nullopt;
        tag = u16(chunk, 24);  // the first two bytes of the sub-format's GUID
    }
    const int bits = u16(chunk, 14);
    std::optional<SampleEncoding> encoding;
    if (tag == Float && bits == 32)
        encoding = SampleEncoding::Float32;
    else if (tag == Pcm && bits == 8)
        encoding = SampleEncoding::U8;
    else if (tag == Pcm && bits == 16)
        encoding = SampleEncoding::S16;
    else if (tag == Pcm && bits == 24)
        encoding = SampleEncoding::S24;
    else if (tag == Pcm && bits == 32)
        encoding = SampleEncoding::S32;
    const int channels = u16(chunk, 2);
    const auto rate = u32(chunk, 4);
    if (!encoding || channels < 1 || channels > MaxChannels || rate < MinRate || rate > MaxRate)
        return std::nullopt;
    return SoundFormat{*encoding, int(rate), channels};
}

}  // namespace

std::optional<WaveSound> decodeWave(const QString& path)
{
    // Nothing here may block on a FIFO or a device named like a sound.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    // Reading with a limit would set aside the whole limit first.
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") ||
        QByteArrayView(bytes).sliced(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<SoundFormat> format;
    std::optional<QByteArrayView> data;
    for (qint64 at = 12; at + 8 <= bytes.size() && !(format && data);) {
        const QByteArrayView id = QByteArrayView(bytes).sliced(at, 4);
        const qint64 length = u32(bytes, at + 4);
        const qint64 body = at + 8;
        // A file cut short keeps what it has.
        const QByteArrayView chunk =
            QByteArrayView(bytes).sliced(body, std::min(length, bytes.size() - body));
        if (id == "fmt ")
            format = parseFormat(chunk);
        else if (id == "data")
            data = chunk;
        at = body + length + (length & 1);
    }
    if (!format || !data)
        return std::nullopt;
    const qsizetype frames = data->size() / format->bytesPerFrame();
    if (frames == 0)
        return std::nullopt;
    const auto samples =
        std::as_bytes(std::span(data->data(), size_t(frames * format->bytesPerFrame())));
    return WaveSound{*format, {samples.begin(), samples.end()}};
}

}  // namespace platform
