#pragma once

// How a sound's samples are laid out, as the decoders find it and the sound
// server is told it.

namespace platform {

// Samples as a WAVE file holds them: little-endian, channels interleaved.
enum class SampleEncoding { U8, S16, S24, S32, Float32 };

struct SoundFormat {
    SampleEncoding encoding = SampleEncoding::S16;
    int rate = 0;
    int channels = 0;

    [[nodiscard]] int bytesPerSample() const
    {
        switch (encoding) {
            case SampleEncoding::U8:
                return 1;
            case SampleEncoding::S16:
                return 2;
            case SampleEncoding::S24:
                return 3;
            default:
                return 4;
        }
    }
    [[nodiscard]] int bytesPerFrame() const { return bytesPerSample() * channels; }
    bool operator==(const SoundFormat&) const = default;
};

}  // namespace platform
