#include "audio/WavWriter.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace audio {

PcmBuffer ConvertRate(const PcmBuffer &audio, int rate, std::optional<LoopFrames> *loop)
{
    PcmBuffer out;
    out.channels = audio.channels;
    out.rate = rate;
    out.bits = 32;
    const double ratio = static_cast<double>(rate) / audio.rate;
    const std::size_t frames = audio.Frames();
    out.samples.resize((static_cast<std::size_t>(std::ceil(frames * ratio)) + 1) * static_cast<std::size_t>(audio.channels));
    if (frames > 0) {
        SRC_DATA data{};
        data.data_in = audio.samples.data();
        data.input_frames = static_cast<long>(frames);
        data.data_out = out.samples.data();
        data.output_frames = static_cast<long>(out.Frames());
        data.src_ratio = ratio;
        if (src_simple(&data, SRC_SINC_BEST_QUALITY, audio.channels) == 0)
            out.samples.resize(static_cast<std::size_t>(data.output_frames_gen) * static_cast<std::size_t>(audio.channels));
        else
            out.samples.clear();
    } else {
        out.samples.clear();
    }
    if (loop && *loop) {
        const auto scale = [&](std::uint64_t frame) {
            return std::min<std::uint64_t>(static_cast<std::uint64_t>(std::llround(frame * ratio)), out.Frames());
        };
        **loop = LoopFrames{scale((*loop)->start), scale((*loop)->end)};
    }
    return out;
}

std::vector<std::int16_t> ToPcm16(const PcmBuffer &audio)
{
    std::vector<std::int16_t> out(audio.samples.size());
    const bool dither = audio.bits > 16;
    std::minstd_rand random(0x51D);
    std::uniform_real_distribution<double> step(-0.5, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double value = static_cast<double>(audio.samples[i]) * 32768.0;
        if (dither) value += step(random) + step(random);
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
    }
    return out;
}

namespace {

SF_INSTRUMENT InstrumentOf(const SamplerFacts &facts)
{
    SF_INSTRUMENT instrument{};
    instrument.gain = 1;
    instrument.basenote = static_cast<char>(facts.rootKey);
    instrument.detune = static_cast<char>(facts.fineCents);
    instrument.velocity_lo = 1;
    instrument.velocity_hi = 127;
    instrument.key_lo = 0;
    instrument.key_hi = 127;
    if (facts.loop) {
        instrument.loop_count = 1;
        instrument.loops[0].mode = SF_LOOP_FORWARD;
        // libsndfile stores one below the end it is given: the loop's last frame.
        instrument.loops[0].start = static_cast<unsigned int>(facts.loop->start);
        instrument.loops[0].end = static_cast<unsigned int>(facts.loop->end);
        instrument.loops[0].count = 0;
    }
    return instrument;
}

std::string Written(SNDFILE *file, const PcmBuffer &audio, const std::optional<SamplerFacts> &facts)
{
    if (facts) {
        SF_INSTRUMENT instrument = InstrumentOf(*facts);
        if (sf_command(file, SFC_SET_INSTRUMENT, &instrument, sizeof instrument) != SF_TRUE)
            return "the smpl chunk could not be set";
    }
    const std::vector<std::int16_t> pcm = ToPcm16(audio);
    const auto count = static_cast<sf_count_t>(pcm.size());
    if (sf_write_short(file, pcm.data(), count) != count) return sf_strerror(file);
    return {};
}

}  // namespace

std::string WriteWav16(const std::string &path, const PcmBuffer &audio, const std::optional<SamplerFacts> &facts)
{
    if (audio.channels < 1 || audio.rate < 1) return "the sound has no channels or no rate";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!file) {
        const std::string reason = sf_strerror(nullptr);
        ::close(fd);
        ::unlink(path.c_str());
        return reason;
    }
    std::string error = Written(file, audio, facts);
    if (sf_close(file) != 0 && error.empty()) error = "the file could not be closed";
    if (!error.empty()) ::unlink(path.c_str());
    return error;
}

}  // namespace audio
