#pragma once

#include "kit/KeyCoverage.h"

#include <vector>

// Where the key map puts notes, bars and keys, in pixels, and what a press
// at a position hits. The bars and the keyboard share one note axis, so a
// bar's ends line up with the keys they name.
namespace keymap {

constexpr int NoteCount = kit::NoteCount;

// Notes 0 to 127 in equal columns across `width` pixels from x = 0.
struct NoteAxis {
    double width = 0;

    double NoteWidth() const { return width / NoteCount; }
    double Left(int note) const { return NoteWidth() * note; }
    double Right(int note) const { return Left(note + 1); }
    double Centre(int note) const { return Left(note) + NoteWidth() / 2; }
    // The column under x; positions beyond either end give the end note.
    int NoteAt(double x) const;
};

// A note clipped to the playable 0..127.
int Playable(int note);

bool IsBlackKey(int note);

// The keyboard: black keys stand in their own note's column over the top
// `BlackKeyShare` of its height; below them the white keys of an octave
// share its width in seven equal keys, as on a piano.
constexpr double BlackKeyShare = 0.6;

struct Span {
    double left = 0;
    double right = 0;
};

// The lower part of white note `note`'s key (clipped to the axis).
Span WhiteKeyBottom(const NoteAxis &axis, int note);
int KeyboardNoteAt(const NoteAxis &axis, double x, double y, double height);

// One row per listed slot, in slot order, `rowHeight` high from y = top.
struct Rows {
    double top = 0;
    double rowHeight = 0;
    int count = 0;

    double Top(int row) const { return top + rowHeight * row; }
    // -1 outside the rows.
    int RowAt(double y) const;
};

// The row height that fits `count` rows in `height` pixels, kept readable.
double FittingRowHeight(double height, int count);

// The part of a slot's bar a press takes hold of.
enum class Handle { None, Body, Start, End, Key };

struct Hit {
    int row = -1;
    Handle handle = Handle::None;
};

// The columns a bar covers on the axis: from START to END, or from END to
// START when the range is reversed.
Span BarSpan(const NoteAxis &axis, const kit::SlotRange &range);

// The KEY mark sits in the lower part of the row, over the KEY's column.
constexpr double KeyMarkShare = 0.45;

Hit HitTest(const NoteAxis &axis, const Rows &rows, const std::vector<kit::SlotRange> &ranges, double x, double y);

// The range after dragging `handle` to `note`. START shows one above its
// stored byte, which cannot go below 0, so a START dragged to note 0 shows 1.
kit::SlotRange Dragged(kit::SlotRange range, Handle handle, int note);

}  // namespace keymap
