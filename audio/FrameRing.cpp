/*
 * Two running totals, one advanced by the writer and one by the reader, place each copy in a fixed
 * array by their remainder. Each side stores its own total with release after copying and loads
 * the other's with acquire, so values are visible before their count, and room is reused only once
 * read. Totals count values but move by whole frames.
 */
#include "audio/FrameRing.h"

#include <algorithm>

namespace audio {

FrameRing::FrameRing(std::size_t frames, int channels)
    : capacity_(std::max<std::size_t>(frames, 1) * static_cast<std::size_t>(channels)),
      channels_(static_cast<std::size_t>(channels)),
      values_(std::make_unique<float[]>(capacity_))
{
}

std::size_t FrameRing::Writable() const
{
    return (capacity_ - (written_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire))) / channels_;
}

std::size_t FrameRing::Write(const float *in, std::size_t frames)
{
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t count = std::min(frames, Writable()) * channels_;
    const std::size_t at = written % capacity_;
    // With capacity 8, two channels, written 14 and read 10, two frames fit: two values go to the
    // end, two to the start.
    const std::size_t first = std::min(count, capacity_ - at);
    std::copy_n(in, first, values_.get() + at);
    std::copy_n(in + first, count - first, values_.get());
    written_.store(written + count, std::memory_order_release);
    return count / channels_;
}

std::size_t FrameRing::Read(float *out, std::size_t frames)
{
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t held = written_.load(std::memory_order_acquire) - read;
    const std::size_t count = std::min(frames * channels_, held);
    const std::size_t at = read % capacity_;
    const std::size_t first = std::min(count, capacity_ - at);
    std::copy_n(values_.get() + at, first, out);
    std::copy_n(values_.get(), count - first, out + first);
    read_.store(read + count, std::memory_order_release);
    return count / channels_;
}

}  // namespace audio
