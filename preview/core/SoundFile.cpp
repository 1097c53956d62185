/*
 * Decodes sound through libsndfile, which gets its bytes from callbacks over an already open
 * descriptor. Each callback receives the SoundSource as its `void *` and works from the position
 * kept there, since the reads are positioned and leave the descriptor's own offset alone.
 * FirstChannel seeks and then hands over to ReadOn, which carries on from the decoder's current
 * frame, so both share one position in the sound.
 */
#include "preview/core/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace preview {

struct SoundSource {
    const msp::ReadOnlyFile &File;
    sf_count_t Position = 0;
};

namespace {

SoundSource &SourceOf(void *data) { return *static_cast<SoundSource *>(data); }

sf_count_t Length(void *data) { return SourceOf(data).File.Length(); }

sf_count_t Seek(sf_count_t offset, int whence, void *data)
{
    SoundSource &source = SourceOf(data);
    const sf_count_t from = whence == SEEK_CUR ? source.Position : whence == SEEK_END ? source.File.Length() : 0;
    // The sum is tested before it is formed, because signed overflow is undefined. A refused seek
    // leaves Position as it was.
    if (offset > 0 ? from > INT64_MAX - offset : from < INT64_MIN - offset) return -1;
    if (from + offset < 0) return -1;
    source.Position = from + offset;
    return source.Position;
}

sf_count_t Read(void *into, sf_count_t count, void *data)
{
    SoundSource &source = SourceOf(data);
    sf_count_t done = 0;
    // A short count tells libsndfile that the data ended or failed, so partial reads are continued
    // here first.
    while (done < count) {
        const ssize_t got = ::pread(source.File.Descriptor(), static_cast<char *>(into) + done,
                                    static_cast<std::size_t>(count - done), static_cast<off_t>(source.Position));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
        source.Position += got;
    }
    return done;
}

// The sound is opened with SFM_READ only; this fills the table's write slot and stores nothing.
sf_count_t Write(const void *, sf_count_t, void *) { return 0; }

sf_count_t Tell(void *data) { return SourceOf(data).Position; }

SF_VIRTUAL_IO VirtualIo{Length, Seek, Read, Write, Tell};

SNDFILE *Sound(void *sound) { return static_cast<SNDFILE *>(sound); }

}  // namespace

SoundFile::SoundFile(const msp::ReadOnlyFile &file) : source_(new SoundSource{file})
{
    if (!file.IsOpen()) return;
    SF_INFO info{};
    sound_ = sf_open_virtual(&VirtualIo, SFM_READ, &info, source_.get());
    if (!sound_) return;
    if (info.channels < 1 || info.frames < 0) {
        sf_close(Sound(sound_));
        sound_ = nullptr;
        return;
    }
    frames_ = info.frames;
    channels_ = info.channels;
}

SoundFile::~SoundFile()
{
    // The body runs before the members are destroyed, so source_ is still there for the callbacks
    // while libsndfile closes.
    if (sound_) sf_close(Sound(sound_));
}

std::vector<double> SoundFile::FirstChannel(std::int64_t frame, std::int64_t count)
{
    if (!sound_ || frame < 0 || frame >= frames_) return {};
    if (sf_seek(Sound(sound_), frame, SEEK_SET) != frame) return {};
    return ReadOn(std::min(count, frames_ - frame));
}

std::vector<double> SoundFile::ReadOn(std::int64_t count)
{
    std::vector<double> first;
    if (!sound_ || count <= 0) return first;
    constexpr sf_count_t FramesAtOnce = 4096;
    std::vector<double> frames(static_cast<std::size_t>(std::min<std::int64_t>(FramesAtOnce, count) * channels_));
    // Bounded by the sound's length, so a huge `count` does not reserve memory for frames that do
    // not exist.
    first.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, frames_)));
    while (static_cast<std::int64_t>(first.size()) < count) {
        const sf_count_t wanted = std::min<sf_count_t>(FramesAtOnce, count - static_cast<std::int64_t>(first.size()));
        const sf_count_t got = sf_readf_double(Sound(sound_), frames.data(), wanted);
        // Frames are interleaved: in stereo, the first channel sits at indices 0, 2, 4 and so on.
        for (sf_count_t i = 0; i < got; ++i) first.push_back(frames[static_cast<std::size_t>(i * channels_)]);
        if (got < wanted) break;
    }
    return first;
}

}  // namespace preview
