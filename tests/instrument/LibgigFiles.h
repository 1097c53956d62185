#pragma once

// DLS and GigaStudio instruments written with libgig itself, and damaged
// copies of them as they come from the wild, for the import tests and the
// fuzz seeds.

#include <gig.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace libgigfiles {

constexpr int Frames = 600;

inline std::vector<std::int16_t> Points()
{
    std::vector<std::int16_t> points(Frames);
    for (int i = 0; i < Frames; ++i) points[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i * 50 - 15000);
    return points;
}

template <class Sample>
void Describe(Sample &sample)
{
    sample.Channels = 1;
    sample.BitDepth = 16;
    sample.FrameSize = 2;
    sample.SamplesPerSecond = 44100;
    sample.Resize(Frames);
}

template <class Sampler>
void Loop(Sampler &sampler)
{
    DLS::sample_loop_t loop{};
    loop.Size = sizeof loop;
    loop.LoopStart = 100;
    loop.LoopLength = 200;
    sampler.AddSampleLoop(&loop);
}

// Two regions splitting the keyboard at 60, roots 48 and 72, the upper one
// 25 cents sharp and 6 dB down, its sample looped over frames 100 to 299.
template <class File, class Sample, class Region>
void Fill(File &file, const std::function<void(Region &, Sample *, int root, int fine, int gain)> &sampler,
          const std::string &path)
{
    file.pInfo->Name = "Libgig Keys";
    Sample *low = file.AddSample();
    Sample *high = file.AddSample();
    Describe(*low);
    Describe(*high);
    auto *instrument = file.AddInstrument();
    instrument->pInfo->Name = "Libgig Keys";
    Region *lower = instrument->AddRegion();
    lower->SetKeyRange(0, 59);
    sampler(*lower, low, 48, 0, 0);
    Region *upper = instrument->AddRegion();
    upper->SetKeyRange(60, 127);
    sampler(*upper, high, 72, 25, -6 * 655360);
    file.Save(path);
    std::vector<std::int16_t> points = Points();
    low->Write(points.data(), Frames);
    high->Write(points.data(), Frames);
}

inline void WriteDls(const std::string &path)
{
    DLS::File file;
    Fill<DLS::File, DLS::Sample, DLS::Region>(
        file,
        [](DLS::Region &region, DLS::Sample *sample, int root, int fine, int gain) {
            region.SetSample(sample);
            region.UnityNote = static_cast<std::uint8_t>(root);
            region.FineTune = static_cast<std::int16_t>(fine);
            region.SetGain(gain);
            if (fine) Loop(region);
        },
        path);
}

inline void WriteGig(const std::string &path)
{
    gig::File file;
    Fill<gig::File, gig::Sample, gig::Region>(
        file,
        [](gig::Region &region, gig::Sample *sample, int root, int fine, int gain) {
            region.SetSample(sample);
            gig::DimensionRegion *played = region.pDimensionRegions[0];
            played->pSample = sample;
            played->UnityNote = static_cast<std::uint8_t>(root);
            played->FineTune = static_cast<std::int16_t>(fine);
            played->SetGain(gain);
            if (fine) Loop(*played);
        },
        path);
}

// One sound's left and right halves as two regions over every key, rooted
// on 60 and panned hard to either side.
inline void WriteGigHalves(const std::string &path)
{
    gig::File file;
    file.pInfo->Name = "Libgig Halves";
    auto *instrument = file.AddInstrument();
    instrument->pInfo->Name = "Libgig Halves";
    std::vector<gig::Sample *> samples;
    for (const int pan : {-64, 63}) {
        gig::Sample *sample = file.AddSample();
        Describe(*sample);
        samples.push_back(sample);
        gig::Region *region = instrument->AddRegion();
        region->SetKeyRange(0, 127);
        region->SetSample(sample);
        gig::DimensionRegion *played = region->pDimensionRegions[0];
        played->pSample = sample;
        played->UnityNote = 60;
        played->Pan = static_cast<std::int8_t>(pan);
    }
    file.Save(path);
    std::vector<std::int16_t> points = Points();
    for (gig::Sample *sample : samples) sample->Write(points.data(), Frames);
}

