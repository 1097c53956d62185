// The report of an import: a summary a person reads at a glance, every line
// when asked for.

#include "ImportFixtures.h"

#include "instrument/ImportCommandLine.h"
#include "instrument/ImportSummary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Tests how the findings of an import become text, at two levels. The first test imports a
// generated instrument end to end and checks the printed output, short and verbose. The other two
// skip the import: they fill in a SummaryFacts by hand and compare what SummaryLines makes of it,
// so the exact wording and the cut to length are pinned without any sample files. The printed
// output is split into lines first, so that the tests can count lines as well as search them.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Matches a part of a line, so a test can name the telling words and ignore paths and counts
// around them. The text must lie within one line.
bool Holds(const std::vector<std::string> &lines, const std::string &text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.find(text) != std::string::npos; });
}

// As a General MIDI piano is made: 24 ranges of 5 keys, each in 6 velocity
// layers, a few release zones and an opcode that is not imported.
std::string GmLikeSfz()
{
    // The opcode stands in a group header, so the regions after it inherit it. The root is the
    // middle of its five keys, so no key is more than 2 semitones away: range 0 has keys 0-4 and
    // root 2. Layer 0 takes velocities 1-21 and layer 4 takes 85-105, which holds 100. Keeping
    // that layer leaves 24 zones and drops 5 * 24 = 120.
    std::string sfz = "<group> cutoff=300\n";
    for (int range = 0; range < 24; ++range)
        for (int layer = 0; layer < 6; ++layer)
            sfz += "<region> sample=a.wav lokey=" + std::to_string(range * 5) + " hikey=" + std::to_string(range * 5 + 4) +
                   " pitch_keycenter=" + std::to_string(range * 5 + 2) + " lovel=" + std::to_string(layer * 21 + 1) +
                   " hivel=" + std::to_string(layer * 21 + 21) + "\n";
    // Keys 60 to 62, with no velocity limits, so these three count as release zones and not as
    // another layer.
    for (int key = 0; key < 3; ++key) sfz += "<region> sample=a.wav key=" + std::to_string(60 + key) + " trigger=release\n";
    return sfz;
}

struct Printed {
    int status;
    std::vector<std::string> out;
};

// Runs the import as the command line does, with its output caught in streams. The errors are
// caught too but not returned, so a failure shows only in the status and the missing lines.
Printed RunImport(const std::string &sfz, bool verbose)
{
    TempFolder source, out;
    importfixtures::WriteText(source.Path("gm.sfz"), sfz);
    importfixtures::WriteSource(source.Path("a.wav"));
    std::ostringstream printed, errors;
    instrument::ImportOptions options;
    options.verbose = verbose;
    const int status = instrument::RunImport(source.Path("gm.sfz"), out.Path(), options, printed, errors);
    return {status, Lines(printed.str())};
}

TEST(ImportReport, ManyVelocityLayersMakeAShortSummary)
{
    // Status 1 is expected although a kit is written: zones were left out of it.
    const Printed summary = RunImport(GmLikeSfz(), false);
    EXPECT_EQ(summary.status, 1);
    EXPECT_LE(summary.out.size(), 10u);
    EXPECT_TRUE(Holds(summary.out, "wrote "));
    EXPECT_TRUE(Holds(summary.out, ": 24 samples"));
    EXPECT_TRUE(Holds(summary.out, "keys transposed by at most 2 semitones, at keys 0-4 of "));
    EXPECT_TRUE(Holds(summary.out, "left out: 120 zones of other velocity layers"));
    EXPECT_TRUE(Holds(summary.out, "left out: 3 zones played on key release"));
    EXPECT_TRUE(Holds(summary.out, "cutoff"));
    EXPECT_TRUE(Holds(summary.out, "--verbose prints the whole report"));
    // The velocity range of a dropped layer belongs to the line for its zone, which only the full
    // report has.
    EXPECT_FALSE(Holds(summary.out, "velocities 1-21"));

    // Verbose: the kit written, then a line for every zone left out.
    const Printed verbose = RunImport(GmLikeSfz(), true);
    EXPECT_EQ(verbose.status, 1);
    // One line for the kit, 120 for the other layers and 3 for the release zones; further lines,
    // as for the opcode, are allowed.
    EXPECT_GE(verbose.out.size(), 1u + 120 + 3);
    EXPECT_TRUE(Holds(verbose.out, "velocities 1-21: only the layer holding velocity 100 is kept"));
    EXPECT_TRUE(Holds(verbose.out, "it plays on key release"));
    EXPECT_FALSE(Holds(verbose.out, "--verbose"));
}

