#pragma once

// SoundFont 2 files written byte by byte for the tests: one preset over one
// instrument, its zones given as raw generators, and more presets each over
// an instrument of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sf2fixture {

// Generator numbers of the SoundFont 2.04 format.
enum Generator : std::uint16_t {
    StartOffset = 0,
    EndOffset = 1,
    StartLoopOffset = 2,
    EndLoopOffset = 3,
    Pan = 17,
    Instrument = 41,
    KeyRange = 43,
    VelRange = 44,
    Attenuation = 48,
    CoarseTune = 51,
    FineTune = 52,
    SampleId = 53,
    SampleModes = 54,
    ScaleTuning = 56,
    RootKey = 58,
};

inline std::uint16_t Range(int lo, int hi) { return static_cast<std::uint16_t>(lo | (hi << 8)); }
// A signed generator amount as the file stores it.
inline std::uint16_t Signed(int value) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(value)); }

struct Sample {
    std::string name;
    std::vector<std::int16_t> points;
    std::uint32_t rate = 44100;
    std::uint8_t pitch = 60;
    std::int8_t correction = 0;
    std::uint32_t loopStart = 0, loopEnd = 0;  // from the sample's first point
    std::uint16_t type = 1;                    // 1 mono, 2 right, 4 left
    std::uint16_t link = 0;
};

// A zone's generators in file order; the sample (or, in the preset, the
// instrument) is added last unless `global` says the zone has none.
struct Zone {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> gens;
    int sample = 0;
    bool global = false;
};

// A preset after the first, over an instrument of these zones.
struct MorePreset {
    std::string name;
    std::uint16_t program = 0;
    std::vector<Zone> zones;
};

struct Font {
    std::string presetName = "Test Piano";
    std::uint16_t program = 0, bank = 0;
    std::vector<Zone> presetZones{Zone{}};  // one zone over the instrument
    std::vector<Zone> zones;
    std::vector<Sample> samples;
    // Set for a SoundFont 3: each sample's points stored as this gives them
    // (an Ogg Vorbis stream), found by byte, its loop from its first point.
    std::function<std::string(const Sample &)> encode;
    bool padSamples = true;  // false: the sample chunk, odd-sized, lacks its pad byte
    std::vector<MorePreset> morePresets;
};

namespace detail {

inline void Put16(std::string &out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string &out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void PutName(std::string &out, const std::string &name)
{
    std::string padded = name.substr(0, 19);
    padded.resize(20, '\0');
    out += padded;
}
inline std::string Chunk(const std::string &id, std::string body, bool pad = true)
{
    std::string out = id;
    Put32(out, static_cast<std::uint32_t>(body.size()));
    if (pad && body.size() % 2) body += '\0';
    return out + body;
}
inline std::string List(const std::string &type, const std::string &body) { return Chunk("LIST", type + body); }

// bag, mod and gen chunks of a list of zones, each with its terminal generator.
inline void Zones(const std::vector<Zone> &zones, std::uint16_t terminal, std::string &bag, std::string &gen)
{
    std::uint16_t genIndex = 0;
    for (const Zone &zone : zones) {
        Put16(bag, genIndex);
        Put16(bag, 0);
        for (const auto &[oper, amount] : zone.gens) {
            Put16(gen, oper);
            Put16(gen, amount);
            ++genIndex;
        }
        if (!zone.global) {
            Put16(gen, terminal);
            Put16(gen, static_cast<std::uint16_t>(zone.sample));
            ++genIndex;
        }
    }
    Put16(bag, genIndex);
    Put16(bag, 0);
    Put32(gen, 0);
}

}  // namespace detail

inline std::string Bytes(const Font &font)
{
    using namespace detail;
    const std::string version = font.encode ? std::string("\x03\x00\x01\x00", 4) : std::string("\x02\x00\x04\x00", 4);
    std::string info = Chunk("ifil", version) + Chunk("isng", std::string("EMU8000\0", 8)) +
                       Chunk("INAM", std::string("Fixture Bank\0\0", 14));
    std::string smpl, shdr;
    for (const Sample &sample : font.samples) {
        std::uint32_t start = static_cast<std::uint32_t>(smpl.size() / 2), end = 0, loopBase = start;
        if (font.encode) {
            start = static_cast<std::uint32_t>(smpl.size()), loopBase = 0;
            smpl += font.encode(sample);
            end = static_cast<std::uint32_t>(smpl.size());
        } else {
            for (const std::int16_t point : sample.points) Put16(smpl, static_cast<std::uint16_t>(point));
            end = start + static_cast<std::uint32_t>(sample.points.size());
            for (int i = 0; i < 46; ++i) Put16(smpl, 0);  // the zero points every sample is followed by
        }
        PutName(shdr, sample.name);
        Put32(shdr, start);
        Put32(shdr, end);
        Put32(shdr, loopBase + sample.loopStart);
        Put32(shdr, loopBase + sample.loopEnd);
        Put32(shdr, sample.rate);
        shdr += static_cast<char>(sample.pitch);
        shdr += static_cast<char>(sample.correction);
        Put16(shdr, sample.link);
        Put16(shdr, static_cast<std::uint16_t>(sample.type | (font.encode ? 0x10 : 0)));
    }
    PutName(shdr, "EOS");
    shdr += std::string(26, '\0');

    std::string phdr, pbag, pgen, inst, ibag, igen;
    std::vector<Zone> presetZones = font.presetZones, zones = font.zones;
    const auto header = [&](const std::string &name, std::uint16_t program, std::uint16_t bank, std::size_t firstZone) {
        PutName(phdr, name);
        Put16(phdr, program);
        Put16(phdr, bank);
        Put16(phdr, static_cast<std::uint16_t>(firstZone));
        phdr += std::string(12, '\0');
    };
    header(font.presetName, font.program, font.bank, 0);
    PutName(inst, "Fixture Instrument");
    Put16(inst, 0);
    for (std::size_t i = 0; i < font.morePresets.size(); ++i) {
        const MorePreset &more = font.morePresets[i];
        header(more.name, more.program, font.bank, presetZones.size());
        presetZones.push_back(Zone{{}, static_cast<int>(i + 1)});
        PutName(inst, "Fixture Instrument " + std::to_string(i + 2));
        Put16(inst, static_cast<std::uint16_t>(zones.size()));
        zones.insert(zones.end(), more.zones.begin(), more.zones.end());
    }
    header("EOP", 0, 0, presetZones.size());
    Zones(presetZones, Instrument, pbag, pgen);
    PutName(inst, "EOI");
    Put16(inst, static_cast<std::uint16_t>(zones.size()));
    Zones(zones, SampleId, ibag, igen);
    const std::string noModulator(10, '\0');
    const std::string pdta = Chunk("phdr", phdr) + Chunk("pbag", pbag) + Chunk("pmod", noModulator) + Chunk("pgen", pgen) +
                             Chunk("inst", inst) + Chunk("ibag", ibag) + Chunk("imod", noModulator) + Chunk("igen", igen) +
                             Chunk("shdr", shdr);
    return Chunk("RIFF", "sfbk" + List("INFO", info) + Chunk("LIST", "sdta" + Chunk("smpl", smpl, font.padSamples), font.padSamples) + List("pdta", pdta));
}

}  // namespace sf2fixture
