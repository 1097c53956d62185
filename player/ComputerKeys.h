#pragma once

#include <array>
#include <optional>

namespace player {

// The octave shifts the two rows can take, so that every note they play
// stays within 0..127: at the lowest Z plays C-2 (0), at the highest U plays B7 (119).
constexpr int LowestOctaveShift = -5;
constexpr int HighestOctaveShift = 3;

// The note a computer key plays, laid out as in common music programs:
// Z S X D C V G B H N J M play C to B of the lower octave and
// Q 2 W 3 E R 5 T 6 Y 7 U the octave above; Z plays C3 (60) at shift 0 and
// each shift moves both rows by an octave. `key` is the key's character, a
// letter (either case) or a digit; for these keys that is also Qt's key code.
// Nothing for any other key.
std::optional<int> NoteOfKey(int key, int octaveShift);

// The shift after Page Up (step +1) or Page Down (step -1), kept within bounds.
int ShiftOctave(int octaveShift, int step);

// The computer keyboard as an instrument. It remembers the note each held key
// started, so that releasing the key stops that note even after the octave
// moved, and a key the system repeats while it is held starts nothing.
class ComputerKeyboard {
public:
    ComputerKeyboard() { held_.fill(NotHeld); }

    std::optional<int> Press(int key);    // the note to start
    std::optional<int> Release(int key);  // the note to stop
    void OctaveUp() { shift_ = ShiftOctave(shift_, +1); }
    void OctaveDown() { shift_ = ShiftOctave(shift_, -1); }
    int OctaveShift() const { return shift_; }

private:
    static constexpr int NotHeld = -1;
    int shift_ = 0;
    std::array<int, 24> held_{};  // by the key's place on the two rows
};

}  // namespace player
