#pragma once

// Writing a sound as a 16-bit PCM WAV file for the instrument, with the
// sampler facts (root key, fine tune, loop) in a `smpl` chunk.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// Interleaved frames as floats in [-1, 1]. `bits` is the depth the values
// carry: 16 or less means every value is already a 16-bit step, so the
// conversion is exact; anything deeper is dithered on the way down.
struct PcmBuffer {
    std::vector<float> samples;
    int channels = 1;
    int rate = 44100;
    int bits = 16;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Frames, the end one past the loop's last frame.
struct LoopFrames {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

// What the `smpl` chunk says: the sound is `rootKey` raised by `fineCents`
// (0 to 99) when played as recorded, and loops over `loop` if it has one.
struct SamplerFacts {
    int rootKey = 60;
    int fineCents = 0;
    std::optional<LoopFrames> loop;
};

// The sound at `rate` through libsoxr's very-high-quality converter; the result
// is deeper than 16 bits. Loop points are scaled with it.
PcmBuffer ConvertRate(const PcmBuffer &audio, int rate, std::optional<LoopFrames> *loop = nullptr);

// The values as 16-bit integers: exact for a 16-bit buffer, with TPDF dither
// (two uniform values of one step each, a fixed seed so that a conversion
// comes out the same every time) for a deeper one.
std::vector<std::int16_t> ToPcm16(const PcmBuffer &audio);

// Writes `audio` to a new file at `path` as 16-bit PCM WAV at its own rate
// and channel count: the canonical 44-byte header, the sample data, and a
// `smpl` chunk after it when `facts` is given. Never
// replaces a file: an existing one is an error. An error leaves no file.
// Returns what failed and why, or an empty text.
std::string WriteWav16(const std::string &path, const PcmBuffer &audio, const std::optional<SamplerFacts> &facts);

}  // namespace audio
