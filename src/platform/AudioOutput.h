#pragma once

// The sound server as the sound module offers it. The module carries the
// server's client library, so the program loads it at run time on the
// player's thread and the window comes up without it. Program and module are
// built together, so the interface is plain C++; only the entry point has C
// linkage.

#include <chrono>
#include <cstddef>
#include <span>
#include <string>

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

// Whole frames in `format`; the server converts them to what its device takes.
struct SoundData {
    SoundFormat format;
    std::span<const std::byte> bytes;
};

// What the desktop shows of the program beside its sounds (the volume mixer).
struct AudioIdentity {
    std::string name;
    std::string id;
    std::string iconName;
};

// What the output tells its owner, on the output's own thread, which must not
// wait there for the owner's calls into the output.
class AudioEvents {
public:
    // The latest sound began to play, `delay` after its stream was made.
    virtual void started(std::chrono::steady_clock::duration delay) = 0;
    // A sound server answered.
    virtual void reached() = 0;
    // No sound server could be reached; `problem` says so in a few words.
    virtual void unreachable(const std::string& problem) = 0;

    virtual ~AudioEvents() = default;
};

// All calls come from one thread, the one that created the output; it is also
// the one that destroys it. No call waits for the sound server.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Looks for a sound server unless one is connected and still working, and
    // has a stream in `format` made ready there, paused, so that the next
    // sound in that format starts at once.
    virtual void connect(const SoundFormat& format) = 0;

    // Starts `sound` in place of the one playing, which fades out over a few
    // milliseconds instead of stopping dead; an empty sound only fades the
    // playing one out. `title` names the sound in the desktop's mixer. The
    // samples must outlive the output. Without a working connection it looks
    // for a sound server first.
    virtual void play(const SoundData& sound, const std::string& title) = 0;
};

}  // namespace platform

// The module's one entry point; the caller owns the result, and `events` must
// outlive it.
extern "C" {
using GbxCreateAudioOutput = platform::AudioOutput* (*)(const platform::AudioIdentity* identity,
                                                        platform::AudioEvents* events);
inline constexpr const char* GbxCreateAudioOutputSymbol = "gbx_create_audio_output";
}
