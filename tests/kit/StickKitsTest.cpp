// A stick's kits as the stick window lists them, and a kit taken off it.
#include "KitFixtures.h"
#include "kit/FolderKits.h"
#include "kit/KitFile.h"
#include "kit/StickKits.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kit;
using namespace kitfixtures;

namespace {

struct Stick : ThreeKitStick {
    std::uint64_t Size(const std::string &name) const { return std::filesystem::file_size(folder.Path(name)); }
};

}  // namespace

TEST(StickKits, EachKitWithItsSizeCheckAndSharedFiles)
{
    const Stick stick;
    const std::vector<StickKit> rows = ReadStickKits(stick.folder.Path());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "ORGAN.MSP");
    EXPECT_GE(rows[0].errors, 1);
    EXPECT_EQ(rows[0].bytes, stick.Size("ORGAN.MSP"));
    EXPECT_EQ(rows[1].name, "PIANO.MSP");
    EXPECT_EQ(rows[1].samples, 2);
    EXPECT_EQ(rows[1].errors, 0);
    EXPECT_EQ(rows[1].bytes, stick.Size("PIANO.MSP") + stick.Size("C2.WAV") + stick.Size("C3.WAV"));
    EXPECT_EQ(rows[1].shared, std::vector<std::string>{"C3.WAV"});
    EXPECT_EQ(rows[2].shared, std::vector<std::string>{"C3.WAV"});
    EXPECT_EQ(rows[2].errors, 0);
}

// Removing a kit takes its MSP file and the WAV files only it plays; every
// WAV file another kit names stays, and that kit still checks clean.
TEST(StickKits, RemovingAKitKeepsEveryWavAnotherKitNames)
{
    const Stick stick;
    const KitRemoval removal = PlanKitRemoval(ReadFolderKits(stick.folder.Path()), "PIANO.MSP");
    EXPECT_EQ(removal.wavs, std::vector<std::string>{"C2.WAV"});
    EXPECT_EQ(removal.kept, std::vector<std::string>{"C3.WAV"});
    EXPECT_TRUE(RemoveKit(stick.folder.Path(), removal).empty());
    for (const auto &[name, there] : std::vector<std::pair<const char *, bool>>{
             {"PIANO.MSP", false}, {"C2.WAV", false}, {"C3.WAV", true}, {"D3.WAV", true}, {"STRINGS.MSP", true}})
        EXPECT_EQ(std::filesystem::exists(stick.folder.Path(name)), there) << name;
    const std::vector<StickKit> rows = ReadStickKits(stick.folder.Path());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "STRINGS.MSP");
    EXPECT_EQ(rows[1].errors, 0);
    EXPECT_TRUE(rows[1].shared.empty());
}

// An MSP file that cannot be deleted keeps its WAV files too.
TEST(StickKits, AKitThatCannotBeRemovedKeepsItsWavs)
{
    const Stick stick;
    KitRemoval removal = PlanKitRemoval(ReadFolderKits(stick.folder.Path()), "PIANO.MSP");
    removal.msp = "NOSUCH.MSP";
    const std::vector<std::string> failed = RemoveKit(stick.folder.Path(), removal);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("NOSUCH.MSP: No such file or directory"), std::string::npos) << failed[0];
    EXPECT_TRUE(std::filesystem::exists(stick.folder.Path("C2.WAV")));
}

// The WAV files no kit plays, and none while a kit of the folder cannot be
// read: it might play any of them. Removing a kit then keeps its WAV files.
TEST(StickKits, UnusedWavsAreThoseNoReadableKitCouldPlay)
{
    const Stick stick;
    wavfixtures::WriteFile(stick.folder.Path("SPARE.WAV"), ToneWav(440, 0.1));
    EXPECT_EQ(FindUnusedWavs(stick.folder.Path()).names, std::vector<std::string>{"SPARE.WAV"});
    EXPECT_TRUE(DeleteFiles(stick.folder.Path(), {"SPARE.WAV"}).empty());
    EXPECT_FALSE(std::filesystem::exists(stick.folder.Path("SPARE.WAV")));

    wavfixtures::WriteFile(stick.folder.Path("SPARE.WAV"), ToneWav(440, 0.1));
    wavfixtures::WriteFile(stick.folder.Path("BROKEN.MSP"), "KMSP00 cut short");
    const UnusedWavs unused = FindUnusedWavs(stick.folder.Path());
    EXPECT_TRUE(unused.names.empty());
    ASSERT_EQ(unused.unreadable.size(), 1u);
    const KitRemoval removal = PlanKitRemoval(ReadFolderKits(stick.folder.Path()), "PIANO.MSP");
    EXPECT_TRUE(removal.wavs.empty());
    EXPECT_EQ(removal.kept, (std::vector<std::string>{"C2.WAV", "C3.WAV"}));
    EXPECT_EQ(removal.unreadable, unused.unreadable);
}
