/*
 * Checks how pixels on the key map become notes, rows and drag handles, and how a drag changes a
 * slot's range. The tests share one axis, one pair of rows and one kit, so changing any of these
 * constants shifts the expected numbers below. A hit's row is also the index of its range in the
 * kit.
 */
#include "keymap/core/KeyMapGeometry.h"

#include <gtest/gtest.h>

using namespace keymap;

namespace {

const NoteAxis Axis{1280};  // 10 pixels a note
// Row 0 covers y 20 up to 40, row 1 covers 40 up to 60; y 60 itself is already outside.
const Rows TwoRows{20, 20, 2};
const std::vector<kit::SlotRange> Kit = {
    {1, 48, 59, 50},  // row 0: x 480..600, KEY column 500..510
    {2, 70, 60, 65},  // row 1: reversed
};

}  // namespace

TEST(KeyMapGeometry, NotesAlongTheAxis)
{
    EXPECT_EQ(Axis.NoteAt(0), 0);
    EXPECT_EQ(Axis.NoteAt(9.99), 0);
    EXPECT_EQ(Axis.NoteAt(10), 1);
    // Pixels past either end clamp to notes 0 and 127, so a drag that leaves the map still yields
    // a valid note.
    EXPECT_EQ(Axis.NoteAt(-30), 0);
    EXPECT_EQ(Axis.NoteAt(1279), 127);
    EXPECT_EQ(Axis.NoteAt(5000), 127);
    EXPECT_EQ(NoteAxis{}.NoteAt(10), 0);
}

TEST(KeyMapGeometry, KeyboardKeys)
{
    // Black keys answer only in the upper part. Lower down, the octave's 120 pixels split into
    // seven equal white keys of about 17.14: x 625 is 25 pixels in, index 1, D3.
    const double height = 100;
    struct Case { double x, y; int note; const char *what; };
    const Case cases[] = {
        {605, 10, 60, "C3's column, top"},
        {615, 10, 61, "C#3 in its own column"},
        {615, 90, 60, "below C#3 lies C3's wide lower part"},
        {625, 90, 62, "D3 lower part starts at 12/7 notes"},
        {600 + 120 * 6 / 7.0 + 1, 90, 71, "B3 is the seventh equal key"},
        {1275, 90, 127, "beyond G8's lower part is still G8"},
        {1275, 10, 127, "G8, top"},
    };
    for (const Case &c : cases) EXPECT_EQ(KeyboardNoteAt(Axis, c.x, c.y, height), c.note) << c.what;

    const Span c3 = WhiteKeyBottom(Axis, 60);
    EXPECT_DOUBLE_EQ(c3.left, 600);
    EXPECT_DOUBLE_EQ(c3.right, 600 + 120 / 7.0);
    // Unclipped, G8 as the fifth white key from 1200 would end near 1285.7.
    EXPECT_DOUBLE_EQ(WhiteKeyBottom(Axis, 127).right, 1280);  // clipped at the axis's end
    EXPECT_TRUE(IsBlackKey(61));
    EXPECT_FALSE(IsBlackKey(64));
}

TEST(KeyMapGeometry, RowsAndHits)
{
    EXPECT_EQ(TwoRows.RowAt(19), -1);
    EXPECT_EQ(TwoRows.RowAt(20), 0);
    EXPECT_EQ(TwoRows.RowAt(59.9), 1);
    EXPECT_EQ(TwoRows.RowAt(60), -1);
    // 600 / 64 is 9.375, cut to 9; heights stay within 8 and 28 even where the rows then overflow
    // the space.
    EXPECT_EQ(FittingRowHeight(600, 64), 9);
    EXPECT_EQ(FittingRowHeight(600, 1), 28);
    EXPECT_EQ(FittingRowHeight(100, 64), 8);

    struct Case { double x, y; int row; Handle handle; const char *what; };
    const Case cases[] = {
        {482, 25, 0, Handle::Start, "near START's left edge"},
        {597, 25, 0, Handle::End, "near END's right edge"},
        {505, 37, 0, Handle::Key, "KEY mark, lower part of the row"},
        {505, 25, 0, Handle::Body, "KEY's column, upper part"},
        {540, 37, 0, Handle::Body, "inside the bar"},
        {700, 25, 0, Handle::None, "beside the bar"},
        {700, 45, 1, Handle::Start, "reversed: START is the right-hand end"},
        {610, 45, 1, Handle::End, "reversed: END is the left-hand end"},
        {655, 57, 1, Handle::Key, "reversed: KEY mark"},
        {540, 70, -1, Handle::None, "below the rows"},
    };
    for (const Case &c : cases) {
        const Hit hit = HitTest(Axis, TwoRows, Kit, c.x, c.y);
        EXPECT_EQ(hit.row, c.row) << c.what;
        EXPECT_EQ(hit.handle, c.handle) << c.what;
    }

    // The bar runs from the lower note's left edge to the higher note's right edge: 60 * 10 to 71
    // * 10.
    const Span reversed = BarSpan(Axis, Kit[1]);
    EXPECT_DOUBLE_EQ(reversed.left, 600);
    EXPECT_DOUBLE_EQ(reversed.right, 710);
}

TEST(KeyMapGeometry, DraggingMovesOneEnd)
{
    // START stops at 1 while KEY may reach 0. An end may pass the other: START 70 with END 59 is
    // kept as a reversed range.
    const kit::SlotRange range = Kit[0];
    struct Case { Handle handle; int note; int first, last, key; };
    const Case cases[] = {
        {Handle::Start, 40, 40, 59, 50}, {Handle::Start, 0, 1, 59, 50}, {Handle::Start, 70, 70, 59, 50},
        {Handle::End, 127, 48, 127, 50}, {Handle::End, 200, 48, 127, 50}, {Handle::Key, 0, 48, 59, 0},
        {Handle::Body, 10, 48, 59, 50},
    };
    for (const Case &c : cases) {
        const kit::SlotRange moved = Dragged(range, c.handle, c.note);
        EXPECT_EQ(moved.first, c.first);
        EXPECT_EQ(moved.last, c.last);
        EXPECT_EQ(moved.key, c.key);
        EXPECT_EQ(moved.slot, 1);
    }
}
