#pragma once

// WAV files of the kinds that are not canonical 16-bit mono, each holding a
// given run of 16-bit values in its first channel in its own encoding, with
// what a decoder gives back for them at 16-bit scale. Plain C++, for the
// tests of the Qt-free code too.

#include "support/WavFixtures.h"

#include <cstring>
#include <string>
#include <vector>

namespace encodedwavs {

// A RIFF chunk: tag, size, body and the pad byte of an odd body.
inline std::string Chunk(const std::string &tag, const std::string &body)
{
    std::string out = tag;
    wavfixtures::PutLe(out, body.size(), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

struct Kind {
    const char *name;
    int formatTag;  // 1 PCM, 3 float
    int channels;
    int bits;
    bool extensible;
    std::string chunksBefore;  // between "fmt " and "data"
};

inline std::string Fmt(const Kind &kind)
{
    const int blockAlign = kind.channels * kind.bits / 8;
    std::string body;
    wavfixtures::PutLe(body, kind.extensible ? 0xFFFE : static_cast<std::uint64_t>(kind.formatTag), 2);
    wavfixtures::PutLe(body, static_cast<std::uint64_t>(kind.channels), 2);
    wavfixtures::PutLe(body, 44100, 4);
    wavfixtures::PutLe(body, 44100ull * static_cast<std::uint64_t>(blockAlign), 4);
    wavfixtures::PutLe(body, static_cast<std::uint64_t>(blockAlign), 2);
    wavfixtures::PutLe(body, static_cast<std::uint64_t>(kind.bits), 2);
    if (kind.extensible) {
        wavfixtures::PutLe(body, 22, 2);
        wavfixtures::PutLe(body, static_cast<std::uint64_t>(kind.bits), 2);  // valid bits
        wavfixtures::PutLe(body, kind.channels == 1 ? 4 : 3, 4);              // centre, or left and right
        wavfixtures::PutLe(body, static_cast<std::uint64_t>(kind.formatTag), 2);
        body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return Chunk("fmt ", body);
}

// One sample of `value` (16-bit scale) in the kind's encoding.
inline void PutSample(std::string &out, const Kind &kind, std::int16_t value)
{
    if (kind.formatTag == 3 && kind.bits == 32) {
        const float f = static_cast<float>(value / 32768.0);
        std::uint32_t word;
        std::memcpy(&word, &f, 4);
        wavfixtures::PutLe(out, word, 4);
    } else if (kind.formatTag == 3) {
        const double d = value / 32768.0;
        std::uint64_t word;
        std::memcpy(&word, &d, 8);
        wavfixtures::PutLe(out, word, 8);
    } else if (kind.bits == 8) {
        out.push_back(static_cast<char>((value >> 8) + 128));
    } else {
        wavfixtures::PutLe(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(value) << (kind.bits - 16)), kind.bits / 8);
    }
}

// The file: `first` in the first channel, the other channels its negation
// plus one, so that a mix or a wrong channel shows.
inline std::string Wav(const Kind &kind, const std::vector<std::int16_t> &first)
{
    std::string data;
    for (const std::int16_t value : first) {
        PutSample(data, kind, value);
        for (int channel = 1; channel < kind.channels; ++channel)
            PutSample(data, kind, static_cast<std::int16_t>(-(value / 2) + 1));
    }
    std::string chunks = Fmt(kind) + kind.chunksBefore + Chunk("data", data);
    std::string out = "RIFF";
    wavfixtures::PutLe(out, 4 + chunks.size(), 4);
    return out + "WAVE" + chunks;
}

// What the first channel decodes to at 16-bit scale: 8-bit samples keep
// only the high byte.
inline std::vector<std::int16_t> Decoded(const Kind &kind, std::vector<std::int16_t> first)
{
    if (kind.bits == 8)
        for (std::int16_t &value : first) value = static_cast<std::int16_t>((value >> 8) * 256);
    return first;
}

inline std::vector<Kind> OtherKinds()
{
    const std::string list = Chunk("LIST", "INFO" + Chunk("ISFT", "recorder"));
    return {
        {"8-bit", 1, 1, 8, false, {}},
        {"24-bit", 1, 1, 24, false, {}},
        {"32-bit", 1, 1, 32, false, {}},
        {"float", 3, 1, 32, false, {}},
        {"double", 3, 1, 64, false, {}},
        {"16-bit-stereo", 1, 2, 16, false, {}},
        {"24-bit-stereo", 1, 2, 24, false, {}},
        {"extensible-16-bit", 1, 1, 16, true, {}},
        {"extensible-float-stereo", 3, 2, 32, true, {}},
        {"list-chunk-before-data", 1, 1, 16, false, list},
        {"pad-and-odd-junk-before-data", 1, 1, 16, false, Chunk("PAD ", std::string(4000, '\0')) + Chunk("JUNK", "odd")},
    };
}

}  // namespace encodedwavs
