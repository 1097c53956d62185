#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace player {

constexpr int VoiceCount = 16;

// Which of the mixer's voices plays which note. A voice is busy from the
// note's start until the mixer reports it silent: its sample ended, or its
// release fade did. No audio here and no allocation: it is meant to run on
// the audio side, in the same thread as the mixer it drives, so that an end
// reported for a voice always concerns the note the voice is playing.
class VoiceAllocator {
public:
    // The voice (0 to VoiceCount - 1) to start `note` on from the sample's
    // beginning: the voice already playing the note (a pressed-again note
    // starts again), else a free one, else the one started longest ago, which
    // the note takes over. The mixer cuts whatever that voice was playing.
    int NoteOn(int note);

    // The voice to fade out for a released `note`: the one holding it, if
    // any. It stays busy until its fade ends.
    std::optional<int> NoteOff(int note);

    // The mixer's report that `voice` fell silent.
    void Ended(int voice);

    // The note `voice` plays, held or fading; nothing when it is free.
    std::optional<int> NoteOf(int voice) const;

private:
    struct Voice {
        int note = -1;  // -1: free
        bool held = false;
        std::uint64_t started = 0;
    };
    std::optional<int> VoiceOf(int note) const;
    int FreeOrOldest() const;

    std::array<Voice, VoiceCount> voices_{};
    std::uint64_t starts_ = 0;
};

}  // namespace player
