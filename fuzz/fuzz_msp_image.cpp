// Any bytes read as an MSP file: every value the views derive from the
// record must be computable, and the image written back must equal the
// bytes read (zero-padded when shorter).
#include "msp/Codecs.h"
#include "msp/MspImage.h"

#include <algorithm>
#include <cstdlib>

namespace {

void DeriveEverythingShown(const msp::MspRecord &r)
{
    std::size_t sink = 0;
    auto keep = [&sink](const std::string &text) { sink += text.size(); };
    keep(msp::OctaveName(r.Octave));
    keep(msp::RotorText(r.Effects));
    keep(msp::EffectLayoutOf(r.Effects).name);
    sink += static_cast<std::size_t>(msp::HalfShown(r.Reverb) + msp::HalfShown(r.Level)
                                     + msp::HalfShown(r.EffectAmount1) + msp::FineTuneShown(r.FineTune));
    for (int slot = 1; slot <= msp::SlotCount; ++slot) {
        keep(msp::StartKeyText(r.StartKey[slot]));
        keep(msp::NoteName(r.EndKey[slot]));
        keep(msp::NoteName(r.Pitch[slot].Key));
        keep(msp::PitchModeName(r.Pitch[slot].PitchMode));
        const int shown = msp::FineShown(r.Pitch[slot].Fine) + msp::AttackShown(r.Attack[slot])
            + msp::DecayShown(r.Decay[slot]) + msp::ReleaseShown(r.Release[slot])
            + msp::OffsShown(r.Dca[slot]) + msp::SlopShown(r.Dcf[slot]);
        sink += static_cast<std::size_t>(shown);
        // Opening a slider on any byte and closing it at once stores a byte or nothing.
        for (const msp::SliderCodec *codec :
             {&msp::HalvedCodec, &msp::FineTuneCodec, &msp::VolumeCodec, &msp::FineCodec, &msp::AttackCodec,
              &msp::DecayCodec, &msp::ReleaseCodec, &msp::CutOffCodec, &msp::OffsCodec, &msp::SlopCodec})
            for (std::uint8_t raw : {r.Volume[slot], r.Attack[slot], r.Dca[slot], r.Pitch[slot].Fine})
                sink += codec->store(raw, codec->start(raw)).value_or(0);
    }
    // Stored where the optimiser must keep it, so that nothing derived is skipped.
    [[maybe_unused]] static volatile std::size_t kept;
    kept = sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const msp::MspRecord record = msp::FromImage({data, size});
    DeriveEverythingShown(record);
    const msp::Image image = msp::ToImage(record);
    const std::size_t covered = std::min(size, msp::ImageSize);
    if (!std::equal(data, data + covered, image.begin())) std::abort();
    if (!std::all_of(image.begin() + static_cast<std::ptrdiff_t>(covered), image.end(),
                     [](std::uint8_t b) { return b == 0; }))
        std::abort();
    return 0;
}
