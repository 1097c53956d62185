/*
 * Checks, row by row, which raw MIDI messages NoteEventOf turns into a note event and which it
 * answers with nullopt.
 */
#include "midi/NoteMessage.h"

#include <gtest/gtest.h>

#include <vector>

using midi::NoteEvent;

TEST(NoteMessage, NotesOfEveryChannelAndNothingElse)
{
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        std::optional<NoteEvent> event;
    };
    // 0x90 and 0x9F are the two ends of the Note On range, so the channel in the low four bits
    // must not change the result. The system exclusive row carries a whole Note On after 0xF0,
    // which must not be picked out.
    const Case cases[] = {
        {"Note On, channel 1", {0x90, 60, 100}, NoteEvent{60, 100}},
        {"Note On, channel 16", {0x9F, 127, 1}, NoteEvent{127, 1}},
        {"Note On of velocity 0 is a release", {0x95, 64, 0}, NoteEvent{64, 0}},
        {"Note Off drops its release velocity", {0x83, 0, 90}, NoteEvent{0, 0}},
        {"polyphonic pressure", {0xA0, 60, 50}, std::nullopt},
        {"control change", {0xB0, 64, 127}, std::nullopt},
        {"program change", {0xC0, 5}, std::nullopt},
        {"truncated Note On", {0x90, 60}, std::nullopt},
        {"empty", {}, std::nullopt},
        {"system exclusive", {0xF0, 0x90, 60, 100, 0xF7}, std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(midi::NoteEventOf(c.bytes.data(), c.bytes.size()), c.event) << c.what;
}
