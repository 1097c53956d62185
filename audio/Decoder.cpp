#include "audio/Decoder.h"

#include "msp/ReadOnlyFile.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace audio {

namespace {

// Values read at a time, whatever the number of channels.
constexpr sf_count_t ChunkValues = 65536;

struct SndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// Appends the first `kept` channels of `frames` interleaved frames; a value
// that is not a number (a damaged float file) becomes silence.
void KeepChannels(const std::vector<float> &chunk, sf_count_t frames, int channels, int kept, std::vector<float> &out)
{
    for (sf_count_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < kept; ++channel) {
            const float value = chunk[static_cast<std::size_t>(frame * channels + channel)];
            out.push_back(std::isfinite(value) ? value : 0.0f);
        }
}

}  // namespace

std::shared_ptr<const Sample> DecodeFile(const std::string &path, const std::function<bool()> &cancelled)
{
    // Opened by us, not by libsndfile: a FIFO or device would block its open.
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) return nullptr;
    SF_INFO info{};
    const SndfileHandle sound(sf_open_fd(file.Descriptor(), SFM_READ, &info, SF_FALSE));
    if (!sound || info.channels < 1 || info.samplerate < 1 || info.frames < 1) return nullptr;

    auto sample = std::make_shared<Sample>();
    sample->Rate = info.samplerate;
    sample->Channels = std::min(info.channels, 2);
    const auto limit = static_cast<sf_count_t>(MaxDecodedValues / static_cast<std::size_t>(sample->Channels));
    const sf_count_t wanted = std::min(info.frames, limit);
    sample->Frames.reserve(static_cast<std::size_t>(wanted * sample->Channels));
    const sf_count_t chunkFrames = std::max<sf_count_t>(1, std::min(wanted, ChunkValues / info.channels));
    std::vector<float> chunk(static_cast<std::size_t>(chunkFrames * info.channels));
    for (sf_count_t done = 0; done < wanted;) {
        if (cancelled && cancelled()) return nullptr;
        const sf_count_t got = sf_readf_float(sound.get(), chunk.data(), std::min(chunkFrames, wanted - done));
        if (got <= 0) break;
        KeepChannels(chunk, got, info.channels, sample->Channels, sample->Frames);
        done += got;
    }
    if (sample->Frames.empty()) return nullptr;
    return sample;
}

}  // namespace audio
