#pragma once

#include "msp/ReadOnlyFile.h"
#include "preview/core/WaveformReading.h"

#include <optional>
#include <vector>

namespace preview {

// The samples that the waveform of a file of any kind but canonical 16-bit
// mono joins: the first channel of its sound as libsndfile decodes it from
// the real data chunk, at 16-bit scale, laid out by PlanFrames, so that the
// picture is that of a canonical file holding the same sound. The frame
// just past the sound takes 0. Nothing when libsndfile cannot decode it.
std::optional<std::vector<DrawnSample>> ReadDecodedWaveform(const msp::ReadOnlyFile &file, double width);

}  // namespace preview
