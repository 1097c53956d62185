#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace audio {

// A ring of float values between one writing thread and one reading thread,
// without a lock or an allocation once made: the reading side can be the
// audio thread. Values go in and out in whole frames of `channels`.
class FrameRing {
public:
    FrameRing(std::size_t frames, int channels);

    // Writer: copies up to `frames` frames from `in`; returns how many fitted.
    std::size_t Write(const float *in, std::size_t frames);
    std::size_t Writable() const;
    // Reader: copies up to `frames` frames into `out`; returns how many there were.
    std::size_t Read(float *out, std::size_t frames);

private:
    const std::size_t capacity_;  // in values
    const std::size_t channels_;
    std::unique_ptr<float[]> values_;
    // Values written and read since the start; their difference is what is held.
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace audio
