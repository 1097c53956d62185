#include "kit/WavFacts.h"

#include "msp/ReadOnlyFile.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

namespace kit {

namespace {

struct SndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, SndfileCloser>;

std::string FormatName(int format)
{
    SF_FORMAT_INFO info{};
    info.format = format;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name) return "an unknown format";
    return info.name;
}

std::optional<int> UnityNote(SNDFILE *file)
{
    SF_INSTRUMENT instrument{};
    if (sf_command(file, SFC_GET_INSTRUMENT, &instrument, sizeof instrument) != SF_TRUE) return std::nullopt;
    const int note = static_cast<unsigned char>(instrument.basenote);
    if (note > 127) return std::nullopt;
    return note;
}

// A damaged header may claim any rate and channel count; no real sample needs more.
constexpr sf_count_t MostFrames = 384000;
constexpr int MostChannels = 64;

std::vector<float> FirstSecond(SNDFILE *file, const SF_INFO &info)
{
    if (info.channels <= 0 || info.channels > MostChannels) return {};
    const sf_count_t frames = std::min<sf_count_t>({info.frames, info.samplerate, MostFrames});
    std::vector<float> interleaved(static_cast<std::size_t>(frames * info.channels));
    const sf_count_t got = sf_readf_float(file, interleaved.data(), frames);
    std::vector<float> mono(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += interleaved[i * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)];
        mono[i] = sum / static_cast<float>(info.channels);
    }
    return mono;
}

}  // namespace

WavFacts ReadWavFacts(const std::string &path, bool withFirstSecond)
{
    WavFacts facts;
    const msp::ReadOnlyFile source(path);
    if (!source.IsOpen()) {
        facts.error = source.Error();
        return facts;
    }
    SF_INFO info{};
    const Sndfile file(sf_open_fd(source.Descriptor(), SFM_READ, &info, SF_FALSE));
    if (!file) {
        facts.error = sf_strerror(nullptr);
        return facts;
    }
    facts.readable = true;
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    facts.pcm16Wav = (container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX) && encoding == SF_FORMAT_PCM_16;
    facts.encoding = FormatName(encoding);
    facts.container = FormatName(container);
    facts.rate = info.samplerate;
    facts.unityNote = UnityNote(file.get());
    if (withFirstSecond) facts.firstSecond = FirstSecond(file.get(), info);
    return facts;
}

}  // namespace kit