// Each kind of finding in the summary's words, counted one and two.
TEST(ImportReport, TheSummaryCountsEachKindInItsWords)
{
    using instrument::Finding;
    struct Case {
        Finding finding;
        const char *one, *two;
    };
    const Case cases[] = {
        {Finding::OtherLayer,
         "left out: 1 zone of other velocity layers (the layer holding velocity 90, else the loudest, is kept)",
         "left out: 2 zones of other velocity layers (the layer holding velocity 90, else the loudest, is kept)"},
        {Finding::RoundRobin, "left out: 1 zone of later round robins (the first is kept)",
         "left out: 2 zones of later round robins (the first is kept)"},
        {Finding::Release, "left out: 1 zone played on key release", "left out: 2 zones played on key release"},
        {Finding::Unplayable,
         "left out: 1 zone that cannot be imported as the file gives them (each reason in the full report)",
         "left out: 2 zones that cannot be imported as the file gives them (each reason in the full report)"},
        {Finding::NearerInPitch, "left out: 1 zone whose every key a zone nearer in pitch plays",
         "left out: 2 zones whose every key a zone nearer in pitch plays"},
        {Finding::Stacked,
         "left out: 1 zone sounding with another over the same keys from the same root (one zone plays each key)",
         "left out: 2 zones sounding with another over the same keys from the same root (one zone plays each key)"},
        {Finding::TooManyZones, "left out: 1 zone beyond the kit's slots (their neighbours play their keys)",
         "left out: 2 zones beyond the kit's slots (their neighbours play their keys)"},
        {Finding::Unreadable, "left out: 1 zone whose sample cannot be read",
         "left out: 2 zones whose sample cannot be read"},
        {Finding::LoopLeftOut, "changed: 1 zone play unlooped (the loop lies outside the part of the sample played)",
         "changed: 2 zones play unlooped (the loop lies outside the part of the sample played)"},
        {Finding::FineLeftOut, "changed: 1 zone with FINE 0 (the tuning takes KEY outside the keyboard)",
         "changed: 2 zones with FINE 0 (the tuning takes KEY outside the keyboard)"},
        {Finding::LayersLoopApart, "changed: 1 slot plays unlooped (the loops of the zones mixed into it do not line up)",
         "changed: 2 slots play unlooped (the loops of the zones mixed into it do not line up)"},
    };
    for (const Case &c : cases) {
        // Fresh facts for each kind, so the counts start at zero. Comparing the whole vector also
        // shows that kinds without findings add no line. Velocity 90 differs from the 100 of the
        // import above, which proves that the wording takes it from the facts.
        instrument::SummaryFacts facts;
        facts.layerVelocity = 90;
        facts.tally.Add(c.finding);
        EXPECT_EQ(instrument::SummaryLines(facts), std::vector<std::string>{c.one});
        facts.tally.Add(c.finding);
        EXPECT_EQ(instrument::SummaryLines(facts), std::vector<std::string>{c.two});
    }
    // One semitone is the singular case; the plural is checked in the other tests.
    instrument::SummaryFacts facts;
    facts.largestTransposition = 1, facts.largestWhere = "keys 1-2 of A.WAV";
    EXPECT_EQ(instrument::SummaryLines(facts), std::vector<std::string>{"keys transposed by at most 1 semitone, at keys 1-2 of A.WAV"});
}

// However many kinds of finding and notes, the summary keeps to its lines
// and says how many it leaves to the full report.
TEST(ImportReport, TheSummaryIsCutToItsLines)
{
    instrument::SummaryFacts facts;
    facts.slotCount = 4, facts.stereoSlots = 2, facts.largestTransposition = 7, facts.largestWhere = "keys 1-9 of A.WAV";
    // One finding of each kind gives each its own line. With the eleven kinds tabled above, two
    // lines of facts and two notes, that makes 15: seven are shown and the last line counts the
    // other 8. A new kind of finding changes that number.
    for (std::size_t kind = 0; kind < instrument::FindingKinds; ++kind) facts.tally.Add(static_cast<instrument::Finding>(kind));
    facts.notes = {"note one", "note two"};
    facts.reportLines = 40;
    const std::vector<std::string> lines = instrument::SummaryLines(facts);
    ASSERT_EQ(lines.size(), instrument::MostSummaryLines);
    EXPECT_EQ(lines[0], "keys transposed by at most 7 semitones, at keys 1-9 of A.WAV");
    EXPECT_EQ(lines[1], "stereo: 2 of the 4 slots");
    EXPECT_EQ(lines.back(), "and 8 more findings: the full report lists them (40 lines)");

    // The transposition and stereo facts stay set, so with one finding there are three lines. They
    // fit, so no closing line is added even though reportLines is still 40.
    facts.notes.clear();
    facts.tally = {};
    facts.tally.Add(instrument::Finding::OtherLayer);
    EXPECT_EQ(instrument::SummaryLines(facts).size(), 3u);
}

}  // namespace
