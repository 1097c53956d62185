// SFZ files as users write them, imported into kits: one row a case.

#include "ImportFixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using importfixtures::Slot;

struct SfzCase {
    // Also the source of the test's name, so two names must still differ once their punctuation
    // and spaces become underscores.
    const char *name;
    // Keyed by path below the source folder, so a row can put an included file in a subfolder.
    std::map<std::string, std::string> texts;  // the .sfz files; "main.sfz" is imported
    // A row can leave out a file that its text names, which is how the missing sample is tried.
    std::vector<std::string> samples;           // sample files to write, by path
    // Compared in order and in number. A sixth value of 1 marks a slot at a fixed pitch; rows
    // without it take the field's default.
    std::vector<Slot> slots;                    // START, END, KEY, FINE, VOLUME
    // An empty list demands an empty report. Otherwise the texts are looked for one by one, and
    // further lines in the report do no harm.
    std::vector<std::string> reported;          // texts the report must hold
};

// Some expected values are derived. C4 is key 60, so f#3 is 54. FINE is not negative: tune=-30 on
// root 60 becomes KEY 61 and FINE 70, as -100 + 70 = -30. A volume of -6 dB gives 127 *
// 10^(-6/20), rounded to 64. transpose=2 lowers KEY from 60 to 58, which sounds two semitones
// higher. Roots 48 and 72 are equally far from key 60, which goes to the lower one, so the split
// falls at 60/61; the upper slot then runs to 127 although its region stops at 90.
const SfzCase Cases[] = {
    {"note names and ranges",
     {{"main.sfz", "<group> lovel=1 hivel=127\n"
                   "<region> sample=low.wav lokey=c3 hikey=b3 pitch_keycenter=f#3\n"
                   "<region> sample=high.wav lokey=C4 hikey=c5 pitch_keycenter=60 // the upper half\n"}},
     {"low.wav", "high.wav"},
     {{48, 59, 54, 0, 127}, {60, 72, 60, 0, 127}},
     {}},
    {"inheritance, #define, tuning and volume",
     {{"main.sfz", "#define $ROOT 60\n<global> volume=-6\n<master> lokey=0 hikey=127\n"
                   "<group> pitch_keycenter=$ROOT tune=-30\n/* a block\n comment */\n<region> sample=a.wav\n"}},
     {"a.wav"},
     {{1, 127, 61, 70, 64}},
     {}},
    {"flats lower and sharps raise",
     {{"main.sfz", "<region> sample=a.wav lokey=bb2 hikey=C#5 pitch_keycenter=eb4\n"}},
     {"a.wav"},
     {{46, 73, 63, 0, 127}},
     {}},
    {"the nearest header wins",
     {{"main.sfz", "<control> key=40\n<global> key=50\n<master> key=55\n<group> key=60\n<region> sample=a.wav\n"}},
     {"a.wav"},
     {{60, 60, 60, 0, 127}},
     {}},
    {"a new global forgets the groups before it",
     {{"main.sfz", "<global>\n<group> tune=-30\n<region> sample=a.wav key=60\n<global>\n<region> sample=b.wav key=62\n"}},
     {"a.wav", "b.wav"},
     {{60, 60, 61, 70, 127}, {62, 62, 62, 0, 127}},
     {}},
    // Each header sets what the one below it sets again, and one opcode more: every
    // header's value is seen over the one above it.
    {"each header over the one above it",
     {{"main.sfz", "<control> lokey=10 hikey=100 pitch_keycenter=40 tune=10\n<global> hikey=90 pitch_keycenter=50 tune=20\n"
                   "<master> pitch_keycenter=55 tune=30\n<group> tune=40 volume=-6\n<region> sample=a.wav volume=0\n"}},
     {"a.wav"},
     {{10, 90, 55, 40, 127}},
     {}},
    {"a new global forgets the masters before it",
     {{"main.sfz", "<master> volume=-6\n<region> sample=a.wav key=60\n<global>\n<region> sample=b.wav key=62\n"}},
     {"a.wav", "b.wav"},
     {{60, 60, 60, 0, 64}, {62, 62, 62, 0, 127}},
     {}},
    {"transpose moves KEY",
     {{"main.sfz", "<region> sample=a.wav lokey=50 hikey=70 pitch_keycenter=60 transpose=2 tune=5\n"}},
     {"a.wav"},
     {{50, 70, 58, 5, 127}},
     {}},
    {"pitch_keytrack=0 plays at a fixed pitch",
     {{"main.sfz", "<region> sample=a.wav lokey=50 hikey=70 pitch_keycenter=60 pitch_keytrack=0\n"
                   "<region> sample=b.wav lokey=71 hikey=80 pitch_keycenter=75 pitch_keytrack=50\n"}},
     {"a.wav", "b.wav"},
     {{50, 70, 60, 0, 127, 1}, {71, 80, 75, 0, 127}},
     {}},
    {"the velocity layer holding 100",
     {{"main.sfz", "<region> sample=soft.wav lovel=1 hivel=90 key=60\n<region> sample=loud.wav lovel=91 hivel=127 key=60\n"}},
     {"soft.wav", "loud.wav"},
     {{60, 60, 60, 0, 127}},
     {"(soft.wav): velocities 1-90: only the layer holding velocity 100 is kept"}},
    {"the layers ending and starting at 100",
     {{"main.sfz", "<region> sample=soft.wav lovel=1 hivel=100 key=60\n<region> sample=loud.wav lovel=101 hivel=127 key=60\n"
                   "<region> sample=p.wav lovel=1 hivel=99 key=62\n<region> sample=f.wav lovel=100 hivel=127 key=62\n"}},
     {"soft.wav", "loud.wav", "p.wav", "f.wav"},
     {{60, 60, 60, 0, 127}, {62, 62, 62, 0, 127}},
     {"(loud.wav): velocities 101-127: only the layer holding velocity 100 is kept",
      "(p.wav): velocities 1-99: only the layer holding velocity 100 is kept"}},
    {"no layer holds 100: the loudest",
     {{"main.sfz", "<region> sample=p.wav lovel=1 hivel=50 key=60\n<region> sample=mf.wav lovel=51 hivel=80 key=60\n"}},
     {"p.wav", "mf.wav"},
     {{60, 60, 60, 0, 127}},
     {"(p.wav): velocities 1-50: only the loudest layer is kept"}},
    {"round robins and release triggers",
     {{"main.sfz", "<group> seq_length=2 key=60\n<region> sample=rr1.wav seq_position=1\n"
                   "<region> sample=rr2.wav seq_position=2\n<group> key=60\n<region> sample=rel.wav trigger=release\n"}},
     {"rr1.wav", "rr2.wav", "rel.wav"},
     {{60, 60, 60, 0, 127}},
     {"(rr2.wav): round robin 2 of 2; the first is kept", "(rel.wav): it plays on key release"}},
    {"missing sample, region without sample, unknown opcodes once",
     {{"main.sfz", "<region> sample=there.wav key=60 cutoff=500 ampeg_release=1\n"
                   "<region> sample=gone.wav key=62 cutoff=400\n<region> key=64\n<curve> v000=0\n"}},
     {"there.wav"},
     {{60, 60, 60, 0, 127}},
     {"opcodes not imported: cutoff, ampeg_release", "headers not imported: <curve>",
      "line 2 (gone.wav): its sample file \"gone.wav\" is missing", "line 3: it names no sample"}},
    {"paths with spaces, backslashes, default_path and another letter case",
     {{"main.sfz", "<control> default_path=Samples\\Grand Piano\\\n<region> sample=Soft C4.WAV key=60\n"}},
     {"Samples/Grand Piano/soft c4.wav"},
     {{60, 60, 60, 0, 127}},
     {}},
    {"#include from the main file's folder",
     {{"main.sfz", "<group> lokey=40 hikey=80\n#include \"inc/regions.sfz\"\n"},
      {"inc/regions.sfz", "<region> sample=x.wav pitch_keycenter=d4\n"}},
     {"x.wav"},
     {{40, 80, 62, 0, 127}},
     {}},
    {"overlapping ranges split by nearest root",
     {{"main.sfz", "<region> sample=a.wav lokey=0 hikey=127 pitch_keycenter=48\n"
                   "<region> sample=b.wav lokey=50 hikey=90 pitch_keycenter=72\n"}},
     {"a.wav", "b.wav"},
     {{1, 60, 48, 0, 127}, {61, 127, 72, 0, 127}},
     {}},
};

