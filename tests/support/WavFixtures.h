#pragma once

// Builds WAV files for the tests and benchmarks, good and damaged. Plain C++
// so that the tests of the Qt-free code can use it too.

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
    int formatTag = 1;  // 1 PCM, 0xFFFE extensible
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

// A "smpl" chunk as a sampler writes it after the data: tag, size, and
// mostly-zero fields with a loop.
inline std::string SamplerChunk()
{
    std::string body;
    PutLe(body, 0, 4);       // manufacturer
    PutLe(body, 0, 4);       // product
    PutLe(body, 22676, 4);   // sample period
    PutLe(body, 60, 4);      // MIDI unity note
    PutLe(body, 0, 4);       // pitch fraction
    PutLe(body, 0, 4);       // SMPTE format
    PutLe(body, 0, 4);       // SMPTE offset
    PutLe(body, 1, 4);       // loop count
    PutLe(body, 0, 4);       // sampler data
    PutLe(body, 0, 4);       // loop id
    PutLe(body, 0, 4);       // loop type
    PutLe(body, 16, 4);      // loop start
    PutLe(body, 65, 4);      // loop end ("A")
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

}  // namespace wavfixtures
