/*
 * Turns a file libsndfile can open into a 16-bit WAV at the instrument's rate. ConvertWav opens
 * and vets the source, WriteConverted carries over the smpl data and lets a Conversion move blocks
 * through the resampler, when one is needed, and the quantizer into a temporary file; CheckWritten
 * then reads that file back. The frame count and digest gathered as blocks are written are what
 * the read-back is held against. Errors travel as texts, an empty one meaning success, and the
 * rename comes last, so a failure leaves `to` as it was.
 */
#include "kit/WavConversion.h"

#include "audio/Pcm16Quantizer.h"
#include "audio/SoundFileHandle.h"
#include "kit/FileCopy.h"
#include "kit/WavFacts.h"
#include "msp/PathParts.h"
#include "msp/ReadOnlyFile.h"
#include "msp/SystemError.h"

#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kit {

namespace {

constexpr sf_count_t BlockFrames = 8192;
constexpr int MostChannels = 64;  // a damaged header may claim any count

using Sndfile = audio::SoundFileHandle;

struct SoxrDeleter {
    void operator()(soxr *resampler) const { soxr_delete(resampler); }
};
using Resampler = std::unique_ptr<soxr, SoxrDeleter>;

// Encodings whose every value a 16-bit sample holds exactly: no dither needed unless resampled.
bool FitsSixteenBits(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return true;
    default: return false;
    }
}

// The smpl chunk's values at the new rate: loop points scaled, within the new
// length. libsndfile gives a loop's end one past its last sample, so that the
// loop's length scales with the rate.
SF_INSTRUMENT Rescaled(SF_INSTRUMENT instrument, double ratio, sf_count_t frames)
{
    // At 48000 Hz the ratio is 0.91875, so point 1000 becomes 918.75 and rounds to 919. The clamp
    // comes before the cast because a stored point may lie far beyond the audio.
    const auto scale = [&](unsigned int point) {
        return static_cast<unsigned int>(std::clamp<double>(std::round(point * ratio), 0, double(frames)));
    };
    // SF_INSTRUMENT has room for 16 loops, so a larger count must not be followed past the array.
    for (int i = 0; i < std::min(instrument.loop_count, 16); ++i) {
        instrument.loops[i].start = scale(instrument.loops[i].start);
        instrument.loops[i].end = scale(instrument.loops[i].end);
    }
    return instrument;
}

// The sound handle is declared after the file whose descriptor it reads, so it is destroyed first.
struct Source {
    msp::ReadOnlyFile file;
    SF_INFO info{};
    Sndfile sound;
    explicit Source(const std::string &path) : file(path) {}
};

// A fingerprint of 16-bit samples in their order (FNV-1a), so that the copy
// read back can be matched with what was written without holding either.
class SampleDigest {
public:
    void Add(const std::int16_t *samples, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            // Going through uint16_t keeps a negative sample from being sign-extended: -2 becomes
            // 0xFFFE and is hashed as 0xFE, then 0xFF, whatever the byte order of the machine.
            const unsigned value = static_cast<std::uint16_t>(samples[i]);
            for (const unsigned byte : {value & 0xFFu, value >> 8u}) value_ = (value_ ^ byte) * 0x100000001B3ull;
        }
    }
    bool operator==(const SampleDigest &) const = default;

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

// One pass from the source's current read position to its end. It only borrows the source and the
// target, which must both outlive it; Run is meant for a freshly opened source.
class Conversion {
public:
    Conversion(Source &source, SNDFILE *target) : source_(source), target_(target) {}

