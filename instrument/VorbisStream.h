#pragma once

#include "kit/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace instrument {

// A mono Ogg Vorbis stream held in memory, decoded.
struct DecodedStream {
    std::vector<float> points;
    kit::Message error;  // why it could not be decoded; points are empty then
};

// Decodes `size` bytes of a mono Ogg Vorbis stream, refusing one that
// decodes to more than `maxPoints`: a few compressed bytes can claim hours.
DecodedStream DecodeVorbis(const std::uint8_t *bytes, std::size_t size, std::size_t maxPoints);

// The number of points an Ogg stream holds, from `tail`, its last bytes: the
// granule position of its last page that gives one. Nothing when the tail
// holds no whole page header that does.
std::optional<std::uint64_t> OggStreamPoints(const std::uint8_t *tail, std::size_t size);

}  // namespace instrument
