#include "WaveFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace platform {
namespace {

// Far beyond any of the program's sounds; a larger file is not one of them.
constexpr qint64 MaxFileBytes = qint64(256) << 20;

// Windowed-sinc resampling: the kernel reaches this many of its zero crossings
// to either side, is tabled at this many points per input sample, and is
// tapered by a Kaiser window good for about 90 dB of stopband.
constexpr int ZeroCrossings = 32;
constexpr int TableSteps = 512;
constexpr double KaiserBeta = 9.0;
// The passband ends this far up the lower of the two Nyquist frequencies, so
// that the transition band is over where the stopband has to begin.
constexpr double Passband = 0.91;
constexpr size_t MaxTabledWeights = size_t(1) << 20;

enum FormatTag : quint16 { Pcm = 1, Float = 3, Extensible = 0xFFFE };

struct Format {
    bool isFloat = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;

    [[nodiscard]] int bytesPerFrame() const { return channels * bits / 8; }
};

// Views rather than pointer sums: a read past the data is caught where it happens.
quint16 u16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.sliced(at, 2).data());
}

quint32 u32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.sliced(at, 4).data());
}

std::optional<Format> parseFormat(QByteArrayView chunk)
{
    if (chunk.size() < 16)
        return std::nullopt;
    quint16 tag = u16(chunk, 0);
    if (tag == Extensible) {
        if (chunk.size() < 26)
            return std::nullopt;
        tag = u16(chunk, 24);  // the first two bytes of the sub-format's GUID
    }
    Format format;
    format.isFloat = tag == Float;
    format.channels = u16(chunk, 2);
    format.rate = int(std::min<quint32>(u32(chunk, 4), INT_MAX));
    format.bits = u16(chunk, 14);
    const bool pcm = tag == Pcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 ||
                                    format.bits == 32);
    const bool fits = format.channels >= 1 && format.channels <= 32 && format.rate >= 1000 &&
                      format.rate <= 1'000'000;
    if ((pcm || (format.isFloat && format.bits == 32)) && fits)
        return format;
    return std::nullopt;
}

// One sample, on the scale of a 16-bit one.
double readSample(QByteArrayView sample, const Format& format)
{
    if (format.isFloat) {
        const auto value = qFromLittleEndian<float>(sample.data());
        return std::isfinite(value) ? std::clamp(double(value), -4.0, 4.0) * 32768 : 0.0;
    }
    switch (format.bits) {
        case 8:
            return (static_cast<quint8>(sample[0]) - 128) * 256.0;
        case 16:
            return qFromLittleEndian<qint16>(sample.data());
        case 24: {
            const auto byte = [sample](int at) { return quint32(static_cast<quint8>(sample[at])); };
            const auto value = qint32(byte(0) << 8 | byte(1) << 16 | byte(2) << 24);
            return value / 65536.0;
        }
        default:
            return qFromLittleEndian<qint32>(sample.data()) / 65536.0;
    }
}

std::int16_t toSample(double value)
{
    return std::int16_t(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

double besselI0(double x)
{
    double sum = 1;
    double term = 1;
    for (int k = 1; k < 100 && term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

std::vector<std::int16_t> resample(const std::vector<double>& input, int from, int to)
{
    const double cutoff =
        0.5 * std::min(1.0, double(to) / from) * Passband;  // cycles per input sample
    const double halfWidth = ZeroCrossings / (2 * cutoff);  // input samples

    std::vector<double> kernel(size_t(std::ceil(halfWidth * TableSteps)) + 2);
    const double windowScale = 1 / besselI0(KaiserBeta);
    for (size_t i = 0; i < kernel.size(); ++i) {
        const double distance = double(i) / TableSteps;
        const double r = distance / halfWidth;
        if (r >= 1)
            continue;
        const double x = std::numbers::pi * 2 * cutoff * distance;
        const double sinc = x == 0 ? 1 : std::sin(x) / x;
        kernel[i] = 2 * cutoff * sinc * besselI0(KaiserBeta * std::sqrt(1 - r * r)) * windowScale;
    }
    const auto weight = [&](double distance) {
        const double position = std::abs(distance) * TableSteps;
        const auto index = size_t(position);
        if (index + 1 >= kernel.size())
            return 0.0;
        return kernel[index] + (kernel[index + 1] - kernel[index]) * (position - double(index));
    };

    // Output sample n lies at input position n * from / to: a whole sample plus
    // one of to / gcd fractions. The weights of each fraction are worked out
    // once, for the input samples from `reach` before the whole one to `reach`
    // after it.
    // Rates with few common factors have too many fractions to table; their
    // weights are worked out afresh for every output sample.
    const auto reach = qint64(std::ceil(halfWidth));
    const auto taps = size_t(2 * reach);
    const qint64 step = std::gcd(from, to);
    const qint64 fractions = to / step;
    const bool tabled = size_t(fractions) * taps <= MaxTabledWeights;
    std::vector<double> weights(tabled ? size_t(fractions) * taps : taps);
    const auto fill = [&](std::span<double> into, double offset) {
        for (size_t tap = 0; tap < taps; ++tap)
            into[tap] = weight(offset - double(qint64(tap) - reach + 1));
    };
    const auto fractionWeights = [&](qint64 fraction) {
        return std::span(weights).subspan(size_t(fraction) * taps, taps);
    };
    for (qint64 fraction = 0; tabled && fraction < fractions; ++fraction)
        fill(fractionWeights(fraction), double(fraction * step) / to);

    const auto length = qint64(input.size());
    std::vector<std::int16_t> output(size_t(std::llround(double(length) * to / from)));
    for (size_t n = 0; n < output.size(); ++n) {
        const qint64 position = qint64(n) * from;
        const qint64 whole = position / to;
        const std::span<const double> w =
            tabled ? fractionWeights((position % to) / step) : fractionWeights(0);
        if (!tabled)
            fill(fractionWeights(0), double(position % to) / to);
        const qint64 first = whole - reach + 1;
        double sum = 0;
        for (qint64 k = std::max<qint64>(first, 0); k < std::min(first + qint64(taps), length); ++k)
            sum += input[size_t(k)] * w[size_t(k - first)];
        output[n] = toSample(sum);
    }
    return output;
}

}  // namespace

std::optional<std::vector<std::int16_t>> decodeWave(const QString& path, int rate)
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

    std::optional<Format> format;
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
    const qint64 frames = data->size() / format->bytesPerFrame();
    if (frames == 0)
        return std::nullopt;

    if (!format->isFloat && format->bits == 16 && format->channels == 1 && format->rate == rate) {
        std::vector<std::int16_t> samples(static_cast<size_t>(frames));
        for (qint64 i = 0; i < frames; ++i)
            samples[size_t(i)] = qFromLittleEndian<qint16>(data->sliced(2 * i, 2).data());
        return samples;
    }

    std::vector<double> mono(static_cast<size_t>(frames));
    const int sampleBytes = format->bits / 8;
    for (qint64 i = 0; i < frames; ++i) {
        const QByteArrayView frame =
            data->sliced(i * format->bytesPerFrame(), format->bytesPerFrame());
        double sum = 0;
        for (int channel = 0; channel < format->channels; ++channel)
            sum += readSample(frame.sliced(qsizetype{channel} * sampleBytes, sampleBytes), *format);
        mono[size_t(i)] = sum / format->channels;
    }
    if (format->rate == rate) {
        std::vector<std::int16_t> samples(mono.size());
        std::ranges::transform(mono, samples.begin(), toSample);
        return samples;
    }
    return resample(mono, format->rate, rate);
}

}  // namespace platform
