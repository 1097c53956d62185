/*
 * Hands note events from one thread to another through a ring whose two counters are only ever
 * incremented; their difference is the number of events waiting. Push writes a slot before
 * publishing it, and Pop copies a slot before giving it back. After an overflow, Pop empties the
 * ring and then looks through the notes for ones still sounding but no longer down.
 */
#include "midi/NoteQueue.h"

namespace midi {

void NoteQueue::Push(NoteEvent event)
{
    // Recorded before the ring is checked for room, so that a dropped release is still known to
    // the sweep.
    down_[static_cast<std::size_t>(event.note)].store(event.velocity > 0, std::memory_order_relaxed);
    const std::size_t pushed = pushed_.load(std::memory_order_relaxed);
    if (pushed - popped_.load(std::memory_order_acquire) == Capacity) {
        overflowed_.store(true, std::memory_order_release);
        return;
    }
    events_[pushed % Capacity] = event;
    pushed_.store(pushed + 1, std::memory_order_release);
}

std::optional<NoteEvent> NoteQueue::Pop()
{
    const std::size_t popped = popped_.load(std::memory_order_relaxed);
    if (popped != pushed_.load(std::memory_order_acquire)) {
        const NoteEvent event = events_[popped % Capacity];
        popped_.store(popped + 1, std::memory_order_release);
        sounding_[static_cast<std::size_t>(event.note)] = event.velocity > 0;
        return event;
    }
    // Emptied after an overflow: release what was let go while events were dropped.
    if (sweep_ < 0 && overflowed_.exchange(false, std::memory_order_acquire)) sweep_ = 0;
    for (; sweep_ >= 0 && sweep_ < 128; ++sweep_) {
        const auto note = static_cast<std::size_t>(sweep_);
        if (sounding_[note] && !down_[note].load(std::memory_order_relaxed)) {
            sounding_[note] = false;
            // Returns the current note but leaves `sweep_` on the next: after releasing 60, a
            // later call resumes at 61.
            return NoteEvent{sweep_++, 0};
        }
    }
    sweep_ = -1;
    return std::nullopt;
}

}  // namespace midi
