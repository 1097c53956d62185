#include "instrument/ZoneSelection.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace instrument {

namespace {

using kit::Message;
using kit::Text;

constexpr int Keys = 128;

int Transposition(const Zone &zone) { return std::max(std::abs(zone.loKey - zone.rootKey), std::abs(zone.hiKey - zone.rootKey)); }

class Selector {
public:
    Selector(int slots, int velocity) : slots_(slots), velocity_(velocity) {}

    Selection Run(const std::vector<Zone> &zones)
    {
        std::vector<Zone> playable = Playable(zones);
        std::vector<Zone> layer = OneLayer(playable);
        const std::array<bool, Keys> covered = Covered(layer);
        Separate(layer);
        FillGaps(layer, covered);
        Join(layer);
        Reduce(layer);
        AddLayers(layer);
        selection_.zones = std::move(layer);
        return std::move(selection_);
    }

private:
    void LeaveOut(const Zone &zone, const Message &why, Finding kind)
    {
        selection_.leftOut.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: %2"), {NamedZone(zone), why}));
        selection_.tally.Add(kind);
    }

    std::vector<Zone> Playable(const std::vector<Zone> &zones)
    {
        std::vector<Zone> kept;
        for (const Zone &zone : zones) {
            if (!zone.problem.Empty()) LeaveOut(zone, zone.problem, Finding::Unplayable);
            else if (zone.trigger == Trigger::Release)
                LeaveOut(zone, Text(QUORVEL_TRANSLATE_NOOP("Import", "it plays on key release")), Finding::Release);
            else if (zone.seqLength > 1 && zone.seqPosition != 1)
                LeaveOut(zone,
                         Text(QUORVEL_TRANSLATE_NOOP("Import", "round robin %1 of %2; the first is kept"),
                              {std::to_string(zone.seqPosition), std::to_string(zone.seqLength)}),
                         Finding::RoundRobin);
            else if (zone.loKey > zone.hiKey || zone.loVel > zone.hiVel)
                LeaveOut(zone, Text(QUORVEL_TRANSLATE_NOOP("Import", "its key or velocity range is empty")), Finding::Unplayable);
            else kept.push_back(zone);
        }
        return kept;
    }

    bool HoldsLayerVelocity(const Zone &zone) const { return zone.loVel <= velocity_ && velocity_ <= zone.hiVel; }

    // Per key: the zones holding the velocity where there are any, else those
    // reaching the highest velocity. What each key holds is gathered first,
    // so that the work grows with the zones, not with their pairs.
    std::vector<Zone> OneLayer(const std::vector<Zone> &zones)
    {
        std::array<bool, Keys> layerAt{};
        std::array<int, Keys> loudestAt{};
        for (const Zone &zone : zones)
            for (int key = std::max(0, zone.loKey); key <= std::min(Keys - 1, zone.hiKey); ++key) {
                layerAt[key] = layerAt[key] || HoldsLayerVelocity(zone);
                loudestAt[key] = std::max(loudestAt[key], zone.hiVel);
            }
        std::vector<Zone> kept;
        for (const Zone &zone : zones) {
            bool layerNearby = HoldsLayerVelocity(zone);
            int loudest = zone.hiVel;
            for (int key = std::max(0, zone.loKey); key <= std::min(Keys - 1, zone.hiKey); ++key) {
                layerNearby = layerNearby || layerAt[key];
                loudest = std::max(loudest, loudestAt[key]);
            }
            const std::string lo = std::to_string(zone.loVel), hi = std::to_string(zone.hiVel);
            if (HoldsLayerVelocity(zone) || (!layerNearby && zone.hiVel == loudest)) kept.push_back(zone);
            else if (layerNearby)
                LeaveOut(zone,
                         Text(QUORVEL_TRANSLATE_NOOP("Import", "velocities %1-%2: only the layer holding velocity %3 is kept"),
                              {lo, hi, std::to_string(velocity_)}),
                         Finding::OtherLayer);
            else
                LeaveOut(zone, Text(QUORVEL_TRANSLATE_NOOP("Import", "velocities %1-%2: only the loudest layer is kept"), {lo, hi}),
                         Finding::OtherLayer);
        }
        return kept;
    }

