/*
 * Gathers what a sound file's header says into a WavFacts and, when asked, scans its audio.
 * ReadWavFacts fills the format fields first, then the root key and loop from the smpl chunk, then
 * runs the sample scans. Both scans move the same read position, so the second needs a rewind
 * after the first. When the file cannot be opened or understood, only `error` is set and the other
 * fields keep their defaults.
 */
#include "kit/WavFacts.h"

#include "audio/SampleLoop.h"
#include "audio/SoundFileHandle.h"
#include "msp/ReadOnlyFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kit {

namespace {

using Sndfile = audio::SoundFileHandle;

std::string FormatName(int format)
{
    SF_FORMAT_INFO info{};
    info.format = format;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name) return "an unknown format";
    return info.name;
}

// The smpl chunk's dwMIDIUnityNote, read as stored (libsndfile's own
// instrument data keeps only its low byte, which makes 300 a G#1), and its
// dwMIDIPitchFraction, which a sample tuned between two notes needs.
void ReadRootKey(SNDFILE *file, WavFacts &facts)
{
    SF_CHUNK_INFO wanted{};
    std::strcpy(wanted.id, "smpl");
    wanted.id_size = 4;
    SF_CHUNK_ITERATOR *chunk = sf_get_chunk_iterator(file, &wanted);
    if (!chunk) return;
    SF_CHUNK_INFO info{};
    constexpr unsigned PitchFractionEnd = 20;
    // The two fields read below lie at bytes 12 to 15 and 16 to 19, so a chunk under 20 bytes is
    // passed over before anything is indexed.
    if (sf_get_chunk_size(chunk, &info) != SF_ERR_NO_ERROR || info.datalen < PitchFractionEnd) return;
    std::vector<unsigned char> data(info.datalen);
    info.data = data.data();
    if (sf_get_chunk_data(chunk, &info) != SF_ERR_NO_ERROR) return;
    const auto le32 = [&](std::size_t at) {
        // Little-endian: 3C 00 00 00 gives 60. The top byte is widened to unsigned first, as
        // shifting it by 24 could reach an int's sign bit.
        return data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) | (std::uint32_t(data[at + 3]) << 24);
    };
    const std::uint32_t note = le32(12);
    if (note > 127) return;
    facts.rootKey = static_cast<int>(note);
    // The fraction counts in 2^32nds of a semitone: 0x80000000 gives 0.5, and the result stays
    // below 1. It is set only along with a valid note.
    facts.rootFraction = le32(16) / 4294967296.0;
}

// Frames read at a time: a block of every channel stays near 64k samples.
sf_count_t BlockFrames(int channels) { return std::max<sf_count_t>(1, 65536 / std::max(channels, 1)); }

bool HasSound(SNDFILE *file, const SF_INFO &info)
{
    std::vector<short> block(static_cast<std::size_t>(BlockFrames(info.channels) * info.channels));
    for (sf_count_t got; (got = sf_readf_short(file, block.data(), BlockFrames(info.channels))) > 0;) {
        const auto end = block.begin() + static_cast<long>(got * info.channels);
        if (std::any_of(block.begin(), end, [](short s) { return s != 0; })) return true;
    }
    return false;
}

// Pitch is heard in one channel as well as in their mix; a damaged header
// may claim any rate, so no more than MostFrames are kept.
constexpr sf_count_t MostFrames = 384000;

std::vector<float> FirstSecond(SNDFILE *file, const SF_INFO &info)
{
    if (info.channels <= 0) return {};
    // Three seconds at 48000 Hz give 48000, a file of 24000 frames gives 24000, and a claimed rate
    // of a billion is held to MostFrames if the frames are that many.
    const sf_count_t wanted = std::min<sf_count_t>({info.frames, info.samplerate, MostFrames});
    std::vector<float> first;
    first.reserve(static_cast<std::size_t>(std::max<sf_count_t>(wanted, 0)));
    const sf_count_t blockFrames = BlockFrames(info.channels);
    std::vector<float> block(static_cast<std::size_t>(blockFrames * info.channels));
    while (static_cast<sf_count_t>(first.size()) < wanted) {
        // The last read asks only for what is missing: with six channels at 48000 Hz, four blocks
        // of 10922 frames, then 4312.
        const sf_count_t got =
            sf_readf_float(file, block.data(), std::min(blockFrames, wanted - static_cast<sf_count_t>(first.size())));
        // A header may promise more frames than can be read; the result is then shorter than
        // `wanted`.
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) first.push_back(block[static_cast<std::size_t>(i * info.channels)]);
    }
    return first;
}

}  // namespace

WavFacts ReadWavFacts(const std::string &path, WavReading reading)
{
    WavFacts facts;
    const msp::ReadOnlyFile source(path);
    if (!source.IsOpen()) {
        facts.error = source.Error();
        return facts;
    }
    SF_INFO info{};
    // Declared after `source`, so the handle is gone before the descriptor it borrows.
    const Sndfile file(sf_open_fd(source.Descriptor(), SFM_READ, &info, SF_FALSE));
    if (!file) {
        facts.error = sf_strerror(nullptr);
        return facts;
    }
    facts.readable = true;
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    facts.wav = container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
    facts.pcm16Wav = facts.wav && encoding == SF_FORMAT_PCM_16;
    facts.encoding = FormatName(encoding);
    facts.container = FormatName(container);
    facts.rate = info.samplerate;
    facts.channels = info.channels;
    facts.frames = info.frames;
    ReadRootKey(file.get(), facts);
    facts.loop = audio::ReadLoop(file.get());
    if (reading.sound) facts.audible = HasSound(file.get(), info);
    // HasSound stops wherever it met a sample other than zero, so the file is rewound first; if
    // that fails, `firstSecond` stays empty.
    if (reading.firstSecond && (!reading.sound || sf_seek(file.get(), 0, SEEK_SET) == 0))
        facts.firstSecond = FirstSecond(file.get(), info);
    return facts;
}

}  // namespace kit
