#include "audio/Stream.h"

#include "audio/SoundReader.h"

#include <algorithm>

namespace audio {

namespace {

// Frames read from the file at a time.
constexpr std::size_t BlockFrames = 16384;

}  // namespace

Stream::Stream(std::string path, std::size_t from, int channels, int rate, std::size_t ringFrames)
    : path_(std::move(path)), from_(from), channels_(channels), rate_(rate), ring_(ringFrames, channels)
{
}

Stream::~Stream() = default;

std::size_t Stream::Read(float *out, std::size_t frames, bool &ended)
{
    std::size_t got = ring_.Read(out, frames);
    ended = false;
    if (got < frames && finished_.load(std::memory_order_acquire)) {
        // What the reader wrote before it finished may have come after the first look.
        got += ring_.Read(out + got * static_cast<std::size_t>(channels_), frames - got);
        ended = got < frames;
    }
    return got;
}

bool Stream::Open()
{
    reader_ = std::make_unique<SoundReader>(path_);
    // The file must still be the one whose head is playing.
    return reader_->IsOpen() && reader_->Channels() == channels_ && reader_->Rate() == rate_ && reader_->Seek(from_);
}

bool Stream::Fill()
{
    if (finished_.load(std::memory_order_relaxed)) return false;
    if (!reader_ && !Open()) {
        finished_.store(true, std::memory_order_release);
        return false;
    }
    for (std::size_t room = ring_.Writable(); room > 0; room = ring_.Writable()) {
        const std::size_t want = std::min(room, BlockFrames);
        block_.resize(want * static_cast<std::size_t>(channels_));
        const std::size_t got = reader_->Read(block_.data(), want);
        ring_.Write(block_.data(), got);
        if (got < want) {
            reader_.reset();
            finished_.store(true, std::memory_order_release);
            return false;
        }
    }
    return true;
}

}  // namespace audio