    std::string Run()
    {
        const int rate = source_.info.samplerate;
        const auto channels = static_cast<unsigned>(source_.info.channels);
        // A 16-bit file at 44100 Hz passes false here; a 24-bit one at that rate, or an 8-bit one
        // at 48000 Hz, passes true.
        audio::Pcm16Quantizer quantizer(rate != InstrumentRate || !FitsSixteenBits(source_.info.format));
        Resampler resampler;
        if (rate != InstrumentRate) {
            soxr_error_t error = nullptr;
            const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
            // Given no I/O specification, soxr takes and returns interleaved floats, the layout
            // libsndfile reads into `in`.
            resampler.reset(soxr_create(rate, InstrumentRate, channels, &error, nullptr, &quality, nullptr));
            if (!resampler) return std::string("the resampler refused: ") + soxr_strerror(error);
        }
        // MostChannels bounds this block: 8192 frames of 64 channels are 524288 floats, 2 MiB.
        std::vector<float> in(static_cast<std::size_t>(BlockFrames) * channels);
        std::vector<float> resampled;
        std::vector<std::int16_t> out;
        for (;;) {
            const sf_count_t got = sf_readf_float(source_.sound.get(), in.data(), BlockFrames);
            if (got < 0) return "reading the original failed";
            if (!resampler) {
                // Without a resampler nothing is held back, so the end of the input is the end of
                // the work. With one, the turn that reads 0 frames must still go on to drain it.
                if (got == 0) break;
                out.resize(static_cast<std::size_t>(got) * channels);
                quantizer.Run(in.data(), out.size(), out.data());
                if (!Write(out, static_cast<sf_count_t>(got))) return "writing the converted copy failed";
                continue;
            }
            // Only the samples just read are touched; at the end of the input `got` is 0 and the
            // range is empty.
            std::transform(in.begin(), in.begin() + got * channels, in.begin(), audio::WithinFullScale);
            // A null input tells the resampler the input has ended: it gives out what it holds.
            const std::string error = Resample(resampler.get(), got == 0 ? nullptr : in.data(),
                                               static_cast<std::size_t>(got), resampled, quantizer, out);
            if (!error.empty()) return error;
            if (got == 0) break;
        }
        return {};
    }

    sf_count_t Written() const { return written_; }
    const SampleDigest &Digest() const { return digest_; }

private:
    // Feeds one block, or drains the resampler when `in` is null and `frames` is 0. A turn may
    // take only part of the block, so it repeats until all is consumed. At 8000 Hz, 8192 frames
    // make about 45158, while there is room for 17408 a turn; output still held when the block is
    // used up comes with the next call.
    std::string Resample(soxr *resampler, const float *in, std::size_t frames, std::vector<float> &resampled,
                         audio::Pcm16Quantizer &quantizer, std::vector<std::int16_t> &out)
    {
        const auto channels = static_cast<std::size_t>(source_.info.channels);
        const std::size_t room = frames * 2 + 1024;  // what does not fit comes out on the next turn
        resampled.resize(room * channels);
        std::size_t used = 0;
        do {
            std::size_t consumed = 0, produced = 0;
            // `used` counts frames but the pointer moves by samples, hence the factor; a null
            // input has to stay null to mean the end.
            const soxr_error_t error = soxr_process(resampler, in ? in + used * channels : nullptr, frames - used,
                                                    &consumed, resampled.data(), room, &produced);
            if (error) return std::string("resampling failed: ") + soxr_strerror(error);
            used += consumed;
            out.resize(produced * channels);
            quantizer.Run(resampled.data(), out.size(), out.data());
            if (!Write(out, static_cast<sf_count_t>(produced))) return "writing the converted copy failed";
            // The only successful way out while draining, since the loop condition stays true for
            // a null input: a turn that yields nothing means the resampler is empty.
            if (!in && produced == 0) return {};
        } while (!in || used < frames);
        return {};
    }

    // `samples` must hold exactly `frames` times the channel count: the file gets `frames`, while
    // the digest takes the whole vector.
    bool Write(const std::vector<std::int16_t> &samples, sf_count_t frames)
    {
        // The resampler may take input without giving any output yet, which is no failure.
        if (frames == 0) return true;
        if (sf_writef_short(target_, samples.data(), frames) != frames) return false;
        written_ += frames;
        digest_.Add(samples.data(), samples.size());
        return true;
    }

    Source &source_;
    SNDFILE *target_;
    sf_count_t written_ = 0;
    SampleDigest digest_;
};

// What was written, to be matched with the copy read back.
struct Written {
    sf_count_t frames = 0;
    SampleDigest digest;
};

// The copy as libsndfile reads it back: the format asked for, every frame,
// and the samples that were written, not ones the device changed on the way.
std::string CheckWritten(const std::string &path, int channels, const Written &written)
{
    // Opened anew by name after ConvertWav has synced it: the advice below can drop only pages
    // already on the device, and dropping them lets the read come from there instead of memory.
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) return "reading the converted copy back: " + file.Error();
    ::posix_fadvise(file.Descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    // libsndfile wants the format field zero when opening for reading.
    SF_INFO info{};
    const Sndfile sound(sf_open_fd(file.Descriptor(), SFM_READ, &info, SF_FALSE));
    if (!sound) return std::string("reading the converted copy back: ") + sf_strerror(nullptr);
    // The channel check also guards the reads below, whose block is sized from `channels` and not
    // from the header.
    if (info.format != (SF_FORMAT_WAV | SF_FORMAT_PCM_16) || info.samplerate != InstrumentRate ||
        info.channels != channels || info.frames != written.frames)
        return "the converted copy does not read back as written";
    std::vector<std::int16_t> block(static_cast<std::size_t>(BlockFrames) * static_cast<std::size_t>(channels));
    SampleDigest read;
    // A read error ends this loop as the end of the file does; the digest then lacks samples and
    // the comparison below reports it.
    for (sf_count_t got; (got = sf_readf_short(sound.get(), block.data(), BlockFrames)) > 0;)
        read.Add(block.data(), static_cast<std::size_t>(got) * static_cast<std::size_t>(channels));
    if (read != written.digest) return "the converted copy's samples read back different from those written";
    return {};
}

