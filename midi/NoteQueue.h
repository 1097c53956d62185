#pragma once

#include "midi/NoteMessage.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace midi {

// Note events from the MIDI system's thread (under JACK, its process
// thread, which must never wait) to the thread that plays them: a ring of
// fixed size, without a lock or an allocation on the pushing side. Should
// the ring ever fill, the events that do not fit are dropped, but never a
// release: the note's last state is kept aside, and once the ring has been
// emptied every note let go meanwhile is released. One thread pushes, one pops.
class NoteQueue {
public:
    static constexpr std::size_t Capacity = 4096;

    // The MIDI side.
    void Push(NoteEvent event);

    // The playing side: the next event, nothing once the queue is empty.
    std::optional<NoteEvent> Pop();

private:
    std::array<NoteEvent, Capacity> events_{};
    std::atomic<std::size_t> pushed_{0};
    std::atomic<std::size_t> popped_{0};
    std::array<std::atomic<bool>, 128> down_{};  // each note's last state as sent
    std::atomic<bool> overflowed_{false};
    std::array<bool, 128> sounding_{};  // each note's state as popped
    int sweep_ = -1;                    // the next note to look at after an overflow; -1 none
};

}  // namespace midi
