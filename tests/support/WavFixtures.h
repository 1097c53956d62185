#pragma once

// Builds WAV files for the tests and benchmarks, good and damaged. Plain C++
// so that the tests of the Qt-free code can use it too.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace wavfixtures {

inline void PutLe(std::string &out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

struct Format {
    int rate = 44100;
    int channels = 1;
    int bits = 16;
    int formatTag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    bool floating = false;  // float samples in an extensible file
};

// The 44-byte canonical header with the given data size D and RIFF size.
inline std::string Header(const Format &format, std::int64_t dataSize, std::int64_t riffSize)
{
    const int blockAlign = format.channels * format.bits / 8;
    std::string out = "RIFF";
    PutLe(out, static_cast<std::uint64_t>(riffSize), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, static_cast<std::uint64_t>(format.formatTag), 2);
    PutLe(out, static_cast<std::uint64_t>(format.channels), 2);
    PutLe(out, static_cast<std::uint64_t>(format.rate), 4);
    PutLe(out, static_cast<std::uint64_t>(format.rate) * static_cast<std::uint64_t>(blockAlign), 4);
    PutLe(out, static_cast<std::uint64_t>(blockAlign), 2);
    PutLe(out, static_cast<std::uint64_t>(format.bits), 2);
    out += "data";
    PutLe(out, static_cast<std::uint64_t>(dataSize), 4);
    return out;
}

// A canonical file: header, `data`, then the `trailing` bytes.
inline std::string Wav(const Format &format, const std::string &data, const std::string &trailing = {})
{
    const auto size = static_cast<std::int64_t>(data.size());
    return Header(format, size, 36 + size + static_cast<std::int64_t>(trailing.size())) + data + trailing;
}

// 16-bit little-endian samples.
inline std::string Samples(const std::vector<std::int16_t> &values)
{
    std::string out;
    for (const std::int16_t v : values) PutLe(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

// `count` 16-bit samples of one value.
inline std::string Constant(std::int16_t value, std::size_t count)
{
    return Samples(std::vector<std::int16_t>(count, value));
}

// A 16-bit mono sine.
inline std::string Tone(double hertz, double seconds, int rate, double amplitude)
{
    std::vector<std::int16_t> values(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int16_t>(amplitude * std::sin(2 * M_PI * hertz * double(i) / rate));
    return Samples(values);
}

// The loop of a "smpl" chunk as stored: type 0 forward, 1 alternating, 2
// backward; the end is the loop's last frame.
struct SamplerLoop {
    std::uint32_t type = 0, start = 16, end = 65;
};

// A "smpl" chunk as a sampler writes it after the data: tag, size, and
// mostly-zero fields with a loop.
inline std::string SamplerChunk(std::uint32_t unityNote = 60, std::uint32_t pitchFraction = 0, SamplerLoop loop = {})
{
    std::string body;
    PutLe(body, 0, 4);       // manufacturer
    PutLe(body, 0, 4);       // product
    PutLe(body, 22676, 4);   // sample period
    PutLe(body, unityNote, 4);  // MIDI unity note
    PutLe(body, pitchFraction, 4);  // pitch fraction, of a semitone upwards in units of 2^-32
    PutLe(body, 0, 4);       // SMPTE format
    PutLe(body, 0, 4);       // SMPTE offset
    PutLe(body, 1, 4);       // loop count
    PutLe(body, 0, 4);       // sampler data
    PutLe(body, 0, 4);       // loop id
    PutLe(body, loop.type, 4);
    PutLe(body, loop.start, 4);
    PutLe(body, loop.end, 4);
    PutLe(body, 0, 4);       // fraction
    PutLe(body, 0, 4);       // play count
    std::string chunk = "smpl";
    PutLe(chunk, body.size(), 4);
    return chunk + body;
}

inline void WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Any file a recorder writes: a RIFF of a full-size "fmt " chunk (16 bytes
// for PCM, 18 for float, 40 for extensible), the `before` chunks, then the data.
inline std::string Chunk(const std::string &id, const std::string &body)
{
    std::string chunk = id;
    PutLe(chunk, body.size(), 4);
    chunk += body;
    if (body.size() % 2) chunk.push_back('\0');
    return chunk;
}

inline std::string FmtChunk(const Format &format)
{
    const int blockAlign = format.channels * format.bits / 8;
    std::string body;
    PutLe(body, static_cast<std::uint64_t>(format.formatTag), 2);
    PutLe(body, static_cast<std::uint64_t>(format.channels), 2);
    PutLe(body, static_cast<std::uint64_t>(format.rate), 4);
    PutLe(body, static_cast<std::uint64_t>(format.rate) * static_cast<std::uint64_t>(blockAlign), 4);
    PutLe(body, static_cast<std::uint64_t>(blockAlign), 2);
    PutLe(body, static_cast<std::uint64_t>(format.bits), 2);
    if (format.formatTag == 3) PutLe(body, 0, 2);
    if (format.formatTag == 0xFFFE) {
        PutLe(body, 22, 2);                                           // extension size
        PutLe(body, static_cast<std::uint64_t>(format.bits), 2);      // valid bits
        PutLe(body, format.channels == 1 ? 0x4 : 0x3, 4);             // speakers: centre, or left and right
        PutLe(body, format.floating ? 3 : 1, 2);                      // the sub-format GUID, PCM or float
        body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return Chunk("fmt ", body);
}

inline std::string WavWithChunks(const Format &format, const std::string &before, const std::string &data)
{
    const std::string body = "WAVE" + FmtChunk(format) + before + Chunk("data", data);
    std::string out = "RIFF";
    PutLe(out, body.size(), 4);
    return out + body;
}

// Interleaved values in [-1, 1] in the format's samples: 8-bit unsigned,
// 16, 24 or 32-bit signed, or 32-bit float.
inline std::string Encode(const Format &format, const std::vector<double> &values)
{
    std::string out;
    const bool floating = format.formatTag == 3 || format.floating;
    for (const double value : values) {
        if (floating) {
            const float f = static_cast<float>(value);
            out.append(reinterpret_cast<const char *>(&f), 4);
        } else if (format.bits == 8) {
            out.push_back(static_cast<char>(std::lround(128 + 127 * value)));
        } else {
            const double full = double(std::int64_t{1} << (format.bits - 1)) - 1;
            PutLe(out, static_cast<std::uint64_t>(std::llround(value * full)), format.bits / 8);
        }
    }
    return out;
}

// A sine of `frames` frames, the same on every channel, interleaved.
inline std::vector<double> Sine(double hertz, std::size_t frames, int rate, int channels = 1, double amplitude = 0.5)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < frames; ++i)
        for (int channel = 0; channel < channels; ++channel)
            values.push_back(amplitude * std::sin(2 * M_PI * hertz * double(i) / rate));
    return values;
}

// Float samples that 16 bits cannot hold as they are, each with the 16-bit
// value it must become: silence for NaN, full scale of its own sign for the rest.
struct HostileFloat {
    const char *what;
    float value;
    std::int16_t expected;
};

inline std::vector<HostileFloat> HostileFloats()
{
    return {{"NaN", std::nanf(""), 0},          {"+inf", HUGE_VALF, 32767},    {"-inf", -HUGE_VALF, -32768},
            {"1e20", 1e20f, 32767},             {"-1e20", -1e20f, -32768},     {"1.5", 1.5f, 32767},
            {"-1.5", -1.5f, -32768},            {"full scale", 1.0f, 32767}};
}

// Whether one hostile value alone in silence came through a resampler as
// itself (`samples` at full scale 1): silence but for one step of dither for
// NaN, else a click of its own sign (a band-limited full-scale click from
// 96 kHz peaks near 0.46) whose ringing to the other side stays under half
// of it. A wrapped or spread value fails.
inline bool ResampledAsItself(const std::vector<double> &samples, std::int16_t expected)
{
    double lowest = 0, highest = 0;
    for (const double s : samples) lowest = std::min(lowest, s), highest = std::max(highest, s);
    if (expected == 0) return std::max(-lowest, highest) * 32768 <= 1.0;
    const double toward = expected > 0 ? highest : -lowest, away = expected > 0 ? -lowest : highest;
    return toward > 0.25 && away < toward / 2;
}

}  // namespace wavfixtures
