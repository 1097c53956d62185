/*
 * Decodes a mono Ogg Vorbis stream from memory by giving libsndfile a set of callbacks in place of
 * a file. The callbacks share one Memory object, whose position moves with each seek and read. A
 * separate search finds the stream's length from its last page headers without decoding anything.
 */
#include "instrument/VorbisStream.h"

#include "audio/SoundFileHandle.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

namespace instrument {

namespace {

// libsndfile reads the stream through these, from memory.
struct Memory {
    // Borrowed, not copied: the caller's bytes must stay in place while the stream is being
    // decoded.
    const std::uint8_t *bytes;
    sf_count_t size;
    sf_count_t at = 0;
};

sf_count_t Length(void *user) { return static_cast<Memory *>(user)->size; }

// Targets outside the data stop at its nearest end, which keeps the position within 0 to size.
// With 100 bytes, -30 from the end gives 70 and +5 gives 100.
sf_count_t Seek(sf_count_t offset, int whence, void *user)
{
    auto &memory = *static_cast<Memory *>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory.at : memory.size;
    memory.at = std::clamp<sf_count_t>(base + offset, 0, memory.size);
    return memory.at;
}

// Near the end fewer bytes are copied than asked for: at 90 of 100, a request for 64 yields 10,
// and the next one 0.
sf_count_t Read(void *out, sf_count_t count, void *user)
{
    auto &memory = *static_cast<Memory *>(user);
    const sf_count_t n = std::clamp<sf_count_t>(memory.size - memory.at, 0, count);
    std::copy_n(memory.bytes + memory.at, n, static_cast<std::uint8_t *>(out));
    memory.at += n;
    return n;
}

sf_count_t Write(const void *, sf_count_t, void *) { return 0; }

sf_count_t Tell(void *user) { return static_cast<Memory *>(user)->at; }

}  // namespace

DecodedStream DecodeVorbis(const std::uint8_t *bytes, std::size_t size, std::size_t maxPoints)
{
    DecodedStream result;
    // Declared before the handle so that it outlives it, since libsndfile keeps this pointer for
    // its callbacks.
    Memory memory{bytes, static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    const audio::SoundFileHandle file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) {
        result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its Ogg Vorbis stream cannot be read: %1"), {sf_strerror(nullptr)});
        return result;
    }
    if (info.channels != 1) {
        result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its Ogg Vorbis stream has %1 channels, not one"),
                                 {std::to_string(info.channels)});
        return result;
    }
    // Read in blocks up to the limit rather than trusting the stated length.
    constexpr std::size_t Block = 65536;
    for (;;) {
        // Each pass grows the buffer by a block, decodes into the new part and trims it to what
        // arrived; a negative count is taken as 0. One channel means one float a frame, so the
        // block is large enough.
        const std::size_t had = result.points.size();
        result.points.resize(had + Block);
        const auto got = static_cast<std::size_t>(std::max<sf_count_t>(0, sf_readf_float(file.get(), result.points.data() + had, Block)));
        result.points.resize(had + got);
        // Checked after every block, so the excess held is at most one block; exactly maxPoints is
        // accepted.
        if (result.points.size() > maxPoints) {
            result = DecodedStream{
                {}, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its Ogg Vorbis stream decodes to more than %1 points"),
                              {std::to_string(maxPoints)})};
            return result;
        }
        if (got < Block) break;
    }
    if (result.points.empty())
        result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its Ogg Vorbis stream holds no sound"));
    return result;
}

std::optional<std::uint64_t> OggStreamPoints(const std::uint8_t *tail, std::size_t size)
{
    // A page header: "OggS", the version 0, a type byte, then the granule position (64 bits, little-endian).
    constexpr std::size_t GranuleAt = 6, HeaderBytes = 27;
    constexpr std::uint64_t NoGranule = ~std::uint64_t{0};
    // Starts at the last place where a whole header fits and walks backwards: for 100 bytes the
    // first tried is 73. Fewer than 27 bytes give no pass at all.
    for (std::size_t at = size >= HeaderBytes ? size - HeaderBytes + 1 : 0; at-- > 0;) {
        if (tail[at] != 'O' || tail[at + 1] != 'g' || tail[at + 2] != 'g' || tail[at + 3] != 'S' || tail[at + 4] != 0) continue;
        std::uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | tail[at + GranuleAt + static_cast<std::size_t>(i)];
        // All ones marks a page on which no packet ends, so the search goes on to an earlier page.
        if (granule != NoGranule) return granule;
    }
    return std::nullopt;
}

}  // namespace instrument
