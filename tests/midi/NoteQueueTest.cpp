#include "midi/NoteQueue.h"

#include <gtest/gtest.h>

#include <set>

using midi::NoteEvent;

namespace {

// The notes held after playing what the queue hands out.
std::set<int> Drain(midi::NoteQueue &queue, std::size_t &count)
{
    std::set<int> held;
    while (const auto event = queue.Pop()) {
        ++count;
        if (event->velocity > 0)
            held.insert(event->note);
        else
            held.erase(event->note);
    }
    return held;
}

}  // namespace

TEST(NoteQueue, HandsOutEveryEventInOrder)
{
    midi::NoteQueue queue;
    const NoteEvent sent[] = {{60, 100}, {64, 80}, {60, 0}, {64, 0}};
    for (const NoteEvent &event : sent) queue.Push(event);
    for (const NoteEvent &event : sent) EXPECT_EQ(queue.Pop(), event);
    EXPECT_EQ(queue.Pop(), std::nullopt);
}

// Far more events than fit while nobody takes them, as when the playing side
// stalls: whatever is dropped, no note stays held, and a note still down
// when the burst ends stays held.
TEST(NoteQueue, AFullQueueLosesNoRelease)
{
    midi::NoteQueue queue;
    queue.Push({5, 100});  // held throughout; the pairs then fill the queue with a Note On last
    for (int round = 0; round < 3000; ++round) {
        const int note = 20 + round % 80;
        queue.Push({note, 100});
        queue.Push({note, 0});
    }
    queue.Push({10, 90});
    std::size_t count = 0;
    const std::set<int> held = Drain(queue, count);
    EXPECT_EQ(held, std::set<int>{5}) << "the note 10 pressed last did not fit: it is dropped, not invented";
    EXPECT_LE(count, 4096u + 128u);

    // And after it, the queue works as before.
    queue.Push({61, 70});
    EXPECT_EQ(queue.Pop(), (NoteEvent{61, 70}));
    EXPECT_EQ(queue.Pop(), std::nullopt);
}
