#pragma once

#include "audio/Sample.h"

#include <functional>
#include <memory>
#include <string>

namespace audio {

// Files longer than this many decoded values (128 MiB of floats, about six
// minutes of 44.1 kHz stereo) play their beginning only.
inline constexpr std::size_t MaxDecodedValues = std::size_t{32} << 20;

// Decodes the sound file at `path` (WAV of any common kind: 8 to 32-bit
// integer, float, extensible, any rate, any chunks before the data). Files of
// more than two channels keep the first two. Null when the file is missing,
// not an ordinary file, holds no sound that can be decoded, or when
// `cancelled` turns true while it is being read.
std::shared_ptr<const Sample> DecodeFile(const std::string &path, const std::function<bool()> &cancelled = {});

}  // namespace audio
