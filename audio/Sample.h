#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// A decoded sound: frames of one or two channels (interleaved when two) as
// floats in [-1, 1], at the rate it was recorded. Shared and never changed
// once decoded, so that any number of voices can play it at once.
struct Sample {
    int Rate = 0;
    int Channels = 0;
    std::vector<float> Frames;

    std::size_t FrameCount() const { return Channels > 0 ? Frames.size() / static_cast<std::size_t>(Channels) : 0; }
};

}  // namespace audio
