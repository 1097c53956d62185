#include "audio/WavWriter.h"

#include "audio/Pcm16Quantizer.h"

#include <soxr.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <string>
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
    // The same very-high-quality band-limited resampler as the export's conversion.
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
    std::vector<float> within(audio.samples.size());
    std::transform(audio.samples.begin(), audio.samples.end(), within.begin(), WithinFullScale);
    std::size_t made = 0;
    if (frames == 0 || soxr_oneshot(audio.rate, rate, static_cast<unsigned>(audio.channels), within.data(), frames,
                                    nullptr, out.samples.data(), out.Frames(), &made, nullptr, &quality, nullptr))
        out.samples.clear();
    else
        out.samples.resize(made * static_cast<std::size_t>(audio.channels));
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
    Pcm16Quantizer(audio.bits > 16).Run(audio.samples.data(), out.size(), out.data());
    return out;
}

namespace {

void Put16(std::string &out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The `smpl` chunk: no maker, the sample period in nanoseconds, the unity
// note and the cents above it as a fraction of 2^32, and one forward loop
// whose end is its last frame.
std::string SamplerChunk(const SamplerFacts &facts, int rate)
{
    std::string body;
    Put32(body, 0);
    Put32(body, 0);
    Put32(body, static_cast<std::uint32_t>(1e9 / rate + 0.5));
    Put32(body, static_cast<std::uint32_t>(std::clamp(facts.rootKey, 0, 127)));
    Put32(body, static_cast<std::uint32_t>(std::clamp(facts.fineCents, 0, 99) / 100.0 * 4294967296.0 + 0.5));
    Put32(body, 0);
    Put32(body, 0);
    Put32(body, facts.loop ? 1 : 0);
    Put32(body, 0);
    if (facts.loop) {
        Put32(body, 0);
        Put32(body, 0);
        Put32(body, static_cast<std::uint32_t>(facts.loop->start));
        Put32(body, static_cast<std::uint32_t>(facts.loop->end - 1));
        Put32(body, 0);
        Put32(body, 0);
    }
    std::string chunk = "smpl";
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    return chunk + body;
}

// The canonical 44-byte header for `dataSize` bytes of sound followed by
// `trailing` bytes (the `smpl` chunk): the layout the instrument's own files
// have and that the preview shows, the sampler facts as the bytes that
// follow the sample data.
std::string Header(const PcmBuffer &audio, std::uint32_t dataSize, std::size_t trailing)
{
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(36 + dataSize + trailing));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(audio.rate));
    Put32(out, static_cast<std::uint32_t>(audio.rate) * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataSize);
    return out;
}

// The values as the file stores them, little-endian.
void ToLittleEndian(std::vector<std::int16_t> &pcm)
{
    if constexpr (std::endian::native == std::endian::big)
        for (std::int16_t &value : pcm) {
            const auto bits = static_cast<std::uint16_t>(value);
            value = static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 8) | (bits << 8)));
        }
}

// Writes the pieces in turn, as many at once as the kernel takes.
std::string WriteAll(int fd, std::vector<iovec> pieces)
{
    for (std::size_t first = 0; first < pieces.size();) {
        const auto count = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
        const ssize_t written = ::writev(fd, &pieces[first], count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return std::strerror(errno);
        // Past the pieces written whole, into the one written in part.
        auto done = static_cast<std::size_t>(written);
        for (; first < pieces.size() && done >= pieces[first].iov_len; ++first) done -= pieces[first].iov_len;
        if (first < pieces.size()) {
            pieces[first].iov_base = static_cast<char *>(pieces[first].iov_base) + done;
            pieces[first].iov_len -= done;
        }
    }
    return {};
}

}  // namespace

std::string WriteWav16(const std::string &path, const PcmBuffer &audio, const std::optional<SamplerFacts> &facts)
{
    if (audio.channels < 1 || audio.rate < 1) return "the sound has no channels or no rate";
    if (audio.samples.size() * 2 > 0xFFFFFF00u) return "the sound is too long for a WAV file";
    std::vector<std::int16_t> pcm = ToPcm16(audio);
    ToLittleEndian(pcm);
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string sampler = facts ? SamplerChunk(*facts, audio.rate) : std::string();
    std::string header = Header(audio, dataSize, sampler.size());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    // The canonical header, the sound, then the `smpl` chunk, written from where each lies.
    std::string error = WriteAll(fd, {{header.data(), header.size()}, {pcm.data(), dataSize}, {sampler.data(), sampler.size()}});
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty()) ::unlink(path.c_str());
    return error;
}

}  // namespace audio
