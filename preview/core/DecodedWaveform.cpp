#include "preview/core/DecodedWaveform.h"

#include "preview/core/SoundFile.h"
#include "preview/core/Waveform.h"

#include <string>

namespace preview {

std::optional<std::vector<DrawnSample>> ReadDecodedWaveform(const msp::ReadOnlyFile &file, double width,
                                                            const std::function<bool()> &wanted)
{
    SoundFile sound(file);
    if (!sound.IsOpen()) return std::nullopt;
    const std::vector<WaveformFrame> plan = PlanFrames(sound.Frames(), width);

    // The planned frames only grow: the sound is read on block by block and
    // each planned frame taken as its block passes, never seeking back. Only
    // where the next one lies far ahead (a long sound) is it sought: a seek
    // then costs less than decoding the frames in between.
    constexpr std::int64_t BlockFrames = 65536;
    constexpr std::int64_t SeekGap = 4096;
    std::vector<double> block;
    std::int64_t blockStart = 0;
    bool ended = false;
    std::vector<DrawnSample> drawn;
    drawn.reserve(plan.size());
    for (const WaveformFrame &planned : plan) {
        while (!ended && planned.Frame >= blockStart + static_cast<std::int64_t>(block.size())) {
            if (wanted && !wanted()) return std::nullopt;
            const std::int64_t readTo = blockStart + static_cast<std::int64_t>(block.size());
            if (planned.Frame - readTo > SeekGap) {
                blockStart = planned.Frame;
                block = sound.FirstChannel(planned.Frame, 1);
            } else {
                blockStart = readTo;
                block = sound.ReadOn(BlockFrames);
            }
            ended = block.empty();
        }
        const std::int64_t at = planned.Frame - blockStart;
        const double value = !ended && at >= 0 ? block[static_cast<std::size_t>(at)] : 0.0;
        drawn.push_back({planned.X, SixteenBitValue(value)});
    }
    return drawn;
}

std::int64_t DecodedFrames(const msp::ReadOnlyFile &file)
{
    std::string head;
    file.ReadAt(0, 103, head);
    const std::span<const std::uint8_t> headBytes(reinterpret_cast<const std::uint8_t *>(head.data()), head.size());
    if (IsCanonical16BitMono(headBytes)) return 0;
    const SoundFile sound(file);
    return sound.IsOpen() ? sound.Frames() : 0;
}

}  // namespace preview
