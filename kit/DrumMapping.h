#pragma once

#include "kit/Message.h"
#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace kit {

// What the drum mapping knows of a slot's sample.
struct DrumSound {
    int slot = 0;
    std::string name;             // the WAV file's own name, else the sample's name
    bool readable = false;        // its WAV file could be read as audio
    std::optional<double> pitch;  // the pitch heard in its first second, in Hz
    bool noted = false;           // its smpl chunk or its name gives a note
};

// The key a slot gets in a drum kit.
struct DrumKey {
    int slot = 0;
    int key = 0;
    std::string drum;  // the General MIDI drum its name called for; empty for a free key
};

// True when more than half of the readable samples have no note in their
// smpl chunk or name and no clear pitch (and at least one is readable): a
// kit of drums rather than of notes.
bool MostlyUnpitched(const std::vector<DrumSound> &sounds);

// The General MIDI drum a sample's name calls for ("Kick 01.wav", "HH_open",
// "SnareRim", "Tom Floor", ...), with its keys in order of preference
// (a second snare goes to 40, a second crash to 57); nothing when the name
// names no drum. Toms that do not say where they sit come back as "Tom"
// with the six tom keys.
struct NamedDrum {
    std::string drum;
    std::vector<int> keys;
};
std::optional<NamedDrum> DrumOfName(const std::string &name);

// One key of its own for every sound, in slot order: the General MIDI key its
// name calls for while that key is free; toms that do not say where they sit
// spread over the free tom keys low to high by their pitch (in slot order
// when a pitch is missing); the rest on the free keys upward from 36.
std::vector<DrumKey> DrumKeys(const std::vector<DrumSound> &sounds);

// `record` with each slot of `keys` on its key alone: START = END = KEY.
msp::MspRecord DrumRecord(const msp::MspRecord &record, const std::vector<DrumKey> &keys);

// The sounds of the record's listed slots, their WAV files looked for where
// `location` says (SampleFiles.h) and their first second listened to.
std::vector<DrumSound> ReadDrumSounds(const msp::MspRecord &record, const SampleLocation &location);

// One line a slot: its number, name, KEY and the drum it stands for (by its
// General MIDI name, in English in every language). For the window, in
// context "DrumMapping"; the text is each line's English.
std::vector<Message> DrumSummaryLines(const msp::MspRecord &record, const std::vector<DrumSound> &sounds,
                                      const std::vector<DrumKey> &keys);
std::string DrumSummary(const msp::MspRecord &record, const std::vector<DrumSound> &sounds,
                        const std::vector<DrumKey> &keys);

}  // namespace kit
