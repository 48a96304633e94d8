#pragma once

// The sound server as the sound module offers it. The module carries the
// server's client library, so the program loads it at run time on the
// player's thread and the window comes up without it. Program and module are
// built together, so the interface is plain C++; only the entry point has C
// linkage.

#include "SoundFormat.h"

#include <chrono>
#include <cstddef>
#include <span>
#include <string>

namespace platform {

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
    // The latest sound began to play, `delay` after its stream was made or, on
    // the ready stream, after it was given the sound.
    virtual void started(std::chrono::steady_clock::duration delay, bool onReadyStream) = 0;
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
    // from then on keeps one stream in `format` ready there, paused, so that a
    // sound in that format starts at once. A ready stream in another format is
    // let go.
    virtual void keepReady(const SoundFormat& format) = 0;

    // Starts `sound` in place of the one playing, which fades out over a few
    // milliseconds instead of stopping dead; an empty sound only fades the
    // playing one out. `title` names the sound in the desktop's mixer. The
    // samples must outlive the output. Without a working connection it looks
    // for a sound server first. A sound in the format kept ready starts on the
    // ready stream, and another one is made ready in its place.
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
