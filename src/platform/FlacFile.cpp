// The FLAC module: libFLAC's stream decoder, its blocks of samples laid out as a
// WAVE file would hold them.

#include "FlacFile.h"

#include <FLAC/stream_decoder.h>

#include <cstddef>
#include <cstdint>
#include <memory>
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

struct Decoding {
    std::optional<SoundFormat> format;
    int shift = 0;  // up to the sample size of `format`
    std::vector<std::byte>* data = nullptr;
};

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
    if (format.bytesPerSample() == 2)
        appendBlock<2>(data, channels, header.blocksize, decoding.shift);
    else
        appendBlock<4>(data, channels, header.blocksize, decoding.shift);
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// The whole sound is set aside at once, at its size: a growing buffer would
// leave the player holding up to twice the sound.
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
    if (info.total_samples > 0 && info.total_samples <= MaxBytes / bytes / info.channels)
        decoding.data->reserve(std::size_t(info.total_samples) * info.channels * bytes);
}

// Errors in a frame leave it out; the rest of the stream still plays.
void error(const FLAC__StreamDecoder* /*decoder*/, FLAC__StreamDecoderErrorStatus /*status*/,
           void* /*context*/)
{
}

struct DeleteDecoder {
    void operator()(FLAC__StreamDecoder* decoder) const { FLAC__stream_decoder_delete(decoder); }
};

bool readFlacFile(const char* path, SoundFormat& format, std::vector<std::byte>& data)
{
    const std::unique_ptr<FLAC__StreamDecoder, DeleteDecoder> decoder(FLAC__stream_decoder_new());
    Decoding decoding{std::nullopt, 0, &data};
    data.clear();
    if (!decoder ||
        FLAC__stream_decoder_init_file(decoder.get(), path, write, metadata, error, &decoding) !=
            FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return false;
    FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
    FLAC__stream_decoder_finish(decoder.get());
    if (!decoding.format || data.empty())
        return false;
    format = *decoding.format;
    return true;
}

}  // namespace
}  // namespace platform

extern "C" __attribute__((visibility("default"))) bool gbx_read_flac_file(
    const char* path, platform::SoundFormat* format, std::vector<std::byte>* data)
{
    return platform::readFlacFile(path, *format, *data);
}
