/*
 * Finds a KEY for each listed slot and spreads the keyboard over the slots by those keys. FindKeys
 * asks KeyOf for each slot's smpl chunk, name or pitch, in that order, and collects what the named
 * samples sound like; once all slots are read, KitNameShift and ReadNamesAsSounds use this to
 * correct the octaves. MappedRecord then turns the keys into ranges without reading files, and the
 * summary functions put the result into words. A `progress` that returns false ends the search
 * with no result, so MapKeys never returns a partly mapped record.
 */
#include "kit/KeyMapping.h"

#include "kit/PitchDetection.h"
#include "kit/SampleFiles.h"
#include "kit/WavFacts.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <map>

namespace kit {

namespace {

constexpr int HighestNote = 127;

// Gives nothing when no clear pitch is found, which callers treat as no evidence.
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

// An empty result means either that the sound agrees with `note` or that no pitch was heard; the
// two are not told apart.
std::optional<int> HeardOtherThan(const std::string &path, double note)
{
    const auto pitch = HeardPitch(path);
    return pitch && MoreThanASemitoneFrom(*pitch, note) ? NearestNote(*pitch) : std::nullopt;
}

// What a slot's sound says of the note in its name.
struct NameEvidence {
    // As first read from the name, before any shift by octaves.
    NameNote named;
    std::optional<int> heard;
};

// How far `heard` lies from `named` when the two are the same note in other
// octaves (0 in the same octave); nothing when they are other notes.
std::optional<int> OctavesApart(int named, int heard)
{
    const int apart = heard - named;
    // 48 against 60 gives 12 and 60 against 48 gives -12; 60 against 67 differ by 7, so they are
    // other notes.
    return apart % 12 == 0 ? std::optional<int>(apart) : std::nullopt;
}

// AsSounds starts from the C3 reading as well; KitNameShift later measures how far the sounds lie
// from it.
MiddleC MiddleCOf(NameOctaves octaves) { return octaves == NameOctaves::MiddleC4 ? MiddleC::C4 : MiddleC::C3; }

SlotKey KeyOf(const msp::MspRecord &record, int slot, const SampleLocation &location, msp::WavLookup &lookup,
              NameOctaves octaves, std::optional<NameEvidence> &evidence)
{
    // Starts as the record's own KEY marked Kept, so each early return below leaves the slot's KEY
    // as it was and only adds the reason.
    SlotKey key{slot, record.Pitch[slot].Key, KeySource::Kept, {}, {}, {}, false};
    const SlotFile file = FindSlotFile(lookup, location, SlotFileName(record, slot));
    if (file.match == WavMatch::Missing) {
        key.reason = Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "its WAV file is missing"));
        return key;
    }
    key.fileName = file.FileName();
    const WavFacts facts = ReadWavFacts(file.path);
    if (!facts.readable) {
        key.reason = Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "its WAV file cannot be read as audio"));
        return key;
    }
    if (facts.rootKey) {
        key.key = *facts.rootKey;
        key.source = KeySource::SamplerChunk;
        // The chunk's note stays the KEY even when the sound disagrees; the heard note is only
        // kept for the summary. The fraction is added so that the comparison uses the chunk's
        // exact pitch.
        key.heardNote = HeardOtherThan(file.path, *facts.rootKey + facts.rootFraction);
    } else if (const auto named = NoteOfName(key.fileName, MiddleCOf(octaves))) {
        key.key = named->note;
        key.source = KeySource::FileName;
        // The sound is listened to only in this mode. In the others `evidence` stays empty, so the
        // later correction leaves the key alone.
        if (octaves == NameOctaves::AsSounds) evidence = NameEvidence{*named, HeardNote(file.path)};
    } else if (const auto heard = HeardNote(file.path)) {
        key.key = *heard;
        key.source = KeySource::DetectedPitch;
    } else {
        key.reason = Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "no note in its smpl chunk or name, and no clear pitch"));
    }
    return key;
}

// The shift by whole octaves that most lettered names with a clear pitch
// share; 0 when there is none.
int KitNameShift(const std::vector<std::optional<NameEvidence>> &evidence)
{
    std::map<int, int> shifts;
    int pitched = 0;
    for (const auto &e : evidence) {
        if (!e || !e->named.lettered || !e->heard) continue;
        // Counted before the octave test, so a sample that sounds another note altogether weighs
        // against a shift.
        ++pitched;
        if (const auto apart = OctavesApart(e->named.note, *e->heard)) ++shifts[*apart];
    }
    // More than half is needed, so at most one shift can win: 3 of 5 will do, 2 of 4 will not.
    for (const auto &[shift, count] : shifts)
        if (shift != 0 && 2 * count > pitched) return shift;
    return 0;
}

// Names read in the kit's convention, then each in the octave its own sound has.
void ReadNamesAsSounds(std::vector<SlotKey> &keys, const std::vector<std::optional<NameEvidence>> &evidence, int shift)
{
    // Relies on both vectors having one entry per slot in the same order, as FindKeys builds them.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!evidence[i]) continue;
        const NameEvidence &e = *evidence[i];
        SlotKey &key = keys[i];
        // A shift that would take the note out of 0 to 127 is not applied, and the key stays as
        // first read.
        if (e.named.lettered && e.named.note + shift >= 0 && e.named.note + shift <= HighestNote)
            key.key = e.named.note + shift;
        // Compared after the shift. A name read as 60 with a shift of 12 becomes 72; if it sounds
        // at 84 it moves on to 84 and is marked, if it sounds at 72 or at another note it stays.
        const auto apart = e.heard ? OctavesApart(key.key, *e.heard) : std::nullopt;
        if (apart && *apart != 0) {
            key.key = *e.heard;
            key.octaveOfSound = true;
        }
    }
}

