#pragma once

#include "msp/ReadOnlyFile.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace preview {

// A sample as the waveform draws it.
struct DrawnSample {
    double X;  // twips from the picture's left edge
    std::int16_t Value;
};

// The samples that the waveform of `file` joins, in drawing order. For a
// canonical 16-bit mono file, and a file that cannot be decoded, as
// PlanWaveform lays them out: D and the start of the samples come from the
// file, the loop bound from the data-size box, and only those samples are
// read. Any other file shows its decoded sound (ReadDecodedWaveform), or
// nothing at all when `wanted` says, while it is decoded, that the picture
// is no longer wanted.
std::vector<DrawnSample> ReadWaveform(const msp::ReadOnlyFile &file, double shownDataSize, double width,
                                      const std::function<bool()> &wanted = {});

}  // namespace preview
