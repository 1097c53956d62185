#include "kit/KeyMapping.h"

#include "kit/NoteInName.h"
#include "kit/PitchDetection.h"
#include "kit/SampleFiles.h"
#include "kit/WavFacts.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <map>

namespace kit {

namespace {

constexpr int HighestNote = 127;

std::optional<double> HeardPitch(const std::string &path)
{
    const WavFacts facts = ReadWavFacts(path, {.firstSecond = true});
    return DetectPitch(facts.firstSecond, facts.rate);
}

// The samples are read only for a file whose chunk and name give no note,
// and to compare a smpl chunk's note with what the file sounds like.
std::optional<int> HeardNote(const std::string &path)
{
    const auto pitch = HeardPitch(path);
    return pitch ? NearestNote(*pitch) : std::nullopt;
}

std::optional<int> HeardOtherThan(const std::string &path, double note)
{
    const auto pitch = HeardPitch(path);
    return pitch && MoreThanASemitoneFrom(*pitch, note) ? NearestNote(*pitch) : std::nullopt;
}

SlotKey KeyOf(const msp::MspRecord &record, int slot, const std::string &folder, msp::WavLookup &lookup)
{
    SlotKey key{slot, record.Pitch[slot].Key, KeySource::Kept, {}, {}, {}};
    const SlotFile file = FindSlotFile(lookup, folder, SlotFileName(record, slot));
    if (file.match == WavMatch::Missing) {
        key.reason = "its WAV file is missing";
        return key;
    }
    key.fileName = file.FileName();
    const WavFacts facts = ReadWavFacts(file.path);
    if (!facts.readable) {
        key.reason = "its WAV file cannot be read as audio";
        return key;
    }
    if (facts.rootKey) {
        key.key = *facts.rootKey;
        key.source = KeySource::SamplerChunk;
        key.heardNote = HeardOtherThan(file.path, *facts.rootKey + facts.rootFraction);
    } else if (const auto named = NoteInName(key.fileName)) {
        key.key = *named;
        key.source = KeySource::FileName;
    } else if (const auto heard = HeardNote(file.path)) {
        key.key = *heard;
        key.source = KeySource::DetectedPitch;
    } else {
        key.reason = "no note in its smpl chunk or name, and no clear pitch";
    }
    return key;
}

std::string SourceText(const SlotKey &key)
{
    switch (key.source) {
    case KeySource::SamplerChunk:
        return "from the smpl chunk of " + key.fileName +
               (key.heardNote ? ", though it sounds near " + msp::NoteName(static_cast<std::uint8_t>(*key.heardNote))
                              : std::string());
    case KeySource::FileName: return "from the name " + key.fileName;
    case KeySource::DetectedPitch: return "from the pitch of " + key.fileName;
    case KeySource::Kept: break;
    }
    return "kept: " + key.reason;
}

}  // namespace

std::optional<std::vector<SlotKey>> FindKeys(const msp::MspRecord &record, const std::string &folder,
                                             const Progress &progress)
{
    std::vector<SlotKey> keys;
    msp::WavLookup lookup;
    const int listed = std::min<int>(record.SampleCount, msp::SlotCount);
    const auto total = static_cast<std::size_t>(std::max(listed, 0));
    for (int slot = 1; slot <= listed; ++slot) {
        if (progress && !progress(keys.size(), total)) return std::nullopt;
        keys.push_back(KeyOf(record, slot, folder, lookup));
    }
    if (progress && !progress(keys.size(), total)) return std::nullopt;
    return keys;
}

int RangeKey(int key)
{
    // No range can start below C#-2 (START stored 0), so a KEY of C-2 shares
    // the lowest range with C#-2; a KEY past the last note (a damaged byte)
    // sorts as the last note.
    return std::clamp(key, 1, HighestNote);
}

msp::MspRecord MappedRecord(const msp::MspRecord &record, const std::vector<SlotKey> &keys)
{
    std::map<int, std::vector<int>> slotsByKey;
    for (const SlotKey &k : keys) slotsByKey[RangeKey(k.key)].push_back(k.slot);

    msp::MspRecord mapped = record;
    for (const SlotKey &k : keys) mapped.Pitch[k.slot].Key = static_cast<std::uint8_t>(k.key);
    int storedStart = 0;
    for (auto it = slotsByKey.begin(); it != slotsByKey.end(); ++it) {
        const auto next = std::next(it);
        const int end = next == slotsByKey.end() ? HighestNote : (it->first + next->first) / 2;
        for (const int slot : it->second) {
            mapped.StartKey[slot] = static_cast<std::uint8_t>(storedStart);
            mapped.EndKey[slot] = static_cast<std::uint8_t>(end);
        }
        storedStart = end;
    }
    return mapped;
}

std::optional<KeyMapping> MapKeys(const msp::MspRecord &record, const std::string &folder, const Progress &progress)
{
    std::optional<std::vector<SlotKey>> keys = FindKeys(record, folder, progress);
    if (!keys) return std::nullopt;
    return KeyMapping{MappedRecord(record, *keys), std::move(*keys)};
}

std::string MappingSummary(const KeyMapping &mapping)
{
    std::string text;
    for (const SlotKey &k : mapping.keys) {
        const std::string name = SlotFileName(mapping.record, k.slot);
        text += std::to_string(k.slot) + " " + (name.empty() ? "(no name)" : name) + ": KEY " +
                msp::NoteName(static_cast<std::uint8_t>(k.key)) + " " + SourceText(k) + "\n";
    }
    return text;
}

}  // namespace kit