// Fills `written` even when the conversion fails, so it counts only with an empty result. The
// sound handle ends with this function, before the caller syncs the file, and SF_FALSE leaves `fd`
// open for the caller.
std::string WriteConverted(Source &source, int fd, Written &written)
{
    SF_INFO format{};
    format.samplerate = InstrumentRate;
    format.channels = source.info.channels;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const Sndfile target(sf_open_fd(fd, SFM_WRITE, &format, SF_FALSE));
    if (!target) return std::string("writing the converted copy: ") + sf_strerror(nullptr);
    // Set before the first sample is written, because libsndfile puts the smpl chunk in the header
    // ahead of the audio. The new length is therefore computed, not counted: 96000 frames at 48000
    // Hz give 88200.
    SF_INSTRUMENT instrument{};
    if (sf_command(source.sound.get(), SFC_GET_INSTRUMENT, &instrument, sizeof instrument) == SF_TRUE) {
        const double ratio = double(InstrumentRate) / source.info.samplerate;
        const auto frames = static_cast<sf_count_t>(std::llround(double(source.info.frames) * ratio));
        SF_INSTRUMENT scaled = Rescaled(instrument, ratio, frames);
        sf_command(target.get(), SFC_SET_INSTRUMENT, &scaled, sizeof scaled);
    }
    Conversion conversion(source, target.get());
    const std::string error = conversion.Run();
    written = {conversion.Written(), conversion.Digest()};
    return error;
}

}  // namespace

bool InInstrumentFormat(const std::string &path)
{
    // Asks for header facts only, so no audio is scanned; the channel count plays no part in the
    // answer.
    const WavFacts facts = ReadWavFacts(path);
    return facts.readable && facts.pcm16Wav && facts.rate == InstrumentRate;
}

std::string ConvertWav(const std::string &from, const std::string &to)
{
    Source source(from);
    if (!source.file.IsOpen()) return "reading " + from + ": " + source.file.Error();
    // Taken from the open descriptor before any audio is read, so that the comparison at the end
    // spans the whole conversion and concerns the file actually read.
    struct stat opened {};
    if (::fstat(source.file.Descriptor(), &opened) != 0) return msp::SystemError("reading " + from);
    source.sound.reset(sf_open_fd(source.file.Descriptor(), SFM_READ, &source.info, SF_FALSE));
    if (!source.sound) return from + " cannot be read as audio: " + sf_strerror(nullptr);
    // The channel count sizes the buffers and the rate is a divisor in WriteConverted, so neither
    // may be zero or less.
    if (source.info.channels <= 0 || source.info.channels > MostChannels || source.info.samplerate <= 0)
        return from + ": its header gives " + std::to_string(source.info.channels) + " channel(s) at " +
               std::to_string(source.info.samplerate) + " Hz";

    // In the folder of `to`, since rename cannot cross file systems. mkostemp replaces the X's in
    // this very string, so later uses see the real name, and it creates the file with mode 0600,
    // which is then widened.
    std::string temporary = msp::SplitPath(to).folder + ".quorvel-convert-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return msp::SystemError("creating a file in " + msp::SplitPath(temporary).folder);
    ::fchmod(fd, 0644);
    Written written;
    std::string error = WriteConverted(source, fd, written);
    // Synced before the rename, so that the name does not come to stand for data that never
    // reached the device.
    if (error.empty() && ::fsync(fd) != 0) error = msp::SystemError("writing the converted copy");
    // Closed after a failure too, but an earlier error is kept, as it is the cause worth
    // reporting.
    if (::close(fd) != 0 && error.empty()) error = msp::SystemError("writing the converted copy");
    if (error.empty()) error = CheckWritten(temporary, source.info.channels, written);
    if (error.empty()) error = UnchangedSince(from, IdentityOf(opened));
    if (error.empty() && std::rename(temporary.c_str(), to.c_str()) != 0) error = msp::SystemError("naming the copy " + to);
    // After a successful rename the error is empty and the temporary name is gone; every failure
    // since its creation ends here.
    if (!error.empty()) ::unlink(temporary.c_str());
    return error;
}

}  // namespace kit
