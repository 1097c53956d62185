/*
 * Converts between pixels and notes or rows, for drawing and for finding what a press hits. The
 * functions keep no state: the axis, the rows and the ranges come in with each call. Notes taken
 * from positions or ranges pass through Playable, so out-of-range input lands on note 0 or 127.
 * HitTest names the handle under a press, and Dragged applies a handle and a note to a range.
 */
#include "keymap/core/KeyMapGeometry.h"

#include <algorithm>
#include <cmath>

namespace keymap {

namespace {

constexpr int WhiteSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

// How far from a bar's end a press still takes hold of it.
double EdgeReach(const NoteAxis &axis) { return std::clamp(axis.NoteWidth() / 2, 3.0, 5.0); }

}  // namespace

int NoteAxis::NoteAt(double x) const
{
    if (width <= 0) return 0;
    return Playable(static_cast<int>(std::floor(x / NoteWidth())));
}

int Playable(int note) { return std::clamp(note, 0, NoteCount - 1); }

bool IsBlackKey(int note)
{
    // The second modulo brings negative notes into 0..11: -2 gives 10, a black key.
    switch (((note % 12) + 12) % 12) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
    }
}

Span WhiteKeyBottom(const NoteAxis &axis, int note)
{
    const int octave = note / 12;
    // The note must be white; a black one is not found and gives index 7, the start of the next
    // octave.
    const int index = static_cast<int>(std::find(std::begin(WhiteSemitones), std::end(WhiteSemitones), note % 12) -
                                       std::begin(WhiteSemitones));
    const double keyWidth = axis.NoteWidth() * 12 / 7;
    const double left = axis.Left(octave * 12) + keyWidth * index;
    // Note 127 is a G, so the last octave stops inside its fifth white key. At width 1280 that key
    // would run from 1268.6 to 1285.7 and is cut at 1280.
    return {left, std::min(left + keyWidth, axis.width)};
}

int KeyboardNoteAt(const NoteAxis &axis, double x, double y, double height)
{
    const int column = axis.NoteAt(x);
    if (y < height * BlackKeyShare) return column;
    const int octave = column / 12;
    const double keyWidth = axis.NoteWidth() * 12 / 7;
    // At width 1280 a column is 10 wide and a white key 17.14. For x = 35 the upper part gives
    // column 3, a black key, while the lower part gives index 2, note 4.
    const int index = std::clamp(static_cast<int>(std::floor((x - axis.Left(octave * 12)) / keyWidth)), 0, 6);
    return Playable(octave * 12 + WhiteSemitones[index]);
}

int Rows::RowAt(double y) const
{
    if (rowHeight <= 0 || y < top) return -1;
    const int row = static_cast<int>(std::floor((y - top) / rowHeight));
    return row < count ? row : -1;
}

double FittingRowHeight(double height, int count)
{
    if (count <= 0) return 0;
    // The minimum can outgrow the space: 64 rows in 300 pixels get 8 each, 512 in all.
    return std::clamp(std::floor(height / count), 8.0, 28.0);
}

Span BarSpan(const NoteAxis &axis, const kit::SlotRange &range)
{
    const int low = Playable(std::min(range.first, range.last));
    const int high = Playable(std::max(range.first, range.last));
    return {axis.Left(low), axis.Right(high)};
}

Hit HitTest(const NoteAxis &axis, const Rows &rows, const std::vector<kit::SlotRange> &ranges, double x, double y)
{
    const int row = rows.RowAt(y);
    if (row < 0 || row >= static_cast<int>(ranges.size())) return {};
    const kit::SlotRange &range = ranges[static_cast<std::size_t>(row)];

    const double withinRow = (y - rows.Top(row)) / rows.rowHeight;
    const double keyCentre = axis.Centre(Playable(range.key));
    // Tested before the ends, so a KEY lying at an end of its bar can still be grabbed in the
    // lower part of the row.
    if (withinRow >= 1 - KeyMarkShare && std::abs(x - keyCentre) <= std::max(3.0, axis.NoteWidth() / 2))
        return {row, Handle::Key};

    const double reach = EdgeReach(axis);
    const double toStart = std::abs(x - axis.Left(Playable(range.first)));
    const double toEnd = std::abs(x - axis.Right(Playable(range.last)));
    // On a tie START wins, as in the middle of a one-note bar 6 pixels wide, 3 from both ends.
    if (std::min(toStart, toEnd) <= reach) return {row, toStart <= toEnd ? Handle::Start : Handle::End};

    const Span bar = BarSpan(axis, range);
    if (x >= bar.left && x < bar.right) return {row, Handle::Body};
    return {row, Handle::None};
}

kit::SlotRange Dragged(kit::SlotRange range, Handle handle, int note)
{
    note = Playable(note);
    switch (handle) {
    // START may pass END and the other way round; the range is then reversed, not swapped.
    case Handle::Start: range.first = std::max(note, 1); break;
    case Handle::End: range.last = note; break;
    case Handle::Key: range.key = note; break;
    default: break;
    }
    return range;
}

}  // namespace keymap
