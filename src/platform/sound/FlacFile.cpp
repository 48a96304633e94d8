// The FLAC module: libFLAC's stream decoder, its blocks of samples laid out as a
// WAVE file would hold them.

#include "FlacFile.h"

#include <FLAC/stream_decoder.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace platform {
namespace {

// The same bounds as for a WAVE file: what a sound server takes, and far beyond
// any of the program's sounds.
constexpr unsigned MaxChannels = 32;
constexpr unsigned MinRate = 1000;
constexpr unsigned MaxRate = 384000;
constexpr std::size_t MaxBytes = std::size_t(256) << 20;

// Filled by libFLAC's callbacks, which must not throw through its C frames: what
// they record does not allocate.
struct Decoding {
    std::optional<SoundFormat> format;
    int shift = 0;  // up to the sample size of `format`
    std::vector<std::byte>* data = nullptr;
    const char* problem = nullptr;  // the first
    bool outOfMemory = false;
    int damagedFrames = 0;
};

constexpr const char* OutOfMemory = "not enough memory for its samples";

// One block's samples, interleaved, in `Bytes`-byte little-endian words, whatever
// the machine. The block's room is made once: byte by byte, this took as long as
// libFLAC's own decoding.
template <int Bytes>
void appendBlock(std::vector<std::byte>& data, std::span<const FLAC__int32* const> channels,
                 unsigned blocksize, int shift)
{
    const std::size_t start = data.size();
    data.resize(start + std::size_t(blocksize) * channels.size() * Bytes);
    const auto out = std::span(data).subspan(start);
    std::size_t at = 0;
    for (unsigned i = 0; i < blocksize; ++i) {
        for (const FLAC__int32* channel : channels) {
            const auto value = std::uint32_t(std::span(channel, blocksize)[i]) << unsigned(shift);
            for (int byte = 0; byte < Bytes; ++byte)
                out[at++] = std::byte((value >> (8 * byte)) & 0xFFU);
        }
    }
}

FLAC__StreamDecoderWriteStatus write(const FLAC__StreamDecoder* /*decoder*/,
                                     const FLAC__Frame* frame, const FLAC__int32* const* buffer,
                                     void* context)
{
    auto& decoding = *static_cast<Decoding*>(context);
    if (decoding.outOfMemory)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    const FLAC__FrameHeader& header = frame->header;
    if (!decoding.format) {
        if (header.channels > MaxChannels || header.sample_rate < MinRate ||
            header.sample_rate > MaxRate || header.bits_per_sample < 4 ||
            header.bits_per_sample > 32)
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        const bool narrow = header.bits_per_sample <= 16;
        decoding.format = SoundFormat{narrow ? SampleEncoding::S16 : SampleEncoding::S32,
                                      int(header.sample_rate), int(header.channels)};
        decoding.shift = int(narrow ? 16 : 32) - int(header.bits_per_sample);
    }
    // A stream whose format changes on the way is not one sound.
    const SoundFormat& format = *decoding.format;
    if (int(header.channels) != format.channels || int(header.sample_rate) != format.rate ||
        int(header.bits_per_sample) + decoding.shift != format.bytesPerSample() * 8)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    std::vector<std::byte>& data = *decoding.data;
    if (data.size() + std::size_t(header.blocksize) * format.bytesPerFrame() > MaxBytes)
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    const std::span<const FLAC__int32* const> channels(buffer, header.channels);
    try {
        if (format.bytesPerSample() == 2)
            appendBlock<2>(data, channels, header.blocksize, decoding.shift);
        else
            appendBlock<4>(data, channels, header.blocksize, decoding.shift);
    } catch (const std::bad_alloc&) {
        decoding.outOfMemory = true;
        decoding.problem = OutOfMemory;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// The whole sound is set aside at once, at its size: a growing buffer would
// leave the player holding up to twice the sound. Where even that much is not
// to be had, the first block ends the decoding.
void metadata(const FLAC__StreamDecoder* /*decoder*/, const FLAC__StreamMetadata* block,
              void* context)
{
    auto& decoding = *static_cast<Decoding*>(context);
    if (block->type != FLAC__METADATA_TYPE_STREAMINFO)
        return;
    // libFLAC's metadata is a union tagged by `type`, checked above.
    const FLAC__StreamMetadata_StreamInfo& info =
        block->data.stream_info;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    const std::size_t bytes = info.bits_per_sample <= 16 ? 2 : 4;
    if (info.total_samples == 0 || info.total_samples > MaxBytes / bytes / info.channels)
        return;
    try {
        decoding.data->reserve(std::size_t(info.total_samples) * info.channels * bytes);
    } catch (const std::bad_alloc&) {
        decoding.outOfMemory = true;
        decoding.problem = OutOfMemory;
    }
}

// A damaged frame is left out and the rest of the stream still plays; the
// first error is kept to be told.
void error(const FLAC__StreamDecoder* /*decoder*/, FLAC__StreamDecoderErrorStatus status,
           void* context)
{
    auto& decoding = *static_cast<Decoding*>(context);
    ++decoding.damagedFrames;
    if (decoding.problem)
        return;
    switch (status) {
        case FLAC__STREAM_DECODER_ERROR_STATUS_LOST_SYNC:
            decoding.problem = "the decoder lost its place in the stream";
            break;
        case FLAC__STREAM_DECODER_ERROR_STATUS_BAD_HEADER:
            decoding.problem = "a frame's header is damaged";
            break;
        case FLAC__STREAM_DECODER_ERROR_STATUS_FRAME_CRC_MISMATCH:
            decoding.problem = "a frame's checksum does not match its samples";
            break;
        default:
            decoding.problem = "the stream is damaged";
            break;
    }
}

struct DeleteDecoder {
    void operator()(FLAC__StreamDecoder* decoder) const { FLAC__stream_decoder_delete(decoder); }
};

FlacReading readFlacFile(const char* path, SoundFormat& format, std::vector<std::byte>& data)
{
    const std::unique_ptr<FLAC__StreamDecoder, DeleteDecoder> decoder(FLAC__stream_decoder_new());
    Decoding decoding{std::nullopt, 0, &data};
    data.clear();
    if (!decoder)
        return {false, OutOfMemory, 0};
    if (FLAC__stream_decoder_init_file(decoder.get(), path, write, metadata, error, &decoding) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return {false, "the file cannot be opened", 0};
    FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
    FLAC__stream_decoder_finish(decoder.get());
    if (decoding.outOfMemory) {
        data = {};
        return {false, decoding.problem, decoding.damagedFrames};
    }
    if (!decoding.format || data.empty())
        return {false, decoding.problem ? decoding.problem : "it holds no samples",
                decoding.damagedFrames};
    format = *decoding.format;
    return {true, decoding.problem, decoding.damagedFrames};
}

}  // namespace
}  // namespace platform

extern "C" __attribute__((visibility("default"))) void gbx_read_flac_file(
    const char* path, platform::SoundFormat* format, std::vector<std::byte>* data,
    platform::FlacReading* reading)
{
    *reading = platform::readFlacFile(path, *format, *data);
}
