#pragma once

// The reader of FLAC files, a module of its own: the voices of every language but
// English are FLAC, to keep the package small, so the player loads it, and the
// codec library with it, only when it meets such a file. Program and module are
// built together, so the interface is plain C++; only the entry point has C linkage.

#include "SoundFormat.h"

#include <cstddef>
#include <vector>

namespace platform {

// What reading a FLAC file came to, beside its samples.
struct FlacReading {
    bool read = false;              // the samples and their format were found
    const char* problem = nullptr;  // what went wrong, in a few words; static text
    int damagedFrames = 0;          // the decoder's errors; the rest of the sound is kept
};

}  // namespace platform

// Fills `format` and `data` with the samples of the FLAC file at `path` (in the
// file system's encoding; a regular file, so that nothing blocks on a FIFO or a
// device), and `reading` with what it came to: 16-bit samples for a file of up
// to 16 bits, 32-bit ones for more. A file cut short keeps what it has. Never
// throws: it runs under libFLAC's C frames, so a want of memory is a problem it
// tells.
extern "C" {
using GbxReadFlacFile = void (*)(const char* path, platform::SoundFormat* format,
                                 std::vector<std::byte>* data, platform::FlacReading* reading);
inline constexpr const char* GbxReadFlacFileSymbol = "gbx_read_flac_file";
}
