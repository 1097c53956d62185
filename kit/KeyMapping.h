#pragma once

#include "kit/Message.h"
#include "kit/NoteInName.h"
#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// Where a slot's KEY came from when the keys were mapped.
enum class KeySource {
    SamplerChunk,   // the WAV's smpl chunk MIDI unity note
    FileName,       // a note at the end of the file's long name
    DetectedPitch,  // the pitch heard in its first second
    Kept,           // none of these: the KEY stays as it was
};

struct SlotKey {
    int slot = 0;
    int key = 0;
    KeySource source = KeySource::Kept;
    std::string fileName;  // the WAV file's own name; empty when missing
    Message reason;        // why the KEY was kept
    std::optional<int> heardNote;  // the pitch heard, when it lies over a semitone from the smpl chunk's note
    bool octaveOfSound = false;    // the name's note, moved to the octave its sound has
};

// How note names in file names are read: with the middle C that the samples'
// sounds show, or with the one given.
enum class NameOctaves { AsSounds, MiddleC3, MiddleC4 };

// Told of each slot done; returns false to stop the work (the user cancelled).
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// The KEY of every used slot and how its note names were read.
struct FoundKeys {
    std::vector<SlotKey> keys;
    // Semitones the note names were moved by because most named samples
    // sound that far from their names (-12: the names call middle C C4).
    int nameShift = 0;
};

// The KEY of every used slot, looking for its WAV file where `location`
// says (SampleFiles.h). Nothing when `progress` stops it.
//
// With NameOctaves::AsSounds a note name is read in the octave its sound
// has: when the name and a clear pitch agree on the note but differ by whole
// octaves, the pitch's octave wins, and when most lettered names that have
// a clear pitch differ the same way, all of the kit's note names (those
// without a clear pitch too) are read in that convention. Without any pitch
// to go by, C3 is middle C, as on the instrument.
std::optional<FoundKeys> FindKeys(const msp::MspRecord &record, const SampleLocation &location,
                                  const Progress &progress = {}, NameOctaves octaves = NameOctaves::AsSounds);

// The note a KEY's range is built around: KEY kept within C#-2 to G8.
int RangeKey(int key);

// `record` with each slot of `keys` given its KEY, and START and END so that,
// sorted by KEY, neighbouring ranges meet halfway between their KEYs (the
// note halfway goes to the lower one), the lowest range starts at note 0 and
// the highest ends at 127. START is stored one below the note it shows, so
// the lowest range's stored 0 shows as C#-2, as the START picker gives it.
// Slots that share a KEY share its range, and so do those whose KEYs give
// the same RangeKey.
msp::MspRecord MappedRecord(const msp::MspRecord &record, const std::vector<SlotKey> &keys);

struct KeyMapping {
    msp::MspRecord record;
    std::vector<SlotKey> keys;
    int nameShift = 0;  // as FoundKeys
};

// FindKeys, then MappedRecord; nothing when `progress` stops it.
std::optional<KeyMapping> MapKeys(const msp::MspRecord &record, const SampleLocation &location,
                                  const Progress &progress = {}, NameOctaves octaves = NameOctaves::AsSounds);

// One line a slot: its number, name, KEY and where the KEY came from; first,
// when the names were read in another convention than the instrument's, a
// line that says so ("names read with C4 as middle C, as their sounds say").
// For the window, in context "KeyMapping"; the text is each line's English.
std::vector<Message> MappingSummaryLines(const KeyMapping &mapping);
std::string MappingSummary(const KeyMapping &mapping);

}  // namespace kit
