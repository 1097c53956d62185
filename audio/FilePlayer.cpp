/*
 * Play and Stop record an order under one mutex, and a worker thread decodes with that mutex free,
 * so that callers do not wait for a file. Each order raises request_; the worker keeps the number
 * it took and drops its result once the two differ. A result still current becomes a voice, whose
 * id the next order releases.
 */
#include "audio/FilePlayer.h"

#include "audio/Decoder.h"

namespace audio {

FilePlayer::FilePlayer(Mixer &mixer) : mixer_(mixer), worker_([this] { Work(); }) {}

FilePlayer::~FilePlayer()
{
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        ++request_;
    }
    wake_.notify_one();
    worker_.join();
}

void FilePlayer::Play(const std::string &path)
{
    {
        const std::lock_guard lock(mutex_);
        ++request_;
        pending_ = path;
        // Before a first start voice_ is 0, which matches no voice.
        mixer_.Release(voice_);
        voice_ = 0;
    }
    wake_.notify_one();
}

void FilePlayer::Stop()
{
    const std::lock_guard lock(mutex_);
    ++request_;
    pending_.reset();
    mixer_.Release(voice_);
    voice_ = 0;
}

void FilePlayer::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quitting_ || pending_; });
        if (quitting_) return;
        const std::string path = std::move(*pending_);
        pending_.reset();
        const std::uint64_t request = request_;
        lock.unlock();
        StartDecoded(path, request);
        lock.lock();
    }
}

void FilePlayer::StartDecoded(const std::string &path, std::uint64_t request)
{
    const auto superseded = [this, request] { return request_ != request; };
    auto sample = DecodeFile(path, superseded, HeadFrames);
    if (!sample) return;
    std::shared_ptr<Stream> tail;
    if (!sample->Whole()) tail = streamer_.Open(path, sample->FrameCount(), sample->Channels, sample->Rate);
    // Check and start share the mutex, so a Play or Stop cannot slip between them and leave the
    // old sound running.
    const std::lock_guard lock(mutex_);
    if (superseded()) return;
    voice_ = mixer_.Start(std::move(sample), {}, std::move(tail));
}

}  // namespace audio
