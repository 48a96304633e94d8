// The native floor of the sound figures: a client that reaches the sink as soon as the server
// allows. Its stream is made, linked and paused before the sound is asked for, with the smallest
// latency the server grants, so that a play is only "start writing": on PipeWire through
// libpipewire's own stream API (no PulseAudio protocol, no session manager at the click), on
// PulseAudio through libpulse (a corked stream, uncorked at the click).
#pragma once

#include "Wav.h"

#include <memory>
#include <string>

namespace bench {

class NativePlayback {
public:
    virtual ~NativePlayback() = default;
    // Starts the sound and returns at once; once it has played, the stream pauses again, ready
    // for the next. A play while one plays restarts the sound.
    virtual void play() = 0;
};

// `server` is "pipewire" or "pulse". Fails (bench::fail) when the stream cannot be made ready.
std::unique_ptr<NativePlayback> makeNativePlayback(const std::string& server, const Wav& wav,
                                                   const char* client);

}  // namespace bench
