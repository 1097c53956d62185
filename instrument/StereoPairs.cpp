/*
 * Pairs zones panned left with zones panned right whose other settings agree, and turns each pair
 * into one zone with a two-channel source. Right-hand zones are first indexed by the settings both
 * halves must share, each left-hand zone then claims at most one of them, and a last pass builds
 * the result in input order. No audio is decoded while matching: the joined source reads its
 * halves when its own Read is called.
 */
#include "instrument/StereoPairs.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace instrument {

namespace {

// The two halves' sounds read as one: each half's first channel, as long as the shorter.
class StereoSource : public SampleSource {
public:
    StereoSource(std::shared_ptr<const SampleSource> left, std::shared_ptr<const SampleSource> right)
        : left_(std::move(left)), right_(std::move(right))
    {
    }

    // Built from both halves in left-right order, so separate objects over the same pair give the
    // same two pointers, while swapped halves do not.
    Identity IdentityOf() const override { return {left_.get(), right_.get()}; }

    SampleAudio Read() const override
    {
        SampleAudio left = left_->Read();
        if (!left.error.Empty()) return left;
        SampleAudio right = right_->Read();
        if (!right.error.Empty()) return right;
        SampleAudio result;
        // Nothing here resamples, so interleaving halves of different rates would play one side at
        // the wrong pitch.
        if (left.pcm.rate != right.pcm.rate) {
            result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its left half plays at %1 Hz, its right half at %2 Hz"),
                                     {std::to_string(left.pcm.rate), std::to_string(right.pcm.rate)});
            return result;
        }
        // The shorter length keeps both reads in range: halves of 1000 and 998 frames give 998
        // frames, or 1996 interleaved values.
        const std::uint64_t frames = std::min(left.pcm.Frames(), right.pcm.Frames());
        const auto leftChannels = static_cast<std::uint64_t>(left.pcm.channels);
        const auto rightChannels = static_cast<std::uint64_t>(right.pcm.channels);
        result.pcm.samples.resize(2 * frames);
        for (std::uint64_t i = 0; i < frames; ++i) {
            // Stepping by the half's own channel count picks its first channel: frame 3 of a
            // two-channel half is read at index 6.
            result.pcm.samples[2 * i] = left.pcm.samples[i * leftChannels];
            result.pcm.samples[2 * i + 1] = right.pcm.samples[i * rightChannels];
        }
        result.pcm.channels = 2;
        result.pcm.rate = left.pcm.rate;
        result.pcm.bits = std::max(left.pcm.bits, right.pcm.bits);
        result.loop = left.loop;
        return result;
    }

private:
    std::shared_ptr<const SampleSource> left_, right_;
};

// What two halves of one sound share, as a key to find one's partner by.
using Shared = std::tuple<int, int, int, int, int, int, double, std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t,
                          std::uint64_t, bool, bool, int, int, int>;

// Pan and sample are left out because the halves must differ in them; JoinStereoPairs checks both
// itself. An absent value becomes all ones, so a zone with no end does not match one whose end is
// 0.
Shared SharedOf(const Zone &zone)
{
    const std::uint64_t noValue = ~std::uint64_t{0};
    return {zone.loKey,
            zone.hiKey,
            zone.loVel,
            zone.hiVel,
            zone.rootKey,
            zone.tuneCents,
            zone.attenuationDb,
            zone.offset,
            zone.end.value_or(noValue),
            zone.loop ? zone.loop->start : noValue,
            zone.loop ? zone.loop->end : noValue,
            zone.frames.value_or(noValue),
            zone.loopFromFile,
            zone.fixedPitch,
            static_cast<int>(zone.trigger),
            zone.seqLength,
            zone.seqPosition};
}

// A centred zone belongs to neither side, and one with a problem passes through unpaired with its
// problem intact.
bool Joinable(const Zone &zone) { return zone.sample && zone.problem.Empty() && zone.pan != 0; }

}  // namespace

StereoJoin JoinStereoPairs(const std::vector<Zone> &zones)
{
    // The right-panned zones not yet taken, by what they share.
    std::map<Shared, std::vector<std::size_t>> rights;
    for (std::size_t z = 0; z < zones.size(); ++z)
        if (Joinable(zones[z]) && zones[z].pan > 0) rights[SharedOf(zones[z])].push_back(z);
    std::vector<bool> taken(zones.size(), false);
    // The zone count is no valid index, so it stands for "no partner".
    std::vector<std::size_t> partner(zones.size(), zones.size());
    for (std::size_t z = 0; z < zones.size(); ++z) {
        if (!Joinable(zones[z]) || zones[z].pan > 0) continue;
        const auto found = rights.find(SharedOf(zones[z]));
        if (found == rights.end()) continue;
        std::vector<std::size_t> &candidates = found->second;
        // The same sample panned both ways is not two halves, so the first candidate with another
        // sample is taken.
        const auto right = std::find_if(candidates.begin(), candidates.end(),
                                        [&](std::size_t r) { return zones[r].sample != zones[z].sample; });
        if (right == candidates.end()) continue;
        partner[z] = *right, taken[*right] = true;
        // Removing the match keeps a right half out of a second pair: with two equal left zones
        // and one right, the second left zone stays single.
        candidates.erase(right);
    }
    // One source a pair of samples, so that zones sharing them share its file.
    std::map<std::pair<const SampleSource *, const SampleSource *>, std::shared_ptr<const SampleSource>> sources;
    StereoJoin result;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        if (taken[z]) continue;
        result.zones.push_back(zones[z]);
        if (partner[z] == zones.size()) continue;
        const Zone &right = zones[partner[z]];
        Zone &joined = result.zones.back();
        // The lookup must come before the zone's sample is replaced, as the key uses the left
        // half's own pointer. A new entry starts out null and is filled once.
        auto &source = sources[{joined.sample.get(), right.sample.get()}];
        if (!source) source = std::make_shared<StereoSource>(joined.sample, right.sample);
        joined.sample = source;
        joined.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 and %2"), {joined.where, right.where});
        joined.sampleName += " + " + right.sampleName;
        joined.pan = 0;
        result.joined.push_back(kit::Text(
            QUORVEL_TRANSLATE_NOOP("Import", "%1: left and right halves of one sound, joined into a stereo sample"), {joined.where}));
    }
    return result;
}

}  // namespace instrument
