/*
 * Turns the bytes of one MIDI message into a note event, or into nothing when they are no complete
 * note message.
 */
#include "midi/NoteMessage.h"

namespace midi {

namespace {

constexpr unsigned char NoteOff = 0x80;
constexpr unsigned char NoteOn = 0x90;

}  // namespace

std::optional<NoteEvent> NoteEventOf(const unsigned char *bytes, std::size_t size)
{
    if (size < 3) return std::nullopt;
    // The low four bits hold the channel: 0x93 becomes 0x90, a Note On.
    const unsigned char kind = bytes[0] & 0xF0;
    // The mask keeps the note within 0 to 127, as NoteQueue needs to index its arrays of 128.
    const int note = bytes[1] & 0x7F;
    const int velocity = bytes[2] & 0x7F;
    if (kind == NoteOn) return NoteEvent{note, velocity};
    if (kind == NoteOff) return NoteEvent{note, 0};
    return std::nullopt;
}

}  // namespace midi
