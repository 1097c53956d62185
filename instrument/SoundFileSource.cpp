#include "instrument/SoundFileSource.h"

#include "audio/SoundFileHandle.h"
#include "instrument/FileKind.h"

#include <sndfile.h>

#include <memory>

namespace instrument {

namespace {

// Larger files are refused rather than read into memory (about 12 minutes of 44.1 kHz stereo).
constexpr sf_count_t MaxValues = sf_count_t{1} << 26;

int BitsOf(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return 8;
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_DPCM_16:
    case SF_FORMAT_DWVW_16: return 16;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_DWVW_24: return 24;
    default: return 32;  // 32-bit, float, and the lossy codecs, which decode deeper than 16 bits
    }
}

}  // namespace

SampleAudio SoundFileSource::Read() const
{
    SampleAudio result;
    // Opened without waiting and looked at first: a sample swapped for a FIFO
    // after the instrument was read would block the import for ever.
    const msp::ReadOnlyFile opened(path_);
    if (!opened.IsOpen()) {
        result.error = WhyNotOpen(opened, path_);
        return result;
    }
    SF_INFO info{};
    const audio::SoundFileHandle file(sf_open_fd(opened.Descriptor(), SFM_READ, &info, SF_FALSE));
    if (!file) {
        result.error = sf_strerror(nullptr);
        return result;
    }
    if (info.channels < 1 || info.channels > 2) {
        result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it has %1 channels; only mono and stereo can be imported"),
                                 {std::to_string(info.channels)});
        return result;
    }
    if (info.frames * info.channels > MaxValues || info.samplerate < 1) {
        result.error = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is too long or has no sample rate"));
        return result;
    }
    sf_command(file.get(), SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    result.pcm.channels = info.channels;
    result.pcm.rate = info.samplerate;
    result.pcm.bits = BitsOf(info.format);
    result.pcm.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file.get(), result.pcm.samples.data(), info.frames);
    result.pcm.samples.resize(static_cast<std::size_t>(read * info.channels));
    SF_INSTRUMENT instrument{};
    if (sf_command(file.get(), SFC_GET_INSTRUMENT, &instrument, sizeof instrument) == SF_TRUE && instrument.loop_count > 0 &&
        instrument.loops[0].end > instrument.loops[0].start)
        result.loop = audio::LoopFrames{instrument.loops[0].start, instrument.loops[0].end};
    return result;
}

}  // namespace instrument
