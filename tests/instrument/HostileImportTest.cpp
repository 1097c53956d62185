// Damaged and hand-made instruments: each is refused with its reason, or
// the zones that cannot be played are left out with theirs; never a crash,
// a hang or a kit of empty samples.

#include "ImportFixtures.h"
#include "LibgigFiles.h"
#include "Sf2Writer.h"

#include "instrument/ImportCommandLine.h"
#include "instrument/PinnedFile.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Writes instruments to disk with one thing wrong in them and checks what the import says and
// leaves behind. Damaged has libgig write a sound DLS or GIG file, spoils its bytes in memory and
// puts them back under the same path. The tests that import it read from one temporary folder and
// write to another, so an empty output folder proves that nothing was written. One test leaves the
// import out and looks at PinnedFile alone.
std::string Damaged(const libgigfiles::Damage &damage, const TempFolder &source)
{
    const std::string path = source.Path(std::string("keys") + damage.extension);
    std::string bytes = libgigfiles::Bytes(
        damage.extension == std::string(".gig") ? libgigfiles::WriteGig : libgigfiles::WriteDls, path);
    // The damage may change the length too, as the whole file is written anew afterwards.
    damage.apply(bytes);
    importfixtures::WriteText(path, bytes);
    return path;
}

TEST(HostileImport, DamagedDlsAndGigFilesAreRefusedWithTheirReason)
{
    // Each reason as the message begins.
    const std::map<std::string, std::string> reasons{
        {"dls-wave-link-past-the-pool-table",
         "it is no readable DLS file: a region links to sample 1073741824 of a pool table of 2"},
        {"dls-without-pool-table", "it is no readable DLS file: its pool table (ptbl chunk) is missing"},
        {"dls-huge-loop-count", "it is no readable DLS file: a sampler chunk (wsmp) counts 2130706432 loops but holds fewer"},
        {"dls-list-size-past-the-end", "it is no readable DLS file: its ins list runs past the end of its lins list"},
        {"gig-cut-short", "it is no readable GigaStudio file: it is cut short: its header gives "},
        {"gig-sample-without-data", "it is no readable GigaStudio file: a sample (wave list) has no data chunk"},
        {"gig-huge-loop-count",
         "it is no readable GigaStudio file: a sampler chunk (wsmp) counts 2130706432 loops but holds fewer"},
        {"gig-list-size-past-the-end", "it is no readable GigaStudio file: its lins list runs past the end of the file"},
    };
    // Fresh folders for each damage: a file left by one import would spoil the emptiness check of
    // the next.
    for (const libgigfiles::Damage &damage : libgigfiles::Hostile()) {
        TempFolder source, out;
        const instrument::KitImport kit = importfixtures::Import(Damaged(damage, source), out.Path());
        // A damage added to Hostile() without a reason here stops the test with its name; at()
        // below would throw instead.
        ASSERT_TRUE(reasons.count(damage.name)) << damage.name;
        // Only the beginning is compared, as a message may go on with sizes. substr cuts at the
        // message's own end, so an empty error compares unequal and does not throw.
        EXPECT_EQ(kit.error.substr(0, reasons.at(damage.name).size()), reasons.at(damage.name)) << damage.name;
        EXPECT_TRUE(std::filesystem::is_empty(out.Path())) << damage.name;
    }
}

// libgig opens by name: what it opens is the file the layout check read,
// even when another file has taken that name in between.
TEST(HostileImport, TheFileCheckedIsTheFileLibgigOpens)
{
    TempFolder folder;
    const std::string path = folder.Path("keys.dls");
    const std::string checked = libgigfiles::Bytes(libgigfiles::WriteDls, path);
    // Must be made before the rename below, while the name still leads to the first file.
    const instrument::PinnedFile pinned(path);
    ASSERT_TRUE(pinned.IsOpen());
    // The literal is split because D is a hex digit and would otherwise be read as part of \x7f.
    // The size field is 0x7FFFFFFF, little-endian.
    importfixtures::WriteText(folder.Path("swapped.dls"), "RIFF\xff\xff\xff\x7f" "DLS ");
    std::filesystem::rename(folder.Path("swapped.dls"), path);
    std::ifstream in(pinned.Path(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), checked);
}

