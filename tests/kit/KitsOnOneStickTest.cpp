// Several kits exported into one folder, as on a musician's stick: none of
// them may end up playing another's sounds.
#include "KitFixtures.h"
#include "kit/FolderCheck.h"
#include "kit/FolderKits.h"
#include "kit/KitCommandLine.h"
#include "kit/KitExport.h"
#include "kit/KitFile.h"
#include "kit/SampleFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using namespace kit;
using namespace kitfixtures;

namespace {

// Every file of a folder and its bytes.
std::map<std::string, std::string> Contents(const std::string &folder)
{
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = FileBytes(entry.path());
    return files;
}

// A kit in a folder of its own whose samples C2, C3 and C4 are tones of the given pitches.
struct SourceKit {
    TempFolder folder;
    std::string path;
    std::map<std::string, std::string> sounds;  // slot name -> WAV bytes
    SourceKit(const std::string &mspName, std::map<std::string, double> tones)
        : path(folder.Path(mspName))
    {
        msp::MspRecord record = msp::NewRecord();
        int key = 36;
        for (const auto &[name, hertz] : tones) {
            sounds[name] = ToneWav(hertz);
            wavfixtures::WriteFile(folder.Path(name + ".WAV"), sounds[name]);
            AddSlot(record, name, {key, key + 11, key});
            key += 12;
        }
        SaveRecord(path, record);
    }
};

ExportResult Export(const SourceKit &kit, const std::string &stick)
{
    const ExportPlan plan = PlanExport(kit.path, stick);
    EXPECT_TRUE(plan.error.empty()) << plan.error;
    EXPECT_TRUE(plan.existing.empty());
    return RunExport(plan, stick);
}

// Each slot of the exported kit names a file on the stick holding the source slot's own sound.
void ExpectOwnSounds(const SourceKit &kit, const std::string &exported)
{
    const KitFile stickKit = ReadKitFile(exported);
    ASSERT_TRUE(stickKit.error.empty()) << stickKit.error;
    const KitFile source = ReadKitFile(kit.path);
    ASSERT_EQ(stickKit.record.SampleCount, source.record.SampleCount);
    for (int slot = 1; slot <= source.record.SampleCount; ++slot) {
        const SlotFile file = FindSlotFile(stickKit.folder, SlotFileName(stickKit.record, slot));
        EXPECT_EQ(file.match, WavMatch::Exact) << exported << " slot " << slot;
        EXPECT_EQ(FileBytes(file.path), kit.sounds.at(SlotFileName(source.record, slot))) << exported << " slot " << slot;
    }
    for (const Finding &finding : CheckKitFile(stickKit))
        EXPECT_NE(finding.severity, Severity::Error) << exported << ": " << finding.text;
}

}  // namespace

TEST(KitsOnOneStick, AKitNeverReplacesAnotherKitsSounds)
{
    TempFolder stick;
    const SourceKit piano("PIANO.MSP", {{"C2", 65.4}, {"C3", 130.8}, {"C4", 261.6}});
    const SourceKit strings("STRINGS.MSP", {{"C2", 98}, {"C3", 196}, {"C4", 392}});
    ASSERT_TRUE(Export(piano, stick.Path()).failed.empty());
    const auto pianoFiles = Contents(stick.Path());
    const std::string stringsSource = FileBytes(strings.path);

    const ExportPlan plan = PlanExport(strings.path, stick.Path());
    const ExportResult result = RunExport(plan, stick.Path());
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(plan.renamed.size(), 3u);
    const std::string report = ExportReport(plan, result, stick.Path());
    EXPECT_NE(report.find("slot 1 C2: exported as C2_2.WAV: C2.WAV there is named by PIANO.MSP, with another sound"),
              std::string::npos)
        << report;

    for (const auto &[name, bytes] : pianoFiles) EXPECT_EQ(FileBytes(stick.Path(name)), bytes) << name;
    EXPECT_EQ(FileBytes(strings.path), stringsSource);  // the source kit keeps its names
    ExpectOwnSounds(piano, stick.Path("PIANO.MSP"));
    ExpectOwnSounds(strings, stick.Path("STRINGS.MSP"));

    // A third kit with the piano's very C3 and a C4 of its own: C3 is shared, C4 gets the next free name.
    const SourceKit organ("ORGAN.MSP", {{"C3", 130.8}, {"C4", 523.3}});
    const auto before = Contents(stick.Path());
    const ExportPlan third = PlanExport(organ.path, stick.Path());
    ASSERT_EQ(third.shared.size(), 1u);
    EXPECT_NE(third.shared[0].find("C3.WAV"), std::string::npos);
    const ExportResult thirdResult = RunExport(third, stick.Path());
    EXPECT_EQ(thirdResult.copied, (std::vector<std::string>{"ORGAN.MSP", "C4_3.WAV"}));
    for (const auto &[name, bytes] : before) EXPECT_EQ(FileBytes(stick.Path(name)), bytes) << name;
    ExpectOwnSounds(organ, stick.Path("ORGAN.MSP"));
}

