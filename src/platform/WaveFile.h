#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The samples of a RIFF/WAVE file (PCM of 8, 16, 24 or 32 bits, or 32-bit
// float; any number of channels and any rate) as 16-bit mono at `rate`,
// whatever the file's name. A 16-bit mono file at that rate comes back sample
// for sample; anything else is mixed down and resampled band-limited, so no
// images of the original spectrum are left above its band. The result is
// exactly as large as its samples. nullopt for anything else, or a file of
// no samples.
std::optional<std::vector<std::int16_t>> decodeWave(const QString& path, int rate);

}  // namespace platform
