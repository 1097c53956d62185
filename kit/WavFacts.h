#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kit {

// What the kit needs to know of a WAV file, read through libsndfile.
struct WavFacts {
    bool readable = false;
    std::string error;           // why it cannot be read as audio
    bool pcm16Wav = false;       // a WAV (or WAVE_FORMAT_EXTENSIBLE) of 16-bit PCM samples
    std::string encoding;        // the sample encoding's name, e.g. "Signed 24 bit PCM"
    std::string container;       // the file type's name, e.g. "WAV (Microsoft)"
    int rate = 0;
    std::optional<int> unityNote;  // the smpl chunk's MIDI unity note
    std::vector<float> firstSecond;  // mono mix of at most the first second, when asked for
};

// Opens `path` only as an ordinary file (a FIFO would block the reader).
WavFacts ReadWavFacts(const std::string &path, bool withFirstSecond);

}  // namespace kit
