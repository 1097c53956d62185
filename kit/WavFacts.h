#pragma once

#include "audio/SampleLoop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// What ReadWavFacts reads beyond the header.
struct WavReading {
    bool sound = false;        // whether any sample is other than silence (reads until one is)
    bool firstSecond = false;  // the first channel's first second, for pitch detection
};

// What the kit needs to know of a WAV file, read through libsndfile.
struct WavFacts {
    bool readable = false;
    std::string error;           // why it cannot be read as audio
    bool wav = false;            // a RIFF WAVE file (WAVE_FORMAT_EXTENSIBLE included), not AIFF, FLAC, MP3, ...
    bool pcm16Wav = false;       // a WAV of 16-bit PCM samples
    std::string encoding;        // the sample encoding's name, e.g. "Signed 24 bit PCM"
    std::string container;       // the file type's name, e.g. "WAV (Microsoft)"
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    std::optional<int> rootKey;  // the smpl chunk's MIDI unity note as stored, when it is a note (0..127)
    double rootFraction = 0;     // and its pitch fraction: how far above that note the sample sounds, in semitones
    std::optional<audio::SampleLoop> loop;  // the smpl chunk's first loop, as stored
    bool audible = false;        // when asked: some sample is not silence at 16 bits
    std::vector<float> firstSecond;  // when asked: the first channel, at most a second of it
};

// Opens `path` only as an ordinary file (a FIFO would block the reader).
WavFacts ReadWavFacts(const std::string &path, WavReading reading = {});

}  // namespace kit