// GoogleTest finds this by argument lookup and shows the row's name in its messages; without it a
// struct is printed as raw bytes.
void PrintTo(const SfzCase &c, std::ostream *out) { *out << c.name; }

class SfzImport : public ::testing::TestWithParam<SfzCase> {};

// Writes the row's files into one temporary folder, imports main.sfz into another, then checks
// slots, report, kit path and sample files in turn.
TEST_P(SfzImport, WritesTheKit)
{
    const SfzCase &c = GetParam();
    TempFolder source, out;
    for (const auto &[name, text] : c.texts) importfixtures::WriteText(source.Path(name), text);
    for (const std::string &sample : c.samples) importfixtures::WriteSource(source.Path(sample));
    const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
    // An assertion, not an expectation: after a failed import the record holds nothing worth
    // comparing, so the test ends here.
    ASSERT_EQ(kit.error, "");
    EXPECT_EQ(importfixtures::SlotsOf(kit.record), c.slots);
    for (const std::string &text : c.reported) EXPECT_TRUE(importfixtures::Reports(kit, text)) << text;
    // front() on an empty report would be undefined, but GoogleTest evaluates the message only
    // when the check fails, and then the report has a line.
    if (c.reported.empty()) EXPECT_TRUE(kit.report.empty()) << kit.report.front();
    // The kit is named after the imported file, in capitals: main.sfz gives MAIN.MSP.
    EXPECT_EQ(kit.mspPath, out.Path("MAIN.MSP"));
    // Slots count from 1. The same length is expected of each one, so this proves that a slot's
    // file exists and is whole, not which source it came from.
    for (int slot = 1; slot <= kit.record.SampleCount; ++slot)
        EXPECT_EQ(importfixtures::ReadWav(importfixtures::SlotFile(kit.record, slot, out)).frames, 1000);
}

