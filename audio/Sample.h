#pragma once

#include "audio/SampleLoop.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace audio {

// A decoded sound: frames of one or two channels (interleaved when two) as
// floats in [-1, 1], at the rate it was recorded. Shared and never changed
// once decoded, so that any number of voices can play it at once. It may be
// the head of a longer file only, whose rest is streamed from the file.
struct Sample {
    int Rate = 0;
    int Channels = 0;
    std::vector<float> Frames;
    // The frames of the whole file; more than FrameCount() when only its head is here.
    std::size_t FileFrames = 0;
    // The file's loop, when it lies within these frames.
    std::optional<SampleLoop> Loop;

    std::size_t FrameCount() const { return Channels > 0 ? Frames.size() / static_cast<std::size_t>(Channels) : 0; }
    bool Whole() const { return FileFrames <= FrameCount(); }
};

}  // namespace audio
