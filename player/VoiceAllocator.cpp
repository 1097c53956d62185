/*
 * Keeps a table of which voice plays which note, stamping each start with a rising count so that
 * the smallest stamp marks the oldest. NoteOff only clears the held mark; the voice becomes free
 * when Ended resets its entry.
 */
#include "player/VoiceAllocator.h"

namespace player {

int VoiceAllocator::NoteOn(int note)
{
    const auto playing = VoiceOf(note);
    const int voice = playing ? *playing : FreeOrOldest();
    voices_[static_cast<std::size_t>(voice)] = {note, true, ++starts_};
    return voice;
}

std::optional<int> VoiceAllocator::NoteOff(int note)
{
    const auto voice = VoiceOf(note);
    if (!voice) return std::nullopt;
    Voice &v = voices_[static_cast<std::size_t>(*voice)];
    // A note already fading gives nothing, so its release is reported once.
    if (!v.held) return std::nullopt;
    v.held = false;
    return voice;
}

void VoiceAllocator::Ended(int voice)
{
    if (voice >= 0 && voice < VoiceCount) voices_[static_cast<std::size_t>(voice)] = {};
}

std::optional<int> VoiceAllocator::NoteOf(int voice) const
{
    if (voice < 0 || voice >= VoiceCount) return std::nullopt;
    const Voice &v = voices_[static_cast<std::size_t>(voice)];
    if (v.note < 0) return std::nullopt;
    return v.note;
}

// Expects a note of 0 or more, as -1 would match a free voice. NoteOn looks here first, which
// keeps a note on one voice at most.
std::optional<int> VoiceAllocator::VoiceOf(int note) const
{
    for (int voice = 0; voice < VoiceCount; ++voice)
        if (voices_[static_cast<std::size_t>(voice)].note == note) return voice;
    return std::nullopt;
}

int VoiceAllocator::FreeOrOldest() const
{
    int oldest = 0;
    for (int voice = 0; voice < VoiceCount; ++voice) {
        const Voice &v = voices_[static_cast<std::size_t>(voice)];
        if (v.note < 0) return voice;
        if (v.started < voices_[static_cast<std::size_t>(oldest)].started) oldest = voice;
    }
    return oldest;
}

}  // namespace player
