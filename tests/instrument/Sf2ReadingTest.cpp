// The program reads a SoundFont's preset data itself; libgig read it
// before. Each font here, written to try the generators' corners (global
// zones, clamped values, offsets, loops), reads zone for zone as libgig's
// regions give it.

#include "ImportFixtures.h"
#include "Sf2Writer.h"

#include "instrument/ReadInstrument.h"

#include <SF.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using namespace sf2fixture;

// Generators the fixture writer has no name for.
constexpr std::uint16_t StartCoarseOffset = 4, EndCoarseOffset = 12, StartLoopCoarseOffset = 45, EndLoopCoarseOffset = 50;

// What a zone says: keys, velocities, root, tuning, pan, loop, offset, end.
using Facts = std::tuple<int, int, int, int, int, int, int, std::int64_t, std::int64_t, std::uint64_t, std::int64_t>;

// Both bounds are inclusive. The default is the full 0-127, which SpanOf hands back when a region
// gives no usable range.
struct Span {
    int lo = 0, hi = 127;
};

// One bad bound discards both, so nothing is clamped: (5, 200) becomes 0-127, not 5-127.
Span SpanOf(int lo, int hi)
{
    if (lo == static_cast<int>(sf2::NONE) || hi == static_cast<int>(sf2::NONE) || lo < 0 || hi > 127) return {};
    return {lo, hi};
}

// The zones as libgig's regions give them, each preset region over each of its instrument's.
std::vector<Facts> LibgigFacts(const std::string &path)
{
    // The sf2::File works on riff through a pointer, so riff is declared first and thus destroyed
    // last.
    RIFF::File riff(path);
    sf2::File file(&riff);
    std::vector<Facts> facts;
    // Joins a fine and a coarse generator into one distance in sample points. The casts read both
    // as signed 16-bit amounts: a fine value of -9 with a coarse value of 1 gives -9 + 32768 =
    // 32759.
    const auto shift = [](int fine, int coarse) {
        return static_cast<std::int64_t>(static_cast<std::int16_t>(fine)) + 32768 * static_cast<std::int16_t>(coarse);
    };
    sf2::Preset &preset = *file.GetPreset(0);
    // Preset regions outside, instrument regions inside: the test compares whole vectors, so the
    // order of the facts counts as much as their values.
    for (int p = 0; p < preset.GetRegionCount(); ++p) {
        sf2::Region &outer = *preset.GetRegion(p);
        for (int i = 0; i < outer.pInstrument->GetRegionCount(); ++i) {
            sf2::Region &region = *outer.pInstrument->GetRegion(i);
            const Span pk = SpanOf(outer.loKey, outer.hiKey), rk = SpanOf(region.loKey, region.hiKey);
            const Span pv = SpanOf(outer.minVel, outer.maxVel), rv = SpanOf(region.minVel, region.maxVel);
            // A note must fall in both ranges to sound. Preset keys 20-100 over instrument keys
            // 10-50 leave 20-50, and over 51-127 they leave 51-100.
            const Span keys{std::max(pk.lo, rk.lo), std::min(pk.hi, rk.hi)}, vels{std::max(pv.lo, rv.lo), std::min(pv.hi, rv.hi)};
            // Ranges that don't meet give a low bound above the high one. In the "coarse offsets"
            // font, keys 2-3 under a preset's 20-100 give 20 and 3, and the pair is dropped.
            if (keys.lo > keys.hi || vels.lo > vels.hi) continue;
            const int root = region.GetUnityNote();
            // The flag alone is not enough: an empty or reversed loop counts as none, and both
            // loop facts are then -1.
            const bool loop = region.HasLoop && region.LoopEnd > region.LoopStart;
            // The shift is relative to the sample's own end, while the fact counts from its start.
            // For 1000 points and an end offset of -7 that is 993; a shift of zero is stored as
            // -1, meaning the sample's own end.
            const std::int64_t end = shift(region.endAddrsOffset, region.endAddrsCoarseOffset);
            const std::int64_t frames = region.pSample->End - region.pSample->Start;
            // Tuning is summed in cents, a semitone counting 100, and the sample's correction is
            // read as a signed byte so that -12 does not turn into 244. Pan goes from libgig's 64
            // steps a side to 100, the division dropping the fraction: 7 becomes 10. A negative
            // start is held at 0.
            facts.emplace_back(keys.lo, keys.hi, vels.lo, vels.hi, root >= 0 && root <= 127 ? root : 60,
                               region.GetCoarseTune(&outer) * 100 + region.GetFineTune(&outer) +
                                   static_cast<std::int8_t>(region.pSample->PitchCorrection),
                               region.GetPan(&outer) * 100 / 64, loop ? std::int64_t{region.LoopStart} : -1,
                               loop ? std::int64_t{region.LoopEnd} : -1,
                               static_cast<std::uint64_t>(std::max<std::int64_t>(0, shift(region.startAddrsOffset, region.startAddrsCoarseOffset))),
                               end != 0 ? std::max<std::int64_t>(0, frames + end) : -1);
        }
    }
    return facts;
}

// Fills the tuple in the same order as LibgigFacts, with -1 again for a missing loop or end. A
// failed read returns no facts, which the comparison then shows as a mismatch, because the
// expected list must not be empty.
std::vector<Facts> OwnFacts(const std::string &path)
{
    const instrument::ReadResult read = instrument::ReadInstrument(path);
    std::vector<Facts> facts;
    if (!read.instrument) return facts;
    for (const instrument::Zone &z : read.instrument->presets[0].zones)
        facts.emplace_back(z.loKey, z.hiKey, z.loVel, z.hiVel, z.rootKey, z.tuneCents, z.pan, z.loop ? std::int64_t(z.loop->start) : -1,
                           z.loop ? std::int64_t(z.loop->end) : -1, z.offset, z.end ? std::int64_t(*z.end) : -1);
    return facts;
}

