#pragma once

#include <optional>
#include <string_view>

namespace kit {

// The note that a file's long name ends with, after a space, "_", "-" or
// nothing: a note name with an optional sharp or flat and an octave from -2
// to 8 ("Piano C3.wav", "Piano_F#2.wav", "Piano-Db3.wav", "Bass C-1.wav";
// C3 is note 60), or a MIDI note number from 12 to 127 ("Piano 61.wav",
// "Piano 036.wav"). Lower numbers are take numbers ("Grand Piano 01.wav",
// "Kick-2.wav"), not notes: nobody samples the octave below C-1.
std::optional<int> NoteInName(std::string_view fileName);

}  // namespace kit
