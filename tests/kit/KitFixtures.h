#pragma once

// Small kits built on disk for the kit tests: an MSP record, its folder and
// the WAV files in it.

#include "msp/MspDefaults.h"
#include "msp/MspFile.h"
#include "msp/MspImage.h"
#include "msp/TempFolder.h"
#include "support/WavFixtures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

namespace kitfixtures {

// A file's bytes; empty when it cannot be read.
inline std::string FileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Notes as the window shows them: START, END, KEY.
struct Range {
    int start, end, key;
};

inline void AddSlot(msp::MspRecord &record, const std::string &name, Range range)
{
    const int slot = ++record.SampleCount;
    record.SampleName[slot].fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), msp::NameLength), record.SampleName[slot].begin());
    record.StartKey[slot] = static_cast<std::uint8_t>(range.start - 1);
    record.EndKey[slot] = static_cast<std::uint8_t>(range.end);
    record.Pitch[slot].Key = static_cast<std::uint8_t>(range.key);
}

// A short 16-bit mono sine, a valid WAV file.
inline std::string ToneWav(double hertz = 440, double seconds = 0.1)
{
    return wavfixtures::Wav({}, wavfixtures::Tone(hertz, seconds, 44100, 12000));
}

// A WAV file with a smpl chunk whose MIDI unity note is `unityNote` (as stored, maybe no note).
inline std::string ToneWavWithSamplerChunk(double hertz, std::uint32_t unityNote = 60, std::uint32_t pitchFraction = 0)
{
    const std::string data = wavfixtures::Tone(hertz, 0.5, 44100, 12000);
    const std::string chunk = wavfixtures::SamplerChunk(unityNote, pitchFraction);
    return wavfixtures::Header({}, static_cast<std::int64_t>(data.size()),
                               static_cast<std::int64_t>(36 + data.size() + chunk.size())) +
           data + chunk;
}

// A 0.5 s A3 tone (22050 frames) whose smpl chunk names A3 and `loop`.
inline std::string ToneWavWithLoop(wavfixtures::SamplerLoop loop)
{
    return wavfixtures::WavWithChunks({}, wavfixtures::SamplerChunk(69, 0, loop), wavfixtures::Tone(440, 0.5, 44100, 12000));
}

// One second of white noise: no pitch to hear.
inline std::string NoiseWav()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-12000, 12000);
    std::vector<std::int16_t> samples(44100);
    for (auto &s : samples) s = static_cast<std::int16_t>(value(random));
    return wavfixtures::Wav({}, wavfixtures::Samples(samples));
}

// 24-bit PCM: readable audio the preview cannot draw.
inline std::string Wav24()
{
    wavfixtures::Format format;
    format.bits = 24;
    return wavfixtures::Wav(format, std::string(3 * 100, '\x01'));
}

// An AIFF file (big-endian 16-bit mono at 44.1 kHz) of a short tone: audio, but no WAV file.
inline std::string AiffTone()
{
    const std::string little = wavfixtures::Tone(440, 0.1, 44100, 12000);
    std::string samples;
    for (std::size_t i = 0; i + 1 < little.size(); i += 2) samples += {little[i + 1], little[i]};
    const auto be = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int b = bytes - 1; b >= 0; --b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        return out;
    };
    const std::string rate44100("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10);  // 80-bit extended
    const std::string comm = "COMM" + be(18, 4) + be(1, 2) + be(std::uint32_t(samples.size() / 2), 4) + be(16, 2) + rate44100;
    const std::string ssnd = "SSND" + be(std::uint32_t(8 + samples.size()), 4) + be(0, 4) + be(0, 4) + samples;
    return "FORM" + be(std::uint32_t(4 + comm.size() + ssnd.size()), 4) + "AIFF" + comm + ssnd;
}

inline void SaveRecord(const std::string &path, const msp::MspRecord &record)
{
    msp::WriteMspFile(path, msp::ToImage(record));
}

// A stick of three kits: PIANO plays C2 and C3, STRINGS plays C3 (shared)
// and D3, ORGAN plays a WAV file that is not there.
struct ThreeKitStick {
    TempFolder folder;
    ThreeKitStick()
    {
        const std::pair<const char *, double> tones[] = {{"C2.WAV", 65.41}, {"C3.WAV", 130.81}, {"D3.WAV", 146.83}};
        for (const auto &[name, hertz] : tones) wavfixtures::WriteFile(folder.Path(name), ToneWav(hertz, 0.3));
        msp::MspRecord piano = msp::NewRecord(), strings = msp::NewRecord(), organ = msp::NewRecord();
        AddSlot(piano, "C2", {1, 40, 36});
        AddSlot(piano, "C3", {41, 127, 48});
        AddSlot(strings, "C3", {1, 49, 48});
        AddSlot(strings, "D3", {50, 127, 50});
        AddSlot(organ, "GONE", {1, 127, 60});
        SaveRecord(folder.Path("PIANO.MSP"), piano);
        SaveRecord(folder.Path("STRINGS.MSP"), strings);
        SaveRecord(folder.Path("ORGAN.MSP"), organ);
    }
};

}  // namespace kitfixtures