// BrokenZonesRefuseTheFileAsLibgigDid takes the first font and edits its zones by index, so the
// order of the fonts and of that font's zones must hold.
std::vector<std::pair<const char *, Font>> Fonts()
{
    Sample looped{"looped", std::vector<std::int16_t>(100000, 100)};
    // The sample is long enough for coarse loop offsets: 900 - 5 + 32768 = 33663 is still inside
    // its 100000 points.
    looped.loopStart = 100, looped.loopEnd = 900;
    const Sample plain{"plain", std::vector<std::int16_t>(1000, 100), 44100, 67, -12};
    std::vector<std::pair<const char *, Font>> fonts;
    Font globals;
    globals.samples = {looped, plain};
    // The leading global zone gives defaults that a later zone's own generators replace: the next
    // zone keeps keys 10-50 but pans to 250 instead of -500.
    globals.zones = {Zone{{{KeyRange, Range(10, 50)}, {Pan, Signed(-500)}, {FineTune, Signed(30)}, {CoarseTune, Signed(2)},
                           {RootKey, 40}, {SampleModes, 1}, {StartOffset, 5}, {StartLoopOffset, Signed(-3)}},
                          0, true},
                     Zone{{{VelRange, Range(1, 90)}, {Pan, Signed(250)}}, 0},
                     Zone{{{KeyRange, Range(51, 127)}, {EndOffset, Signed(-7)}, {EndLoopOffset, Signed(4)}, {SampleModes, 0}}, 1},
                     Zone{{{Pan, Signed(-100)}, {FineTune, Signed(-150)}, {SampleModes, 3}}, 0},
                     Zone{{{Pan, Signed(7)}}, 0, true}};  // a second global zone counts for nothing
    // Preset tuning adds to the instrument's instead of replacing it. For the first sounding zone,
    // coarse 2 - 1 and fine 30 + 10 make 140 cents.
    globals.presetZones = {Zone{{{Pan, Signed(100)}, {FineTune, Signed(10)}, {KeyRange, Range(20, 100)}}, 0, true},
                           Zone{{{CoarseTune, Signed(-1)}}, 0}};
    fonts.emplace_back("global zones", globals);
    Font clamps = globals;
    // Index 1 is the first zone after the global one. The format ends pan at 500, keys at 127 and
    // coarse tuning at 120, and these amounts pass those limits.
    clamps.zones[1].gens = {{Pan, Signed(600)}, {KeyRange, Range(5, 200)}, {RootKey, Signed(200)}, {CoarseTune, Signed(300)},
                            {EndOffset, Signed(12)}};
    fonts.emplace_back("values past their ranges", clamps);
    Font coarse;
    coarse.samples = {looped};
    coarse.zones = {Zone{{{VelRange, Range(5, 60)}, {EndOffset, Signed(-9)}, {StartCoarseOffset, 1}, {EndCoarseOffset, 1}, {SampleModes, 1},
                          {EndLoopOffset, Signed(-5)}, {StartLoopCoarseOffset, 1}, {EndLoopCoarseOffset, 1}},
                         0, true},
                    Zone{{}, 0}, Zone{{{KeyRange, Range(2, 3)}}, 0}};
    // The second zone's velocities replace the global 20-100, so 7-80 meets the instrument's 5-60
    // and leaves 7-60.
    coarse.presetZones = {Zone{{{VelRange, Range(20, 100)}, {KeyRange, Range(20, 100)}, {Pan, Signed(-300)}}, 0, true},
                          Zone{{{VelRange, Range(7, 80)}}, 0}};
    fonts.emplace_back("coarse offsets", coarse);
    return fonts;
}

TEST(Sf2Reading, ZonesAsLibgigGaveThem)
{
    for (const auto &[name, font] : Fonts()) {
        TempFolder folder;
        const std::string path = folder.Path("font.sf2");
        importfixtures::WriteText(path, Bytes(font));
        const std::vector<Facts> expected = LibgigFacts(path);
        // Two empty lists would compare equal, so libgig must have found zones for the next check
        // to mean anything.
        EXPECT_FALSE(expected.empty()) << name;
        EXPECT_EQ(OwnFacts(path), expected) << name;
    }
}

// A loop that leaves its sample, or a preset zone naming a sample the file
// lacks, made libgig refuse the whole file; so does the reading.
TEST(Sf2Reading, BrokenZonesRefuseTheFileAsLibgigDid)
{
    Font loop = Fonts()[0].second;
    // This zone plays the looped sample, whose loop starts at 100, so -200 puts the start 100
    // points before the sample.
    loop.zones[3].gens.push_back({StartLoopOffset, Signed(-200)});
    Font sample = Fonts()[0].second;
    sample.presetZones[1].gens.push_back({SampleId, 999});
    for (const auto &[font, reason] : {std::pair(loop, "invalid loops"), std::pair(sample, "missing samples")}) {
        TempFolder folder;
        const std::string path = folder.Path("font.sf2");
        importfixtures::WriteText(path, Bytes(font));
        EXPECT_THROW(LibgigFacts(path), RIFF::Exception) << reason;
        EXPECT_EQ(instrument::ReadInstrument(path).error.English(), std::string("it is no readable SoundFont: Broken SF2 file (") + reason + ")");
    }
}

}  // namespace
