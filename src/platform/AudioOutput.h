#pragma once

// The audio device as the sound module offers it. The module carries SDL and
// its libraries, so the program loads it at run time on the player's thread
// and the window comes up without them. Program and module are built together,
// so the interface is plain C++; only the entry point has C linkage.

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Every sound reaches the device in this one format.
inline constexpr int OutputRate = 44100;

using SampleSpan = std::span<const std::int16_t>;

// All calls come from one thread, the one that created the output; it is also
// the one that destroys it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the device unless it is open and still working. Every opening looks
    // for a sound server afresh. On failure, `problem` says why in a few words.
    virtual bool open(std::string& problem) = 0;
    virtual void close() = 0;

    // Starts `sound` at once in place of the one playing, which fades out over
    // a few milliseconds instead of stopping dead; an empty sound only fades the
    // playing one out. The samples must outlive the output.
    virtual void play(SampleSpan sound) = 0;
};

}  // namespace platform

// The module's one entry point; the caller owns the result.
extern "C" {
using GbxCreateAudioOutput = platform::AudioOutput* (*)(const char* appName);
inline constexpr const char* GbxCreateAudioOutputSymbol = "gbx_create_audio_output";
}
