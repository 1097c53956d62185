// The report of an import: a summary a person reads at a glance, every line
// when asked for.

#include "ImportFixtures.h"

#include "instrument/ImportCommandLine.h"
#include "instrument/ImportSummary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Holds(const std::vector<std::string> &lines, const std::string &text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.find(text) != std::string::npos; });
}

// As a General MIDI piano is made: 24 ranges of 5 keys, each in 6 velocity
// layers, a few release zones and an opcode that is not imported.
std::string GmLikeSfz()
{
    std::string sfz = "<group> cutoff=300\n";
    for (int range = 0; range < 24; ++range)
        for (int layer = 0; layer < 6; ++layer)
            sfz += "<region> sample=a.wav lokey=" + std::to_string(range * 5) + " hikey=" + std::to_string(range * 5 + 4) +
                   " pitch_keycenter=" + std::to_string(range * 5 + 2) + " lovel=" + std::to_string(layer * 21 + 1) +
                   " hivel=" + std::to_string(layer * 21 + 21) + "\n";
    for (int key = 0; key < 3; ++key) sfz += "<region> sample=a.wav key=" + std::to_string(60 + key) + " trigger=release\n";
    return sfz;
}

struct Printed {
    int status;
    std::vector<std::string> out;
};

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
    EXPECT_FALSE(Holds(summary.out, "velocities 1-21"));

    // Verbose: the kit written, then a line for every zone left out.
    const Printed verbose = RunImport(GmLikeSfz(), true);
    EXPECT_EQ(verbose.status, 1);
    EXPECT_GE(verbose.out.size(), 1u + 120 + 3);
    EXPECT_TRUE(Holds(verbose.out, "velocities 1-21: only the layer holding velocity 100 is kept"));
    EXPECT_TRUE(Holds(verbose.out, "it plays on key release"));
    EXPECT_FALSE(Holds(verbose.out, "--verbose"));
}

// However many kinds of finding and notes, the summary keeps to its lines
// and says how many it leaves to the full report.
TEST(ImportReport, TheSummaryIsCutToItsLines)
{
    instrument::SummaryFacts facts;
    facts.slotCount = 4, facts.stereoSlots = 2, facts.largestTransposition = 7, facts.largestWhere = "keys 1-9 of A.WAV";
    for (std::size_t kind = 0; kind < instrument::FindingKinds; ++kind) facts.tally.Add(static_cast<instrument::Finding>(kind));
    facts.notes = {"note one", "note two"};
    facts.reportLines = 40;
    const std::vector<std::string> lines = instrument::SummaryLines(facts);
    ASSERT_EQ(lines.size(), instrument::MostSummaryLines);
    EXPECT_EQ(lines[0], "keys transposed by at most 7 semitones, at keys 1-9 of A.WAV");
    EXPECT_EQ(lines[1], "stereo: 2 of the 4 slots");
    EXPECT_EQ(lines.back(), "and 8 more findings: the full report lists them (40 lines)");

    facts.notes.clear();
    facts.tally = {};
    facts.tally.Add(instrument::Finding::OtherLayer);
    EXPECT_EQ(instrument::SummaryLines(facts).size(), 3u);
}

}  // namespace
