// DLS and GigaStudio instruments written with libgig itself, imported into kits.

#include "ImportFixtures.h"
#include "LibgigFiles.h"

#include <gtest/gtest.h>

namespace {

using importfixtures::Slot;

// Both formats are held to the same expectations, since WriteDls and WriteGig pass the same keys,
// roots, tuning and gain through Fill.
void Check(const instrument::KitImport &kit, const TempFolder &out)
{
    ASSERT_EQ(kit.error, "");
    // The instrument name "Libgig Keys" without its space, in capitals and cut to eight
    // characters.
    EXPECT_EQ(kit.mspPath, out.Path("LIBGIGKE.MSP"));
    // The lowest key written is 0 but the slot starts at 1. The upper region's 6 dB cut gives 127
    // * 10^(-6 / 20) = 63.7, so VOLUME 64.
    EXPECT_EQ(importfixtures::SlotsOf(kit.record), (std::vector<Slot>{{1, 59, 48, 0, 127}, {60, 127, 72, 25, 64}}));
    // Slot 2 is the upper region, the only one given a loop.
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 2, out));
    EXPECT_EQ(wav.frames, libgigfiles::Frames);
    EXPECT_EQ(wav.samples[1], 50 - 15000);
    // The loop's last frame is inclusive: start 100 and length 200 end at 299.
    EXPECT_EQ(wav.loop, (std::pair<std::uint32_t, std::uint32_t>{100, 299}));
}

TEST(LibgigImport, Dls)
{
    TempFolder source, out;
    libgigfiles::WriteDls(source.Path("keys.dls"));
    Check(importfixtures::Import(source.Path("keys.dls"), out.Path()), out);
}

TEST(LibgigImport, Gig)
{
    TempFolder source, out;
    libgigfiles::WriteGig(source.Path("keys.gig"));
    Check(importfixtures::Import(source.Path("keys.gig"), out.Path()), out);
}

// A sound's halves, two regions panned apart (a GigaStudio region's pan, a
// DLS region's articulation), make one stereo slot.
TEST(LibgigImport, HalvesPannedApartBecomeOneStereoSample)
{
    for (const auto &[name, write] : std::vector<std::pair<std::string, void (*)(const std::string &)>>{
             {"halves.gig", libgigfiles::WriteGigHalves}, {"halves.dls", libgigfiles::WriteDlsHalves}}) {
        // Fresh folders each pass, as both files hold an instrument of the same name.
        TempFolder source, out;
        write(source.Path(name));
        const instrument::KitImport kit = importfixtures::Import(source.Path(name), out.Path());
        ASSERT_EQ(kit.error, "") << name;
        ASSERT_EQ(kit.record.SampleCount, 1) << name;
        EXPECT_EQ(importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out)).channels, 2) << name;
        EXPECT_TRUE(importfixtures::Reports(kit, "left and right halves of one sound, joined into a stereo sample")) << name;
    }
}

}  // namespace
