#pragma once

#include <optional>

// Where the keys of the note picker lie, in twips from the keyboard's left
// end, and which note a position picks. Octave k (notes 12k to 12k + 11)
// starts at x = 1400 k; white keys are 200 wide, black keys 120 wide and
// centred on a boundary between two white keys.
namespace keyboard {

constexpr double WhiteKeyWidth = 200;
constexpr double OctaveWidth = 1400;
constexpr double BlackKeyHalfWidth = 60;
constexpr double Width = 15050;  // 129 notes: 129 x 7 / 12 white keys
constexpr int BoundaryCount = 75;
constexpr int OctaveCount = 11;

// Boundaries 200 i that carry a black key: C#, D#, F#, G#, A#.
bool HasBlackKey(int boundary);

// The white key (counted from 0) of a white note, or the boundary that
// carries a black note's key; nothing for the other kind of note and for a
// negative note that is neither.
std::optional<int> WhiteKeyOf(int note);
std::optional<int> BlackKeyBoundaryOf(int note);

// The highest note the keys step to: G8, the top of the MIDI range.
constexpr int HighestKeyNote = 127;

// The scroll (the keyboard's x at the viewport's left edge) that shows the
// key of `note` in a viewport `visible` twips wide: `scroll` itself when the
// key is in view there or the note has no key, else the nearest scroll, up
// to `maxScroll`, that brings the whole key into view.
int ScrollShowing(int note, int scroll, double visible, int maxScroll);

// The note a press at x picks; the black keys reach down to two thirds of
// the keyboard's height. A position on a boundary belongs to the key on its left.
int NoteAt(double x, bool inBlackKeyBand);

}  // namespace keyboard