// Left and right halves of a sound, stored as two files panned apart, make one stereo slot.
TEST(SfzImportStereo, HalvesPannedApartBecomeOneStereoSample)
{
    TempFolder source, out;
    // Both regions sit on key 60 with the same full velocity range, so pan is all that tells them
    // apart.
    importfixtures::WriteText(source.Path("main.sfz"), "<region> sample=l.wav key=60 pan=-100\n<region> sample=r.wav key=60 pan=100\n");
    for (const char *name : {"l.wav", "r.wav"}) importfixtures::WriteSource(source.Path(name));
    const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
    ASSERT_EQ(kit.error, "");
    // Checked before slot 1 is opened. Two slots, or one half dropped as a duplicate, would mean
    // that the halves were not joined.
    ASSERT_EQ(kit.record.SampleCount, 1);
    EXPECT_EQ(importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out)).channels, 2);
    // Joining is reported even though no sound is lost, so a kit with joined halves has a report
    // that is not empty.
    EXPECT_TRUE(importfixtures::Reports(kit, "left and right halves of one sound, joined into a stereo sample"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SfzImport, ::testing::ValuesIn(Cases),
                         [](const auto &info) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, so "transpose moves KEY" becomes "transpose_moves_KEY".
                             std::string name = info.param.name;
                             // The loop changes the copy in place, so the row keeps its readable
                             // name for PrintTo. The cast matters because isalnum is undefined for
                             // negative char values.
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