Message SourceText(const SlotKey &key)
{
    switch (key.source) {
    case KeySource::SamplerChunk:
        if (!key.heardNote) return Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "from the smpl chunk of %1"), {key.fileName});
        return Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "from the smpl chunk of %1, though it sounds near %2"),
                    {key.fileName, msp::NoteName(static_cast<std::uint8_t>(*key.heardNote))});
    case KeySource::FileName:
        return Text(key.octaveOfSound ? QUORVEL_TRANSLATE_NOOP("KeyMapping", "from the name %1, in the octave it sounds")
                                      : QUORVEL_TRANSLATE_NOOP("KeyMapping", "from the name %1"),
                    {key.fileName});
    case KeySource::DetectedPitch: return Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "from the pitch of %1"), {key.fileName});
    // Leaves the switch for the return below, which gives the reason KeyOf recorded.
    case KeySource::Kept: break;
    }
    return Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "kept: %1"), {key.reason});
}

}  // namespace

std::optional<FoundKeys> FindKeys(const msp::MspRecord &record, const SampleLocation &location, const Progress &progress,
                                  NameOctaves octaves)
{
    FoundKeys found;
    std::vector<std::optional<NameEvidence>> evidence;
    msp::WavLookup lookup;
    const int listed = msp::ListedSlots(record);
    // A negative count would become a huge one in the cast.
    const auto total = static_cast<std::size_t>(std::max(listed, 0));
    for (int slot = 1; slot <= listed; ++slot) {
        // Told the number of slots finished before each one, and once more after the last, so it
        // ends on total of total.
        if (progress && !progress(found.keys.size(), total)) return std::nullopt;
        // emplace_back adds an entry even for a slot that yields no evidence, which keeps the two
        // vectors in step.
        found.keys.push_back(KeyOf(record, slot, location, lookup, octaves, evidence.emplace_back()));
    }
    if (progress && !progress(found.keys.size(), total)) return std::nullopt;
    // Needs the evidence of all slots, so it cannot move into the loop above.
    found.nameShift = KitNameShift(evidence);
    ReadNamesAsSounds(found.keys, evidence, found.nameShift);
    return found;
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
    // The map sorts the keys, so neighbours in it are neighbours on the keyboard. Slots with the
    // same key share one entry and later one range.
    std::map<int, std::vector<int>> slotsByKey;
    for (const SlotKey &k : keys) slotsByKey[RangeKey(k.key)].push_back(k.slot);

    msp::MspRecord mapped = record;
    // KEY gets the value found, not the one RangeKey limits for sorting.
    for (const SlotKey &k : keys) mapped.Pitch[k.slot].Key = static_cast<std::uint8_t>(k.key);
    int storedStart = 0;
    for (auto it = slotsByKey.begin(); it != slotsByKey.end(); ++it) {
        const auto next = std::next(it);
        // The border lies halfway, rounded down: keys 60 and 64 give an END of 62. The last range
        // runs to the top note.
        const int end = next == slotsByKey.end() ? HighestNote : (it->first + next->first) / 2;
        for (const int slot : it->second) {
            mapped.StartKey[slot] = static_cast<std::uint8_t>(storedStart);
            mapped.EndKey[slot] = static_cast<std::uint8_t>(end);
        }
        // START is stored one below the first note, so the same number serves as this END and the
        // next START: after an END of 62 the next range begins at 63, with neither gap nor
        // overlap.
        storedStart = end;
    }
    return mapped;
}

std::optional<KeyMapping> MapKeys(const msp::MspRecord &record, const SampleLocation &location, const Progress &progress,
                                  NameOctaves octaves)
{
    std::optional<FoundKeys> found = FindKeys(record, location, progress, octaves);
    if (!found) return std::nullopt;
    // Braces evaluate from left to right, so MappedRecord reads the keys before they are moved
    // away.
    return KeyMapping{MappedRecord(record, found->keys), std::move(found->keys), found->nameShift};
}

std::vector<Message> MappingSummaryLines(const KeyMapping &mapping)
{
    std::vector<Message> lines;
    // Names were read with note 60 as middle C. With a shift of 12, a name read as 48 means 60, so
    // the line shows the name of note 48.
    if (mapping.nameShift != 0)
        lines.push_back(Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "names read with %1 as middle C, as their sounds say"),
                             {msp::NoteName(static_cast<std::uint8_t>(60 - mapping.nameShift))}));
    for (const SlotKey &k : mapping.keys) {
        const std::string name = SlotFileName(mapping.record, k.slot);
        lines.push_back(Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "%1 %2: KEY %3 %4"),
                             {std::to_string(k.slot),
                              name.empty() ? Text(QUORVEL_TRANSLATE_NOOP("KeyMapping", "(no name)")) : Message(name),
                              msp::NoteName(static_cast<std::uint8_t>(k.key)), SourceText(k)}));
    }
    return lines;
}

std::string MappingSummary(const KeyMapping &mapping)
{
    std::string text;
    for (const Message &line : MappingSummaryLines(mapping)) text += line.English() + "\n";
    return text;
}

}  // namespace kit
