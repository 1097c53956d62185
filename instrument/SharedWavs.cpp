#include "instrument/SharedWavs.h"

#include "instrument/KitImport.h"

#include <algorithm>
#include <limits>

namespace instrument {

SharedWavs::Part SharedWavs::PartOf(const Zone &zone)
{
    const audio::LoopFrames loop = zone.loop.value_or(audio::LoopFrames{});
    // By what the source reads, not its address: a pair of halves joined for
    // one kit is freed with it, and a later kit's pair may take its address.
    const SampleSource::Identity source = zone.sample ? zone.sample->IdentityOf() : SampleSource::Identity{};
    return {source, zone.offset, zone.end.value_or(std::numeric_limits<std::uint64_t>::max()),
            zone.loop.has_value(), loop.start, loop.end, zone.loopFromFile, zone.rootKey, zone.tuneCents, zone.attenuationDb, zone.pan};
}

SharedWavs::Key SharedWavs::KeyOf(const Zone &zone, const KeyAndFine &pitch)
{
    Part part = PartOf(zone);
    std::vector<Part> layers;
    for (const Zone &layer : zone.layers) layers.push_back(PartOf(layer));
    // Alone, the zone's root, tuning, level and pan are no part of its file: KEY, FINE and VOLUME hold them.
    if (layers.empty()) std::get<7>(part) = std::get<8>(part) = std::get<10>(part) = 0, std::get<9>(part) = 0.0;
    return {part, pitch.key, pitch.fineCents, layers};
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
