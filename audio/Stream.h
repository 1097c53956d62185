#pragma once

#include "audio/FrameRing.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class SoundReader;

// The rest of a sound file from one frame on, read ahead on a DiskStreamer's
// thread into a ring that one voice plays from.
class Stream {
public:
    // `channels` and `rate` are those of the file's head the voice plays first.
    Stream(std::string path, std::size_t from, int channels, int rate, std::size_t ringFrames);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The voice's side, on the audio thread: up to `frames` frames, fewer when
    // the reader is behind. `ended` turns true once the file has been read whole.
    std::size_t Read(float *out, std::size_t frames, bool &ended);

    // The reader's side: reads ahead until the ring is full. False once there
    // is nothing more to read (the end of the file, or a file that changed or
    // failed, which then ends early).
    bool Fill();
    // Ends the stream where its reading stopped: for a reader that goes
    // away, or a voice done with it (an atomic store, safe on the audio thread).
    void Abandon() { finished_.store(true, std::memory_order_release); }

private:
    bool Open();

    const std::string path_;
    const std::size_t from_;
    const int channels_;
    const int rate_;
    FrameRing ring_;
    std::unique_ptr<SoundReader> reader_;  // the reader thread's only
    std::vector<float> block_;
    std::atomic<bool> finished_{false};
};

}  // namespace audio
