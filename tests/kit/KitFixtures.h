#pragma once

// Small kits built on disk for the kit tests: an MSP record, its folder and
// the WAV files in it.

#include "msp/MspDefaults.h"
#include "msp/MspFile.h"
#include "msp/MspImage.h"
#include "msp/TempFolder.h"
#include "support/WavFixtures.h"

#include <algorithm>
#include <random>
#include <string>

namespace kitfixtures {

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

// A WAV file with a smpl chunk whose MIDI unity note is 60.
inline std::string ToneWavWithSamplerChunk(double hertz)
{
    const std::string data = wavfixtures::Tone(hertz, 0.5, 44100, 12000);
    const std::string chunk = wavfixtures::SamplerChunk();
    return wavfixtures::Header({}, static_cast<std::int64_t>(data.size()),
                               static_cast<std::int64_t>(36 + data.size() + chunk.size())) +
           data + chunk;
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

inline void SaveRecord(const std::string &path, const msp::MspRecord &record)
{
    msp::WriteMspFile(path, msp::ToImage(record));
}

}  // namespace kitfixtures
