#pragma once

#include <cstddef>
#include <optional>

namespace midi {

// A key pressed (velocity 1 to 127) or released (velocity 0), on any channel.
struct NoteEvent {
    int note = 0;
    int velocity = 0;
    bool operator==(const NoteEvent &) const = default;
};

// The note event a complete MIDI message carries: Note On, or Note Off
// (whose release velocity is dropped; a Note On of velocity 0 is a Note Off
// too). Nothing for every other message and for a truncated one.
std::optional<NoteEvent> NoteEventOf(const unsigned char *bytes, std::size_t size);

}  // namespace midi
