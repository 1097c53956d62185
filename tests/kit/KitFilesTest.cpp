/*
 * Tests export, checking and renaming of a kit on real files in temporary folders. Both operations
 * go in two steps: a plan is made from the kit and the folder, then carried out, and the tests
 * change the disk between the steps or repeat them to see what is kept. Results are judged by file
 * bytes, by the reported lines and by running the kit check on the outcome. A fixture kit with
 * long file names supplies the source, and each test builds its own.
 */
#include "KitFixtures.h"
#include "kit/FileCopy.h"
#include "kit/KitCommandLine.h"
#include "kit/KitExport.h"
#include "kit/KitRename.h"
#include "kit/SampleFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace kit;
using namespace kitfixtures;

namespace {

// A kit whose samples are named by made-up short names and a letter-case
// difference, as Add leaves them for long file names.
struct LongNamedKit {
    TempFolder folder;
    // Kept in memory beside the saved file, so a test that changes it must save it again before
    // anything that reads the kit by path.
    msp::MspRecord record = msp::NewRecord();
    LongNamedKit()
    {
        wavfixtures::WriteFile(folder.Path("Grand Piano 01.wav"), ToneWav(220));
        wavfixtures::WriteFile(folder.Path("Grand Piano 02.wav"), ToneWav(440));
        wavfixtures::WriteFile(folder.Path("strings.wav"), ToneWav(880));
        // The three ranges meet without gap or overlap, and each KEY is the MIDI note of its tone:
        // 220 Hz is 57, 440 Hz is 69, 880 Hz is 81. AddSlot stores START less one, so slot 2's 61
        // is stored as 60.
        AddSlot(record, "GRANDP~1", {1, 60, 57});
        AddSlot(record, "GRANDP~2", {61, 80, 69});
        AddSlot(record, "STRINGS", {81, 127, 81});
        SaveRecord(folder.Path("Long Kit.msp"), record);
    }
};

// Joins both streams, output first and errors after, so a test comparing `lines` with an exact
// text also proves that nothing else was printed on either.
int CheckStatus(const std::string &path, std::string &lines)
{
    std::ostringstream out, err;
    const int status = RunCheck(path, out, err);
    lines = out.str() + err.str();
    return status;
}

}  // namespace

TEST(KitFiles, ExportedKitPassesTheCheck)
{
    LongNamedKit kit;
    // Slot 3 gives up key 127, which the new slot 4 then has to itself.
    kit.record.EndKey[3] = 126;
    AddSlot(kit.record, "GONE", {127, 127, 127});
    SaveRecord(kit.folder.Path("Long Kit.msp"), kit.record);
    TempFolder stick;

    const ExportPlan plan = PlanExport(kit.folder.Path("Long Kit.msp"), stick.Path());
    ASSERT_EQ(plan.error, "");
    EXPECT_TRUE(plan.existing.empty());
    // A missing WAV file is listed here while plan.error stays empty, so the rest of the kit can
    // still be exported.
    ASSERT_EQ(plan.missing.size(), 1u);
    EXPECT_EQ(plan.missing[0], "slot 4 GONE: not copied: GONE.wav is missing");
    const ExportResult result = RunExport(plan, stick.Path());
    // The kit file comes first, then the WAV files in slot order under their sample names.
    EXPECT_EQ(result.copied, (std::vector<std::string>{"Long Kit.msp", "GRANDP~1.WAV", "GRANDP~2.WAV", "STRINGS.WAV"}));
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(FileBytes(stick.Path("GRANDP~2.WAV")), FileBytes(kit.folder.Path("Grand Piano 02.wav")));
    EXPECT_EQ(FileBytes(stick.Path("Long Kit.msp")), FileBytes(kit.folder.Path("Long Kit.msp")));

    std::string lines;
    // The exported kit still names GONE, so the check reports that one error and nothing about the
    // renamed files.
    EXPECT_EQ(CheckStatus(stick.Path("Long Kit.msp"), lines), KitHasErrors);
    EXPECT_EQ(lines, "slot 4: error: the WAV file \"GONE.wav\" is missing from the kit's folder\n");

    // A second export finds every file there, in any letter case; the ones
    // there byte for byte under their own names are shared, not copied again.
    std::rename(stick.Path("STRINGS.WAV").c_str(), stick.Path("Strings.wav").c_str());
    const ExportPlan again = PlanExport(kit.folder.Path("Long Kit.msp"), stick.Path());
    EXPECT_EQ(again.existing, (std::vector<std::string>{"Long Kit.msp", "Strings.wav"}));
    EXPECT_EQ(again.shared.size(), 2u);
    RunExport(again, stick.Path());
    EXPECT_EQ(FindSlotFile(stick.Path(), "STRINGS").FileName(), "STRINGS.WAV");
    EXPECT_EQ(FileBytes(stick.Path("STRINGS.WAV")), FileBytes(kit.folder.Path("strings.wav")));
}

