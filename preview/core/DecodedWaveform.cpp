#include "preview/core/DecodedWaveform.h"

#include "preview/core/SoundFile.h"
#include "preview/core/Waveform.h"

namespace preview {

std::optional<std::vector<DrawnSample>> ReadDecodedWaveform(const msp::ReadOnlyFile &file, double width)
{
    SoundFile sound(file);
    if (!sound.IsOpen()) return std::nullopt;
    const std::vector<WaveformFrame> plan = PlanFrames(sound.Frames(), width);
    // A short sound is drawn whole: it is read in one go rather than a frame at a time.
    const bool everyFrame = plan.size() > 1 && plan[1].Frame == 1 && (plan.size() < 3 || plan[2].Frame == 2);
    const std::vector<double> whole = everyFrame ? sound.FirstChannel(0, sound.Frames()) : std::vector<double>{};

    std::vector<DrawnSample> drawn;
    drawn.reserve(plan.size());
    for (const WaveformFrame &planned : plan) {
        double value = 0;
        if (everyFrame) {
            if (planned.Frame < static_cast<std::int64_t>(whole.size())) value = whole[static_cast<std::size_t>(planned.Frame)];
        } else if (const std::vector<double> one = sound.FirstChannel(planned.Frame, 1); !one.empty()) {
            value = one[0];
        }
        drawn.push_back({planned.X, SixteenBitValue(value)});
    }
    return drawn;
}

}  // namespace preview
