/*
 * Checks how computer keys become notes: first the plain mapping from a key and an octave shift,
 * then the keyboard object that keeps the shift and remembers which note each held key started.
 * That memory is what lets a release stop the right note after the shift has changed.
 */
#include "player/ComputerKeys.h"

#include <gtest/gtest.h>

using namespace player;

// An octave is 12 notes: 'Z' at -5 gives 60 - 60 = 0 and 'U' at 3 gives 83 + 36 = 119. One octave
// further either way would leave the range 0 to 127.
TEST(ComputerKeys, BothRowsAtEveryShift)
{
    struct Case {
        int key, shift;
        std::optional<int> note;
    };
    const Case cases[] = {
        {'Z', 0, 60}, {'S', 0, 61}, {'X', 0, 62}, {'D', 0, 63}, {'C', 0, 64}, {'V', 0, 65},
        {'G', 0, 66}, {'B', 0, 67}, {'H', 0, 68}, {'N', 0, 69}, {'J', 0, 70}, {'M', 0, 71},
        {'Q', 0, 72}, {'2', 0, 73}, {'W', 0, 74}, {'3', 0, 75}, {'E', 0, 76}, {'R', 0, 77},
        {'5', 0, 78}, {'T', 0, 79}, {'6', 0, 80}, {'Y', 0, 81}, {'7', 0, 82}, {'U', 0, 83},
        {'z', 0, 60}, {'u', 0, 83},          // either case
        {'Z', -1, 48}, {'U', 1, 95},         // both rows move by octaves
        {'Z', -5, 0}, {'U', 3, 119},         // the far ends stay on the keyboard
        {'Z', -9, 0}, {'U', 9, 119},         // a shift beyond them is held there
        {'A', 0, std::nullopt}, {'1', 0, std::nullopt}, {'4', 0, std::nullopt},
        {'I', 0, std::nullopt}, {',', 0, std::nullopt}, {0x01000016, 0, std::nullopt},  // Qt's Page Up
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoteOfKey(c.key, c.shift), c.note) << "key " << c.key << " at shift " << c.shift;
}

TEST(ComputerKeys, PageUpAndDownStopAtTheEnds)
{
    ComputerKeyboard keyboard;
    for (int i = 0; i < 10; ++i) keyboard.OctaveDown();
    EXPECT_EQ(keyboard.OctaveShift(), LowestOctaveShift);
    EXPECT_EQ(keyboard.Press('Z'), 0);
    // From -5 up to 3 is eight steps, so ten calls run past the end.
    for (int i = 0; i < 10; ++i) keyboard.OctaveUp();
    EXPECT_EQ(keyboard.OctaveShift(), HighestOctaveShift);
    // 'Z' is still held here, so another key is pressed: a second 'Z' would count as auto-repeat.
    EXPECT_EQ(keyboard.Press('U'), 119);
}

TEST(ComputerKeys, HeldKeyStartsOnceAndStopsItsOwnNote)
{
    ComputerKeyboard keyboard;
    EXPECT_EQ(keyboard.Press('Z'), 60);
    EXPECT_EQ(keyboard.Press('z'), std::nullopt);  // auto-repeat, in either case
    keyboard.OctaveUp();
    EXPECT_EQ(keyboard.Press('X'), 74);
    EXPECT_EQ(keyboard.Release('Z'), 60);  // the note it started, not the shifted one
    EXPECT_EQ(keyboard.Release('Z'), std::nullopt);
    // The release forgot the old note, so this press takes the current shift: 60 + 12.
    EXPECT_EQ(keyboard.Press('Z'), 72);
    EXPECT_EQ(keyboard.Release('A'), std::nullopt);
}