TEST(KitFiles, ExportRefusesTheKitsOwnFolderAndNonKits)
{
    LongNamedKit kit;
    EXPECT_NE(PlanExport(kit.folder.Path("Long Kit.msp"), kit.folder.Path()).error.find("choose another folder"),
              std::string::npos);
    wavfixtures::WriteFile(kit.folder.Path("x.msp"), "nonsense");
    EXPECT_NE(PlanExport(kit.folder.Path("x.msp"), "/tmp/").error.find("not an MSP file"), std::string::npos);
}

TEST(KitFiles, CopyFailsOnAnUnwritableFolder)
{
    LongNamedKit kit;
    // The target's parent folder does not exist, hence the system's text for a missing path.
    const std::string error = CopyVerified(kit.folder.Path("strings.wav"), kit.folder.Path("no/such/folder/X.WAV"));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(KitFiles, RenameGivesEachFileItsSampleName)
{
    LongNamedKit kit;
    // Read before the renames, since the long name is gone afterwards.
    const std::string piano2 = FileBytes(kit.folder.Path("Grand Piano 02.wav"));
    const RenamePlan plan = PlanRenames(kit.record, kit.folder.Path());
    // strings.wav counts too: it differs from STRINGS.WAV only in letter case.
    ASSERT_EQ(plan.renames.size(), 3u);
    EXPECT_TRUE(plan.refused.empty());
    EXPECT_TRUE(ApplyRenames(plan).empty());
    EXPECT_EQ(FileBytes(kit.folder.Path("GRANDP~2.WAV")), piano2);
    std::string lines;
    // The kit file was not saved again; its sample names already fit the new file names.
    EXPECT_EQ(CheckStatus(kit.folder.Path("Long Kit.msp"), lines), KitClean);
    EXPECT_EQ(lines, "");
}

TEST(KitFiles, RenameNeverOverwrites)
{
    LongNamedKit kit;
    // Another file already holds the name STRINGS.WAV asks for, in another letter case.
    wavfixtures::WriteFile(kit.folder.Path("Strings.WAV"), "other");
    const RenamePlan plan = PlanRenames(kit.record, kit.folder.Path());
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0], "slot 3: Strings.WAV stays, STRINGS.WAV would replace another file");

    // A file that appears between the plan and the rename is not replaced either.
    wavfixtures::WriteFile(kit.folder.Path("GRANDP~1.WAV"), "newcomer");
    const std::vector<std::string> failures = ApplyRenames(plan);
    // Only slot 1 fails; the refused slot 3 adds no second failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("GRANDP~1.WAV exists already"), std::string::npos) << failures[0];
    EXPECT_EQ(FileBytes(kit.folder.Path("GRANDP~1.WAV")), "newcomer");
    EXPECT_EQ(FileBytes(kit.folder.Path("strings.wav")), ToneWav(880));
}

TEST(KitFiles, RenameLeavesWhatAppearsAfterThePlan)
{
    LongNamedKit kit;
    const RenamePlan plan = PlanRenames(kit.record, kit.folder.Path());
    ASSERT_EQ(plan.renames.size(), 3u);
    // A dangling link where GRANDP~1.WAV goes (no file behind it to see), and
    // a file where the case-only rename of strings.wav goes.
    ASSERT_EQ(::symlink("nowhere.wav", kit.folder.Path("GRANDP~1.WAV").c_str()), 0);
    // Needs a file system that tells letter case apart; otherwise this would overwrite strings.wav
    // itself.
    wavfixtures::WriteFile(kit.folder.Path("STRINGS.WAV"), "newcomer");

    const std::vector<std::string> failures = ApplyRenames(plan);
    // Slots 1 and 3 are blocked, while slot 2 has nothing in its way.
    EXPECT_EQ(failures.size(), 2u);
    char target[32] = {};
    // readlink returns the length, 11 for "nowhere.wav", and writes no terminator; the zeroed
    // buffer and the spare byte supply it for the comparison below.
    ASSERT_EQ(::readlink(kit.folder.Path("GRANDP~1.WAV").c_str(), target, sizeof target - 1), 11);
    EXPECT_STREQ(target, "nowhere.wav");
    EXPECT_EQ(FileBytes(kit.folder.Path("Grand Piano 01.wav")), ToneWav(220));
    EXPECT_EQ(FileBytes(kit.folder.Path("STRINGS.WAV")), "newcomer");
    EXPECT_EQ(FileBytes(kit.folder.Path("strings.wav")), ToneWav(880));
}
