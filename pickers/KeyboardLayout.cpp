/*
 * Turns notes into key positions and positions back into notes by arithmetic on one octave that
 * repeats: 12 notes over 7 white keys or 1400 twips. The note's remainder by 12 decides its
 * colour, which selects the formula for its place. Presses go the other way through two band
 * tables, one for each part of the keyboard's height.
 */
#include "pickers/KeyboardLayout.h"

#include "msp/Codecs.h"

#include <algorithm>
#include <cmath>

namespace keyboard {
namespace {

// The remainder takes the note's sign, so a negative note is neither white nor black.
int Semitone(int note) { return note % 12; }

bool IsWhite(int semitone)
{
    switch (semitone) {
    case 0: case 2: case 4: case 5: case 7: case 9: case 11: return true;
    default: return false;
    }
}

bool IsBlack(int semitone)
{
    switch (semitone) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
    }
}

// Upper ends (inclusive) of the keys along one octave, with their semitones.
struct Band {
    int lastTwip;
    int semitone;
};

// C# lies 60 to each side of boundary 200, so it ends at 260 and C ends at 140.
constexpr Band BlackKeyBand[] = {{140, 0},  {260, 1},  {340, 2},   {460, 3},   {600, 4},   {740, 5},
                                 {860, 6},  {940, 7},  {1060, 8},  {1140, 9},  {1260, 10}, {1399, 11}};
constexpr Band WhiteKeyBand[] = {{200, 0}, {400, 2}, {600, 4}, {800, 5}, {1000, 7}, {1200, 9}, {1399, 11}};

template <std::size_t N>
int SemitoneAt(const Band (&band)[N], long withinOctave)
{
    for (const Band &key : band)
        if (withinOctave <= key.lastTwip) return key.semitone;
    return band[N - 1].semitone;
}

}  // namespace

bool HasBlackKey(int boundary)
{
    switch (boundary % 7) {
    case 1: case 2: case 4: case 5: case 6: return true;
    default: return false;
    }
}

std::optional<int> WhiteKeyOf(int note)
{
    if (!IsWhite(Semitone(note))) return std::nullopt;
    // Note 64, an E: 64.5 x 7 / 12 = 37.6, so white key 37, the third of octave 5.
    return static_cast<int>(std::floor((note + 0.5) * 7 / 12));
}

std::optional<int> BlackKeyBoundaryOf(int note)
{
    if (!IsBlack(Semitone(note))) return std::nullopt;
    // Note 61: 35.6 gives 35, plus 1 is boundary 36, the right edge of C's key 35.
    return static_cast<int>(std::floor(note * 7.0 / 12)) + 1;
}

int ScrollShowing(int note, int scroll, double visible, int maxScroll)
{
    double left = 0;
    double right = 0;
    if (const auto white = WhiteKeyOf(note)) {
        left = *white * WhiteKeyWidth;
        right = left + WhiteKeyWidth;
    } else if (const auto boundary = BlackKeyBoundaryOf(note)) {
        left = *boundary * WhiteKeyWidth - BlackKeyHalfWidth;
        right = *boundary * WhiteKeyWidth + BlackKeyHalfWidth;
    }
    // Both ends are still 0 when the note has no key.
    if (right <= 0 || left >= Width) return scroll;
    if (left < scroll) return std::max(0, static_cast<int>(std::floor(left)));
    if (right > scroll + visible) return std::min(maxScroll, static_cast<int>(std::ceil(right - visible)));
    return scroll;
}

int NoteAt(double x, bool inBlackKeyBand)
{
    // x = 8600 is 200 into octave 6: note 73 in the black key band, 72 below it.
    const long withinOctave = msp::RoundHalfEven(x) % static_cast<long>(OctaveWidth);
    const int semitone = inBlackKeyBand ? SemitoneAt(BlackKeyBand, withinOctave)
                                        : SemitoneAt(WhiteKeyBand, withinOctave);
    return static_cast<int>(std::floor(x / OctaveWidth)) * 12 + semitone;
}

}  // namespace keyboard