// The sample rate of the DLS file's `nth` sample set to `rate`.
void SetRate(std::string &bytes, int nth, std::uint32_t rate)
{
    // In a fmt chunk the rate follows the 2-byte format tag and the 2-byte channel count, hence
    // offset 4. `nth` counts from 0.
    libgigfiles::Put32(bytes, libgigfiles::Body(bytes, "fmt ", nth) + 4, rate);
}

TEST(HostileImport, ASampleAtAnImpossibleRateIsAZoneLeftOut)
{
    // Just below the range, just above it, and a value past 2147483647, which would turn negative
    // in a signed 32-bit integer and be reported wrongly.
    for (const std::uint32_t rate : {0u, 384001u, 4000000000u}) {
        TempFolder source, out;
        const libgigfiles::Damage damage{"rate", ".dls", [rate](std::string &b) { SetRate(b, 1, rate); }};
        const instrument::KitImport kit = importfixtures::Import(Damaged(damage, source), out.Path());
        // The first sample is untouched, so the import goes through with one slot.
        ASSERT_EQ(kit.error, "") << rate;
        EXPECT_EQ(kit.record.SampleCount, 1) << rate;
        EXPECT_TRUE(importfixtures::Reports(kit, "region 2: left out: its sample cannot be read: its sample rate of " +
                                                     std::to_string(rate) + " Hz lies outside 1 Hz to 384 kHz"))
            << rate;
    }
}

// The font's only zone is the one left out, so here the same reason makes the whole import fail.
TEST(HostileImport, ASoundFontSampleAtAnImpossibleRateIsAZoneLeftOut)
{
    using namespace sf2fixture;
    Font font;
    font.samples = {Sample{"fast", std::vector<std::int16_t>(100, 1000), 2147483647}};
    font.zones = {Zone{{{KeyRange, Range(0, 127)}}, 0}};
    TempFolder source, out;
    importfixtures::WriteText(source.Path("fast.sf2"), Bytes(font));
    const instrument::KitImport kit = importfixtures::Import(source.Path("fast.sf2"), out.Path());
    EXPECT_EQ(kit.error, "no zone of preset \"Test Piano\" could be imported:\n"
                         "  zone 1 (instrument \"Fixture Instrument\"): left out: its sample cannot be read: "
                         "its sample rate of 2147483647 Hz lies outside 1 Hz to 384 kHz");
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

// Both samples unreadable: the message names each zone's reason, and the
// names read from the file reach the terminal escaped.
TEST(HostileImport, AFailedImportSaysEveryZonesReasonInPrintableText)
{
    TempFolder source, out;
    const libgigfiles::Damage damage{"names", ".dls", [](std::string &b) {
                                         SetRate(b, 0, 0);
                                         SetRate(b, 1, 0);
                                         // The new name has 11 characters like the old one, so no
                                         // chunk size changes. Searching again from the same place
                                         // ends, as the replaced text no longer matches. The
                                         // literal is split to keep C, d and e out of the \x07
                                         // escape.
                                         for (std::size_t at = b.find("Libgig Keys"); at != std::string::npos;
                                              at = b.find("Libgig Keys", at))
                                             b.replace(at, 11, "A\x1b[31mB\x07" "Cde");
                                     }};
    const std::string path = Damaged(damage, source);
    std::ostringstream printed, problems;
    EXPECT_EQ(instrument::RunImport(path, out.Path(), {}, printed, problems), 2);
    const std::string zeroHz = ": left out: its sample cannot be read: its sample rate of 0 Hz lies outside 1 Hz to 384 kHz\n";
    EXPECT_EQ(problems.str(), path + ": nothing written: no zone of preset \"A\\x1B[31mB\\x07Cde\" could be imported:\n" +
                                  "  region 1" + zeroHz + "  region 2" + zeroHz);
    // This run asks for "none", and the list of presets is expected in the second stream, where
    // the problems went above.
    std::ostringstream listed, listing;
    instrument::RunImport(path, out.Path(), {std::string("none")}, listed, listing);
    EXPECT_NE(listing.str().find("  1 A\\x1B[31mB\\x07Cde (bank 0, program 0)\n"), std::string::npos) << listing.str();
    EXPECT_EQ(listing.str().find('\x1b'), std::string::npos);
}

}  // namespace
