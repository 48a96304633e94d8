// The floor of the sound figures: a raw PulseAudio client that connects, makes a stream with a
// buffer of two 512-frame periods, writes a file's samples as they are, lets the server convert
// them and waits until they are played.
#pragma once

#include "Wav.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <string>

namespace bench {

// Nothing when it played, else why not.
inline std::optional<std::string> playWithPulseAudio(const Wav& wav, const char* client)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, wav.rate, static_cast<uint8_t>(wav.channels)};
    const uint32_t buffer = 2 * 512 * 2 * wav.channels;
    const pa_buffer_attr attr{uint32_t(-1), buffer, uint32_t(-1), uint32_t(-1), uint32_t(-1)};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, client, PA_STREAM_PLAYBACK, nullptr, "floor", &spec,
                                      nullptr, &attr, &error);
    if (!stream)
        return pa_strerror(error);
    const bool played =
        pa_simple_write(stream, wav.samples.data(), wav.samples.size(), &error) >= 0 &&
        pa_simple_drain(stream, &error) >= 0;
    pa_simple_free(stream);
    return played ? std::nullopt : std::optional<std::string>(pa_strerror(error));
}

}  // namespace bench
