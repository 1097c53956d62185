// DLS and GigaStudio instruments written with libgig itself, imported into kits.

#include "ImportFixtures.h"

#include <gig.h>

#include <gtest/gtest.h>

namespace {

using importfixtures::Slot;

constexpr int Frames = 600;

std::vector<std::int16_t> Points()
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

template <class Sampler>
void Loop(Sampler &sampler)
{
    DLS::sample_loop_t loop{};
    loop.Size = sizeof loop;
    loop.LoopStart = 100;
    loop.LoopLength = 200;
    sampler.AddSampleLoop(&loop);
}

void Check(const instrument::KitImport &kit, const TempFolder &out)
{
    ASSERT_EQ(kit.error, "");
    EXPECT_EQ(kit.mspPath, out.Path("LIBGIGKE.MSP"));
    EXPECT_EQ(importfixtures::SlotsOf(kit.record), (std::vector<Slot>{{1, 59, 48, 0, 127}, {60, 127, 72, 25, 64}}));
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 2, out));
    EXPECT_EQ(wav.frames, Frames);
    EXPECT_EQ(wav.samples[1], 50 - 15000);
    EXPECT_EQ(wav.loop, (std::pair<std::uint32_t, std::uint32_t>{100, 299}));
}

TEST(LibgigImport, Dls)
{
    TempFolder source, out;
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
            source.Path("keys.dls"));
    }
    Check(importfixtures::Import(source.Path("keys.dls"), out.Path()), out);
}

TEST(LibgigImport, Gig)
{
    TempFolder source, out;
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
            source.Path("keys.gig"));
    }
    Check(importfixtures::Import(source.Path("keys.gig"), out.Path()), out);
}

}  // namespace
