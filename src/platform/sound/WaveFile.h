#pragma once

#include "SoundFormat.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// A sound as its file holds it; the sound server converts it for its device.
struct WaveSound {
    SoundFormat format;
    std::vector<std::byte> data;  // whole frames only

    [[nodiscard]] double seconds() const
    {
        return double(data.size()) / format.bytesPerFrame() / format.rate;
    }
};

// The samples of a RIFF/WAVE file (PCM of 8, 16, 24 or 32 bits, or 32-bit
// float; up to 32 channels at any rate a sound server takes), whatever the
// file's name. nullopt for anything else, or a file of no samples.
std::optional<WaveSound> decodeWave(const QString& path);

}  // namespace platform
