#pragma once

#include <cstddef>
#include <optional>

struct sf_private_tag;

namespace audio {

// The first loop of a WAV file's `smpl` chunk: frames [Start, End) repeat
// while a note is held.
struct SampleLoop {
    enum class Kind { Forward, Alternating, Backward, Unknown };
    std::size_t Start = 0;
    std::size_t End = 0;  // one past the loop's last frame
    Kind Direction = Kind::Forward;

    // Whether it can be played in a sound of `frames` frames: not empty, not
    // past the end. Every kind is played forward.
    bool PlayableIn(std::size_t frames) const { return Start < End && End <= frames; }
    bool operator==(const SampleLoop &) const = default;
};

// The first loop libsndfile reads from the open `file`'s `smpl` chunk; nothing when it has none.
std::optional<SampleLoop> ReadLoop(sf_private_tag *file);

}  // namespace audio