// Gives the DLS file's regions, in order, an articulation list (lart) whose
// art1 chunk holds one connection: pan to `pans[i]` tenths of a percent
// (-500 hard left, 500 hard right), as a 16.16 fixed-point scale: no
// source, no control, destination pan, no transform.
inline void PanDlsRegions(const std::string &path, const std::vector<int> &pans)
{
    const auto id = [](const char *text) {
        return static_cast<std::uint32_t>(text[0]) | static_cast<std::uint32_t>(text[1]) << 8 |
               static_cast<std::uint32_t>(text[2]) << 16 | static_cast<std::uint32_t>(text[3]) << 24;
    };
    RIFF::File riff(path);
    RIFF::List *regions = riff.GetSubList(id("lins"))->GetSubList(id("ins "))->GetSubList(id("lrgn"));
    std::size_t i = 0;
    for (RIFF::List *region = regions->GetFirstSubList(); region && i < pans.size(); region = regions->GetNextSubList(), ++i) {
        const std::uint32_t block[] = {8, 1, 0, 0x0004u, static_cast<std::uint32_t>(pans[i] * 65536)};
        RIFF::Chunk *art = region->AddSubList(id("lart"))->AddSubChunk(id("art1"), sizeof block);
        auto *body = static_cast<std::uint8_t *>(art->LoadChunkData());
        for (std::size_t b = 0; b < sizeof block; ++b) body[b] = static_cast<std::uint8_t>(block[b / 4] >> (8 * (b % 4)));
    }
    riff.Save();
}

// One sound's left and right halves as two DLS regions over every key,
// rooted on 60 and panned hard to either side in their articulation.
inline void WriteDlsHalves(const std::string &path)
{
    DLS::File file;
    file.pInfo->Name = "Libgig Halves";
    auto *instrument = file.AddInstrument();
    instrument->pInfo->Name = "Libgig Halves";
    std::vector<DLS::Sample *> samples;
    for (int half = 0; half < 2; ++half) {
        DLS::Sample *sample = file.AddSample();
        Describe(*sample);
        samples.push_back(sample);
        DLS::Region *region = instrument->AddRegion();
        region->SetKeyRange(0, 127);
        region->SetSample(sample);
        region->UnityNote = 60;
    }
    file.Save(path);
    std::vector<std::int16_t> points = Points();
    for (DLS::Sample *sample : samples) sample->Write(points.data(), Frames);
    PanDlsRegions(path, {-500, 500});
}

inline std::string Bytes(const std::function<void(const std::string &)> &write, const std::string &path)
{
    write(path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Where the body of the `nth` chunk `id` starts (after its 8-byte header).
inline std::size_t Body(const std::string &bytes, const std::string &id, int nth = 0)
{
    std::size_t at = bytes.find(id);
    for (int i = 0; i < nth; ++i) at = bytes.find(id, at + 1);
    return at + 8;
}

inline void Put32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A damage done to a file: its name, the extension of the files it is done
// to, and what it does to the bytes.
struct Damage {
    const char *name;
    const char *extension;
    std::function<void(std::string &)> apply;
};

// Files libgig itself crashes on, hangs on or runs out of memory with.
inline std::vector<Damage> Hostile()
{
    const auto listPastTheEnd = [](std::string &b) { Put32(b, Body(b, "LIST", 1) - 4, 0x7FFFFFF0); };
    const auto hugeLoopCount = [](std::string &b) { Put32(b, Body(b, "wsmp") + 16, 0x7F000000); };
    return {
        {"dls-wave-link-past-the-pool-table", ".dls", [](std::string &b) { Put32(b, Body(b, "wlnk") + 8, 0x40000000); }},
        {"dls-without-pool-table", ".dls", [](std::string &b) { b.replace(b.find("ptbl"), 4, "junk"); }},
        {"dls-huge-loop-count", ".dls", hugeLoopCount},
        {"dls-list-size-past-the-end", ".dls", listPastTheEnd},
        // A partial download: it ends before the first sample's data.
        {"gig-cut-short", ".gig", [](std::string &b) { b.resize(b.find("data", b.find("wvpl")) - 2); }},
        {"gig-sample-without-data", ".gig", [](std::string &b) { b.replace(b.find("data", b.find("wvpl")), 4, "junk"); }},
        {"gig-huge-loop-count", ".gig", hugeLoopCount},
        {"gig-list-size-past-the-end", ".gig", listPastTheEnd},
    };
}

}  // namespace libgigfiles
