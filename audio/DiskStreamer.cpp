#include "audio/DiskStreamer.h"

#include <chrono>

namespace audio {

namespace {

// How often a stream is topped up: well within what a ring holds, even for a
// note played several octaves above its sample.
constexpr auto Period = std::chrono::milliseconds(5);

}  // namespace

DiskStreamer::DiskStreamer() : thread_([this] { Run(); }) {}

DiskStreamer::~DiskStreamer()
{
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_one();
    thread_.join();
    // Voices still playing a stream end where it stops instead of waiting for it.
    for (const auto &stream : streams_) stream->Abandon();
}

std::shared_ptr<Stream> DiskStreamer::Open(const std::string &path, std::size_t from, int channels, int rate)
{
    const auto ringFrames = static_cast<std::size_t>(AheadSeconds * rate);
    auto stream = std::make_shared<Stream>(path, from, channels, rate, ringFrames);
    {
        const std::lock_guard lock(mutex_);
        streams_.push_back(stream);
        opened_ = true;
    }
    wake_.notify_one();
    return stream;
}

void DiskStreamer::Run()
{
    std::vector<std::shared_ptr<Stream>> serving;
    std::unique_lock lock(mutex_);
    while (!quitting_) {
        // A stream only this thread holds has no voice left: it goes, here.
        std::erase_if(streams_, [](const std::shared_ptr<Stream> &stream) { return stream.use_count() == 1; });
        serving = streams_;
        opened_ = false;
        lock.unlock();
        bool reading = false;
        for (const auto &stream : serving) reading = stream->Fill() || reading;
        serving.clear();
        lock.lock();
        // With every file read to its end, nothing wakes this thread but a new stream.
        if (reading)
            wake_.wait_for(lock, Period, [this] { return quitting_ || opened_; });
        else
            wake_.wait(lock, [this] { return quitting_ || opened_; });
    }
}

}  // namespace audio
