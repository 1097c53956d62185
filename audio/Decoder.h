#pragma once

#include "audio/Sample.h"

#include <functional>
#include <memory>
#include <string>

namespace audio {

// Files longer than this many decoded values (128 MiB of floats, about six
// minutes of 44.1 kHz stereo) decode their beginning only; the players
// stream what follows from the file instead.
inline constexpr std::size_t MaxDecodedValues = std::size_t{32} << 20;

// Decodes the sound file at `path` (as SoundReader reads it), at most its
// first `maxFrames` frames, or up to the end of its loop when that lies
// further, and never more than MaxDecodedValues values. Null
// when the file is missing, not an ordinary file, holds no sound that can be
// decoded, or when `cancelled` turns true while it is being read.
std::shared_ptr<const Sample> DecodeFile(const std::string &path, const std::function<bool()> &cancelled = {},
                                         std::size_t maxFrames = SIZE_MAX);

}  // namespace audio
