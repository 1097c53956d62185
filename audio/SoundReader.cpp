#include "audio/SoundReader.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace audio {

namespace {

// Frames read at a time from a file of more than two channels.
constexpr std::size_t WideBlockFrames = 4096;

// A float file may go past full scale, and the master stage holds what does;
// but values far beyond it are damage, not sound, and summed or filtered they
// overflow to infinity. 32 is 30 dB over full scale.
constexpr float Loudest = 32.0f;

void Clean(float *values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        values[i] = std::isfinite(values[i]) ? std::clamp(values[i], -Loudest, Loudest) : 0.0f;
}

}  // namespace

SoundReader::SoundReader(const std::string &path) : file_(path)
{
    if (!file_.IsOpen()) return;
    SF_INFO info{};
    SNDFILE *sound = sf_open_fd(file_.Descriptor(), SFM_READ, &info, SF_FALSE);
    if (!sound) return;
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 1) {
        sf_close(sound);
        return;
    }
    sound_ = sound;
    rate_ = info.samplerate;
    channels_ = info.channels;
    kept_ = std::min(channels_, 2);
    frames_ = static_cast<std::size_t>(info.frames);
    loop_ = ReadLoop(sound);
    if (channels_ > 2) wide_.resize(WideBlockFrames * static_cast<std::size_t>(channels_));
}

SoundReader::~SoundReader()
{
    if (sound_) sf_close(sound_);
}

bool SoundReader::Seek(std::size_t frame)
{
    return sound_ && sf_seek(sound_, static_cast<sf_count_t>(frame), SEEK_SET) == static_cast<sf_count_t>(frame);
}

std::size_t SoundReader::Read(float *out, std::size_t frames)
{
    if (!sound_) return 0;
    if (channels_ <= 2) {
        const sf_count_t got = sf_readf_float(sound_, out, static_cast<sf_count_t>(frames));
        if (got <= 0) return 0;
        Clean(out, static_cast<std::size_t>(got) * static_cast<std::size_t>(channels_));
        return static_cast<std::size_t>(got);
    }
    std::size_t done = 0;
    while (done < frames) {
        const auto want = static_cast<sf_count_t>(std::min(WideBlockFrames, frames - done));
        const sf_count_t got = sf_readf_float(sound_, wide_.data(), want);
        if (got <= 0) break;
        for (sf_count_t frame = 0; frame < got; ++frame)
            std::copy_n(wide_.begin() + frame * channels_, 2, out + 2 * (done + static_cast<std::size_t>(frame)));
        done += static_cast<std::size_t>(got);
        if (got < want) break;
    }
    Clean(out, 2 * done);
    return done;
}

}  // namespace audio