// Only a file no kit of the folder names is left to the replace question;
// a broken MSP file there is passed over, and said.
TEST(KitsOnOneStick, OnlyFilesNoKitNamesAreAskedAbout)
{
    TempFolder stick;
    const SourceKit piano("PIANO.MSP", {{"C2", 65.4}, {"C3", 130.8}});
    wavfixtures::WriteFile(stick.Path("C2.WAV"), "a stray file");
    wavfixtures::WriteFile(stick.Path("BROKEN.MSP"), "KMSP00 and nothing more");
    const ExportPlan plan = PlanExport(piano.path, stick.Path());
    EXPECT_EQ(plan.existing, (std::vector<std::string>{"C2.WAV"}));
    EXPECT_TRUE(plan.renamed.empty());
    ASSERT_EQ(plan.notes.size(), 1u);
    EXPECT_NE(plan.notes[0].find("BROKEN.MSP: it holds only 23 of the 2644 bytes"), std::string::npos) << plan.notes[0];

    // Exporting the same kit again replaces its own old copy: its names are not another kit's.
    RunExport(plan, stick.Path());
    wavfixtures::WriteFile(piano.folder.Path("C3.WAV"), ToneWav(140));
    const ExportPlan again = PlanExport(piano.path, stick.Path());
    EXPECT_TRUE(again.renamed.empty());
    EXPECT_EQ(again.existing, (std::vector<std::string>{"C3.WAV", "PIANO.MSP"}));
}

// A stick checked as a whole: each kit in its block, then the files between them.
TEST(KitsOnOneStick, AFolderIsCheckedKitByKitAndAsAWhole)
{
    TempFolder stick;
    for (const char *name : {"C2.WAV", "C3.WAV", "SPARE.WAV", "c2.wav"}) wavfixtures::WriteFile(stick.Path(name), ToneWav());
    msp::MspRecord first = msp::NewRecord(), second = msp::NewRecord(), broken = msp::NewRecord();
    AddSlot(first, "C2", {1, 127, 60});
    AddSlot(second, "C3", {1, 127, 60});
    AddSlot(broken, "GONE", {1, 127, 60});
    SaveRecord(stick.Path("A.MSP"), first);
    SaveRecord(stick.Path("B.MSP"), second);
    SaveRecord(stick.Path("C.MSP"), broken);
    std::ostringstream out, err;
    EXPECT_EQ(RunCheckFolder(stick.Path(), out, err), KitHasErrors);
    const std::string text = out.str();
    for (const std::string &part : std::vector<std::string>{"==> " + stick.Path("A.MSP") + " <==\n", "\n==> " + stick.Path("C.MSP") + " <==\nslot 1: error",
                                   "\n==> " + stick.Path() + " <==\nfolder: warning: no kit plays SPARE.WAV\n",
                                   "folder: warning: C2.WAV and c2.wav differ only in letter case",
                                   "folder: 3 kit(s), 4 WAV file(s), "})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(text.find("no kit plays C3.WAV"), std::string::npos) << text;
    EXPECT_NE(text.find(" free on its file system\n"), std::string::npos) << text;
}
