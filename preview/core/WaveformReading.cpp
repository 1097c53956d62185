#include "preview/core/WaveformReading.h"

#include "preview/core/DecodedWaveform.h"
#include "preview/core/SampleReads.h"
#include "preview/core/WavHeader.h"
#include "preview/core/Waveform.h"

#include <span>

namespace preview {

std::vector<DrawnSample> ReadWaveform(const msp::ReadOnlyFile &file, double shownDataSize, double width,
                                      const std::function<bool()> &wanted)
{
    // The "data" tag is looked for in the first 103 bytes; D lies among them.
    std::string head;
    file.ReadAt(0, 103, head);
    const std::span<const std::uint8_t> headBytes(reinterpret_cast<const std::uint8_t *>(head.data()), head.size());
    // Files of other kinds show their sound decoded; those that cannot be decoded are drawn as they lie.
    if (!IsCanonical16BitMono(headBytes)) {
        if (auto decoded = ReadDecodedWaveform(file, width, wanted)) return std::move(*decoded);
        if (wanted && !wanted()) return {};
    }
    const auto plan = PlanWaveform(DataSizeOf(headBytes).value_or(0), SampleStart(headBytes), shownDataSize, width);

    std::vector<std::int64_t> offsets;
    offsets.reserve(plan.size());
    for (const WaveformSample &sample : plan) offsets.push_back(sample.Offset);
    const std::vector<std::int16_t> values = ReadSamplesAt(file, offsets);

    std::vector<DrawnSample> drawn;
    drawn.reserve(plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) drawn.push_back({plan[i].X, values[i]});
    return drawn;
}

}  // namespace preview
