#pragma once

// The reader of FLAC files, a module of its own: the voices of every language but
// English are FLAC, to keep the package small, so the player loads it, and the
// codec library with it, only when it meets such a file. Program and module are
// built together, so the interface is plain C++; only the entry point has C linkage.

#include "AudioOutput.h"

#include <cstddef>
#include <vector>

// Fills `format` and `data` with the samples of the FLAC file at `path` (in the
// file system's encoding; a regular file, so that nothing blocks on a FIFO or a
// device), and says whether it could: 16-bit samples for a file of up to 16 bits,
// 32-bit ones for more. A file cut short keeps what it has.
extern "C" {
using GbxReadFlacFile = bool (*)(const char* path, platform::SoundFormat* format,
                                 std::vector<std::byte>* data);
inline constexpr const char* GbxReadFlacFileSymbol = "gbx_read_flac_file";
}
