#pragma once

#include "msp/ReadOnlyFile.h"
#include "preview/core/WaveformReading.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace preview {

// The samples that the waveform of a file of any kind but canonical 16-bit
// mono joins: the first channel of its sound as libsndfile decodes it from
// the real data chunk, at 16-bit scale, laid out by PlanFrames, so that the
// picture is that of a canonical file holding the same sound. The frame
// just past the sound takes 0. Nothing when libsndfile cannot decode it, or
// when `wanted` (asked between blocks) says the picture is no longer wanted.
// The sound is decoded in one pass from its start, seeking only forward.
std::optional<std::vector<DrawnSample>> ReadDecodedWaveform(const msp::ReadOnlyFile &file, double width,
                                                            const std::function<bool()> &wanted = {});

// Frames beyond which a decoded waveform is worth drawing off the event thread.
constexpr std::int64_t LongDecodeFrames = 262144;

// The frames of the sound that drawing `file` decodes: 0 for a canonical
// 16-bit mono file (its samples are read where they lie) and for a file
// libsndfile cannot decode.
std::int64_t DecodedFrames(const msp::ReadOnlyFile &file);

}  // namespace preview
