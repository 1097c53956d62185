#include "player/VoiceAllocator.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace player;

TEST(VoiceAllocator, EachNoteTakesAFreeVoiceAndKeepsIt)
{
    VoiceAllocator voices;
    std::set<int> taken;
    for (int note = 40; note < 40 + VoiceCount; ++note) taken.insert(voices.NoteOn(note));
    EXPECT_EQ(taken.size(), static_cast<std::size_t>(VoiceCount));
    for (int voice : taken) EXPECT_TRUE(voices.NoteOf(voice).has_value());
}

TEST(VoiceAllocator, TheSeventeenthNoteStealsTheOldest)
{
    VoiceAllocator voices;
    std::array<int, VoiceCount> voiceOf{};
    for (int i = 0; i < VoiceCount; ++i) voiceOf[static_cast<std::size_t>(i)] = voices.NoteOn(40 + i);

    EXPECT_EQ(voices.NoteOn(70), voiceOf[0]);
    EXPECT_EQ(voices.NoteOf(voiceOf[0]), 70);
    EXPECT_EQ(voices.NoteOff(40), std::nullopt);  // the stolen note has nothing left to release

    voices.NoteOn(41);  // started again, it is now the newest
    EXPECT_EQ(voices.NoteOn(71), voiceOf[2]);
}

TEST(VoiceAllocator, ReleaseFadesUntilTheMixerReportsTheEnd)
{
    VoiceAllocator voices;
    const int voice = voices.NoteOn(60);
    EXPECT_EQ(voices.NoteOff(60), voice);
    EXPECT_EQ(voices.NoteOff(60), std::nullopt);   // already fading
    EXPECT_EQ(voices.NoteOf(voice), 60);           // busy while it fades
    EXPECT_NE(voices.NoteOn(62), voice);
    voices.Ended(voice);
    EXPECT_EQ(voices.NoteOf(voice), std::nullopt);
    EXPECT_EQ(voices.NoteOn(64), voice);           // free again
}

TEST(VoiceAllocator, HeldNoteEndsWithItsSample)
{
    VoiceAllocator voices;
    const int voice = voices.NoteOn(60);
    voices.Ended(voice);  // a sample shorter than the key press
    EXPECT_EQ(voices.NoteOff(60), std::nullopt);
    EXPECT_EQ(voices.NoteOf(voice), std::nullopt);
}

TEST(VoiceAllocator, PressedAgainStartsAgainOnItsVoice)
{
    VoiceAllocator voices;
    const int voice = voices.NoteOn(60);
    voices.NoteOn(62);
    EXPECT_EQ(voices.NoteOn(60), voice);   // still held: it starts again
    EXPECT_EQ(voices.NoteOff(60), voice);  // one release stops it
    EXPECT_EQ(voices.NoteOn(60), voice);   // while fading: it starts again, held
    EXPECT_EQ(voices.NoteOff(60), voice);
}
