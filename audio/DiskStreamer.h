#pragma once

#include "audio/Stream.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace audio {

// A thread that reads sound files ahead for the voices playing them: each
// stream is topped up every few milliseconds while a voice holds it, and
// closed, on this thread, once no voice does. With no file left to read, the
// thread sleeps until the next stream. The audio thread only reads
// the streams' rings: it never touches a file, waits, or frees a stream.
class DiskStreamer {
public:
    // How far ahead each stream reads, in seconds of the file.
    static constexpr double AheadSeconds = 1.0;

    DiskStreamer();
    ~DiskStreamer();
    DiskStreamer(const DiskStreamer &) = delete;
    DiskStreamer &operator=(const DiskStreamer &) = delete;

    // Starts reading `path` from frame `from` on; `channels` and `rate` are
    // those of the head already decoded, which the file must still have.
    std::shared_ptr<Stream> Open(const std::string &path, std::size_t from, int channels, int rate);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Stream>> streams_;
    bool opened_ = false;  // a stream came since the last round: its first read is due at once
    bool quitting_ = false;
    std::thread thread_;
};

}  // namespace audio