    // Each key to the zone nearest in pitch among those that play it; a zone
    // keeps one run of keys, the one with its root or else its longest.
    void Separate(std::vector<Zone> &zones)
    {
        for (bool changed = true; changed;) {
            changed = false;
            std::array<int, Keys> owner;
            owner.fill(-1);
            for (int key = 0; key < Keys; ++key)
                for (std::size_t z = 0; z < zones.size(); ++z) {
                    const Zone &zone = zones[z];
                    if (key < zone.loKey || key > zone.hiKey) continue;
                    if (owner[key] < 0 || std::abs(key - zone.rootKey) < std::abs(key - zones[static_cast<std::size_t>(owner[key])].rootKey))
                        owner[key] = static_cast<int>(z);
                }
            for (std::size_t z = 0; z < zones.size(); ++z) {
                const auto run = KeptRun(owner, static_cast<int>(z), zones[z].rootKey);
                if (!run) continue;
                changed = changed || run->first != zones[z].loKey || run->second != zones[z].hiKey;
                zones[z].loKey = run->first, zones[z].hiKey = run->second;
            }
            std::vector<bool> plays(zones.size(), false);
            for (const int z : owner)
                if (z >= 0) plays[static_cast<std::size_t>(z)] = true;
            for (std::size_t z = 0; z < zones.size(); ++z) {
                if (plays[z]) continue;
                if (Stacked(zones[z], zones, owner)) stacked_.push_back(std::move(zones[z]));
                else
                    LeaveOut(zones[z], Text(QUORVEL_TRANSLATE_NOOP("Import", "every key of it is played by a zone nearer in pitch")),
                             Finding::NearerInPitch);
                changed = true;
            }
            std::vector<Zone> played;
            for (std::size_t z = 0; z < zones.size(); ++z)
                if (plays[z]) played.push_back(std::move(zones[z]));
            zones = std::move(played);
        }
        std::stable_sort(zones.begin(), zones.end(), [](const Zone &a, const Zone &b) { return a.loKey < b.loKey; });
    }

    // Whether every key of `zone` went to a zone with the same root: one
    // that sounds with it (a layer, a half that has no partner), not one nearer in pitch.
    static bool Stacked(const Zone &zone, const std::vector<Zone> &zones, const std::array<int, Keys> &owner)
    {
        for (int key = std::max(0, zone.loKey); key <= std::min(Keys - 1, zone.hiKey); ++key)
            if (owner[key] < 0 || zones[static_cast<std::size_t>(owner[key])].rootKey != zone.rootKey) return false;
        return true;
    }

    // Each zone stacked on others goes into the slot of the one with its root
    // whose root key it covers, unless it only repeats that zone's sound or
    // is a stereo half that found no partner; else it is left out.
    void AddLayers(std::vector<Zone> &zones)
    {
        for (Zone &layer : stacked_) {
            const auto main = std::find_if(zones.begin(), zones.end(), [&](const Zone &zone) {
                return zone.rootKey == layer.rootKey && layer.loKey <= zone.rootKey && zone.rootKey <= layer.hiKey &&
                       layer.loKey <= zone.hiKey && zone.loKey <= layer.hiKey;
            });
            const auto repeats = [&](const Zone &zone) { return Repeats(zone, layer); };
            if (main == zones.end() || UnjoinedHalves(*main, layer) || repeats(*main) ||
                std::any_of(main->layers.begin(), main->layers.end(), repeats))
                LeaveOut(layer,
                         Text(QUORVEL_TRANSLATE_NOOP("Import", "it sounds with another zone over the same keys from the "
                                                               "same root; one zone plays each key")),
                         Finding::Stacked);
            else
                main->layers.push_back(std::move(layer));
        }
        stacked_.clear();
    }

    // The same part of the same sample at the same pitch: only louder, or elsewhere in the stereo image.
    static bool Repeats(const Zone &a, const Zone &b)
    {
        return a.sample == b.sample && a.rootKey == b.rootKey && a.tuneCents == b.tuneCents && a.offset == b.offset &&
               a.end == b.end;
    }

    // Two halves of one sound panned apart that could not be joined (their
    // samples differ in length): mixed, each would play alone on its side.
    static bool UnjoinedHalves(const Zone &a, const Zone &b)
    {
        return a.pan * b.pan < 0 && a.sample != b.sample && a.tuneCents == b.tuneCents &&
               a.attenuationDb == b.attenuationDb && a.offset == b.offset && a.end == b.end;
    }

    static std::array<bool, Keys> Covered(const std::vector<Zone> &zones)
    {
        std::array<bool, Keys> covered{};
        for (const Zone &zone : zones)
            for (int key = std::max(0, zone.loKey); key <= std::min(Keys - 1, zone.hiKey); ++key) covered[key] = true;
        return covered;
    }

