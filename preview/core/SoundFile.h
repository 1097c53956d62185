#pragma once

#include "msp/ReadOnlyFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace preview {

struct SoundSource;

// A sound decoded by libsndfile from an open file, read through the file's
// own positioned reads (never reopened by its path), so that it decodes
// exactly the file that was checked to be an ordinary one.
class SoundFile {
public:
    // Opens the sound of `file`, which must outlive this object; IsOpen()
    // is false when libsndfile cannot decode it.
    explicit SoundFile(const msp::ReadOnlyFile &file);
    ~SoundFile();
    SoundFile(const SoundFile &) = delete;
    SoundFile &operator=(const SoundFile &) = delete;

    bool IsOpen() const { return sound_ != nullptr; }
    std::int64_t Frames() const { return frames_; }
    int Channels() const { return channels_; }

    // The first channel of the `count` frames from `frame` on, full scale
    // being +-1; fewer where the sound ends or cannot be read.
    std::vector<double> FirstChannel(std::int64_t frame, std::int64_t count);

    // The first channel of the next `count` frames, read on from where the
    // last read ended (the start, at first) without a seek: a compressed
    // sound is decoded once, front to back.
    std::vector<double> ReadOn(std::int64_t count);

private:
    std::unique_ptr<SoundSource> source_;  // what libsndfile reads through
    void *sound_ = nullptr;  // SNDFILE, kept out of this header
    std::int64_t frames_ = 0;
    int channels_ = 0;
};

}  // namespace preview
