#pragma once

#include "audio/SampleLoop.h"
#include "msp/ReadOnlyFile.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace audio {

// A sound file read in blocks of frames (WAV of any common kind: 8 to 32-bit
// integer, float, extensible, any rate, any chunks before the data). Files of
// more than two channels give their first two; a value that is not a number
// (a damaged float file) reads as silence. Not thread-safe.
class SoundReader {
public:
    // Opened by us, not by libsndfile: a FIFO or device would block its open.
    explicit SoundReader(const std::string &path);
    ~SoundReader();
    SoundReader(const SoundReader &) = delete;
    SoundReader &operator=(const SoundReader &) = delete;

    // Whether the file holds sound that can be decoded.
    bool IsOpen() const { return sound_ != nullptr; }
    int Rate() const { return rate_; }
    int Channels() const { return kept_; }
    // As the header says; a damaged file may end sooner.
    std::size_t Frames() const { return frames_; }
    // The first loop of its `smpl` chunk, as stored.
    const std::optional<SampleLoop> &Loop() const { return loop_; }

    // Moves to `frame` from the start; false when the file cannot.
    bool Seek(std::size_t frame);
    // Reads up to `frames` frames (interleaved when two channels) into `out`;
    // fewer at the end of the file or on a read error.
    std::size_t Read(float *out, std::size_t frames);

private:
    msp::ReadOnlyFile file_;
    sf_private_tag *sound_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;  // in the file
    int kept_ = 0;
    std::size_t frames_ = 0;
    std::optional<SampleLoop> loop_;
    std::vector<float> wide_;  // a block of all the file's channels, when it has more than two
};

}  // namespace audio
