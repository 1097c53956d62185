#pragma once

#include <optional>
#include <string_view>

namespace kit {

// Which octave number note names give middle C (note 60): the instrument
// names it C3; most recorders and sample libraries name it C4.
enum class MiddleC { C3, C4 };

// A note found in a file's name.
struct NameNote {
    int note = 0;
    bool lettered = false;  // a note name, whose octave depends on MiddleC; false for a MIDI number
};

// The note that a file's long name ends with, after a space, "_", "-" or
// nothing: a note name with an optional sharp or flat and an octave ("Piano
// C3.wav", "Piano_F#2.wav", "Piano-Db3.wav", "Bass C-1.wav"; C3 is note 60
// with MiddleC::C3, C4 with MiddleC::C4), or a MIDI note number from 12 to
// 127 ("Piano 61.wav", "Piano 036.wav"). Lower numbers are take numbers
// ("Grand Piano 01.wav", "Kick-2.wav"), not notes: nobody samples the octave
// below C-1. Nothing when the note falls outside 0 to 127.
std::optional<NameNote> NoteOfName(std::string_view fileName, MiddleC middleC = MiddleC::C3);

// The note alone.
std::optional<int> NoteInName(std::string_view fileName, MiddleC middleC = MiddleC::C3);

}  // namespace kit