    // Keys some zone played before Separate took them from it go to the
    // zones on either side: a gap every key of which was played is split
    // where the nearer root changes, any other is filled from both sides up
    // to its first key nobody played.
    static void FillGaps(std::vector<Zone> &zones, const std::array<bool, Keys> &covered)
    {
        if (zones.empty()) return;
        for (std::size_t z = 0; z + 1 < zones.size(); ++z) {
            Zone &before = zones[z], &after = zones[z + 1];
            const int first = before.hiKey + 1, last = after.loKey - 1;
            if (first > last) continue;
            if (std::all_of(covered.begin() + first, covered.begin() + last + 1, [](bool c) { return c; })) {
                const int split = std::clamp((before.rootKey + after.rootKey) / 2, first - 1, last);
                before.hiKey = split;
                after.loKey = split + 1;
                continue;
            }
            while (before.hiKey < last && covered[before.hiKey + 1]) ++before.hiKey;
            while (after.loKey > first && covered[after.loKey - 1]) --after.loKey;
        }
        while (zones.front().loKey > 0 && covered[zones.front().loKey - 1]) --zones.front().loKey;
        while (zones.back().hiKey < Keys - 1 && covered[zones.back().hiKey + 1]) ++zones.back().hiKey;
    }

    // Neighbours that play the same sound the same way become one zone.
    static void Join(std::vector<Zone> &zones)
    {
        std::vector<Zone> joined;
        for (Zone &zone : zones) {
            if (!joined.empty() && SameSound(joined.back(), zone) && joined.back().hiKey + 1 == zone.loKey)
                joined.back().hiKey = zone.hiKey;
            else
                joined.push_back(std::move(zone));
        }
        zones = std::move(joined);
    }

    static bool SameSound(const Zone &a, const Zone &b)
    {
        const auto loop = [](const Zone &z) {
            return z.loop ? std::pair(z.loop->start, z.loop->end) : std::pair(std::uint64_t{0}, std::uint64_t{0});
        };
        return a.sample == b.sample && a.rootKey == b.rootKey && a.tuneCents == b.tuneCents &&
               a.attenuationDb == b.attenuationDb && a.offset == b.offset && a.end == b.end && loop(a) == loop(b) &&
               a.loopFromFile == b.loopFromFile && a.fixedPitch == b.fixedPitch;
    }

    static std::optional<std::pair<int, int>> KeptRun(const std::array<int, Keys> &owner, int zone, int root)
    {
        std::optional<std::pair<int, int>> best;
        for (int key = 0; key < Keys;) {
            if (owner[key] != zone) {
                ++key;
                continue;
            }
            int end = key;
            while (end + 1 < Keys && owner[end + 1] == zone) ++end;
            const bool holdsRoot = key <= root && root <= end;
            if (holdsRoot || !best || end - key > best->second - best->first) best = {key, end};
            if (holdsRoot) break;
            key = end + 1;
        }
        return best;
    }

    // The zones with `drop` gone, its keys split between its neighbours at
    // the key where the nearer root changes.
    static std::vector<Zone> Without(const std::vector<Zone> &zones, std::size_t drop)
    {
        std::vector<Zone> rest = zones;
        const Zone gone = rest[drop];
        rest.erase(rest.begin() + static_cast<long>(drop));
        Zone *before = drop > 0 ? &rest[drop - 1] : nullptr;
        Zone *after = drop < rest.size() ? &rest[drop] : nullptr;
        if (before && after) {
            const int split = std::clamp((before->rootKey + after->rootKey) / 2, gone.loKey - 1, gone.hiKey);
            before->hiKey = std::max(before->hiKey, split);
            after->loKey = std::min(after->loKey, split + 1);
        } else if (before) {
            before->hiKey = std::max(before->hiKey, gone.hiKey);
        } else if (after) {
            after->loKey = std::min(after->loKey, gone.loKey);
        }
        return rest;
    }

    void Reduce(std::vector<Zone> &zones)
    {
        while (static_cast<int>(zones.size()) > slots_) {
            std::size_t best = 0;
            std::pair<int, int> bestCost{Keys, 0};
            for (std::size_t z = 0; z < zones.size(); ++z) {
                const std::vector<Zone> rest = Without(zones, z);
                const std::pair<int, int> cost{LargestTransposition(rest), zones[z].hiKey - zones[z].loKey};
                if (cost < bestCost) bestCost = cost, best = z;
            }
            LeaveOut(zones[best],
                     Text(QUORVEL_TRANSLATE_NOOP("Import", "keys %1-%2: more than %3 zones; its neighbours play its keys"),
                          {std::to_string(zones[best].loKey), std::to_string(zones[best].hiKey), std::to_string(slots_)}),
                     Finding::TooManyZones);
            zones = Without(zones, best);
        }
    }

    int slots_;
    int velocity_;
    Selection selection_;
    std::vector<Zone> stacked_;  // zones whose every key went to another of the same root
};

}  // namespace

int LargestTransposition(const std::vector<Zone> &zones)
{
    int largest = 0;
    for (const Zone &zone : zones) largest = std::max(largest, Transposition(zone));
    return largest;
}

Selection SelectZones(const std::vector<Zone> &zones, int slotCount, int velocity) { return Selector(slotCount, velocity).Run(zones); }

}  // namespace instrument
