#include "instrument/SharedWavs.h"

#include "instrument/KitImport.h"

#include <algorithm>
#include <limits>

namespace instrument {

SharedWavs::Key SharedWavs::KeyOf(const Zone &zone, const KeyAndFine &pitch)
{
    const audio::LoopFrames loop = zone.loop.value_or(audio::LoopFrames{});
    return {zone.sample.get(), zone.offset, zone.end.value_or(std::numeric_limits<std::uint64_t>::max()),
            zone.loop.has_value(), loop.start, loop.end, zone.loopFromFile, pitch.key, pitch.fineCents};
}

SharedWavs::Wav *SharedWavs::Find(const Zone &zone, const KeyAndFine &pitch)
{
    const auto it = wavs_.find(KeyOf(zone, pitch));
    return it == wavs_.end() ? nullptr : &it->second;
}

void SharedWavs::Add(const Zone &zone, const KeyAndFine &pitch, const Wav &wav) { wavs_.emplace(KeyOf(zone, pitch), wav); }

std::size_t SharedWavs::Shared() const
{
    return static_cast<std::size_t>(std::count_if(wavs_.begin(), wavs_.end(), [](const auto &entry) { return entry.second.kits > 1; }));
}

}  // namespace instrument
