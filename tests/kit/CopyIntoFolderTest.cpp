// Copying a WAV file into a kit's folder: verified, and never over another file.
#include "kit/CopyIntoFolder.h"
#include "msp/TempFolder.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, so comparing with the expected bytes fails.
std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Outcome = kit::CopyInto::Outcome;

// Source and kit are separate folders, so both can hold a file of the same name.
struct Folders {
    TempFolder from, kit;
};

}  // namespace

TEST(CopyIntoFolder, CopiesUnderItsOwnName)
{
    Folders f;
    wavfixtures::WriteFile(f.from.Path("Piano C3.wav"), "RIFF-one");
    const kit::CopyInto copy = kit::CopyIntoFolder(f.from.Path("Piano C3.wav"), f.kit.Path());
    EXPECT_EQ(copy.outcome, Outcome::Copied);
    EXPECT_EQ(copy.path, f.kit.Path("Piano C3.wav"));
    EXPECT_EQ(Read(f.kit.Path("Piano C3.wav")), "RIFF-one");
}

TEST(CopyIntoFolder, TakesAFileWithTheSameBytesAsTheCopy)
{
    Folders f;
    wavfixtures::WriteFile(f.from.Path("A.wav"), "same bytes");
    wavfixtures::WriteFile(f.kit.Path("A.wav"), "same bytes");
    const kit::CopyInto copy = kit::CopyIntoFolder(f.from.Path("A.wav"), f.kit.Path());
    // Equal bytes under the same name need no second copy, and the path still names the file the
    // kit can use.
    EXPECT_EQ(copy.outcome, Outcome::AlreadyThere);
    EXPECT_EQ(copy.path, f.kit.Path("A.wav"));
}

TEST(CopyIntoFolder, NeverReplacesAnotherFile)
{
    // Same size, other bytes: a comparison of sizes alone would miss it.
    Folders f;
    wavfixtures::WriteFile(f.from.Path("A.wav"), "new bytes!");
    wavfixtures::WriteFile(f.kit.Path("A.wav"), "old bytes!");
    const kit::CopyInto copy = kit::CopyIntoFolder(f.from.Path("A.wav"), f.kit.Path());
    EXPECT_EQ(copy.outcome, Outcome::NameTaken);
    // The outcome alone would not show that the old file survived, so its bytes are read back.
    EXPECT_EQ(Read(f.kit.Path("A.wav")), "old bytes!");
}

// On a FAT stick, which ignores letter case, pianc5.wav beside PIANC5.WAV would be one file.
TEST(CopyIntoFolder, NeverBringsInANameThatDiffersOnlyInLetterCase)
{
    // Even equal bytes don't make it AlreadyThere here, unlike under the exact same name. Each
    // round gets fresh folders so nothing carries over.
    for (const char *bytes : {"other bytes", "same bytes"}) {
        Folders f;
        wavfixtures::WriteFile(f.from.Path("pianc5.wav"), "same bytes");
        wavfixtures::WriteFile(f.kit.Path("PIANC5.WAV"), bytes);
        const kit::CopyInto copy = kit::CopyIntoFolder(f.from.Path("pianc5.wav"), f.kit.Path());
        EXPECT_EQ(copy.outcome, Outcome::NameTaken) << bytes;
        // The path names the file in the way, in its own spelling, not the one asked for.
        EXPECT_EQ(copy.path, f.kit.Path("PIANC5.WAV")) << bytes;
        // This needs a temp folder on a case-sensitive file system; elsewhere exists() would find
        // PIANC5.WAV under this name.
        EXPECT_FALSE(std::filesystem::exists(f.kit.Path("pianc5.wav"))) << bytes;
    }
}

TEST(CopyIntoFolder, AFileAlreadyInTheFolderIsItsOwnCopy)
{
    // Source and target are one file here, so it has to be recognised rather than reported as a
    // name already taken.
    Folders f;
    wavfixtures::WriteFile(f.kit.Path("A.wav"), "bytes");
    EXPECT_EQ(kit::CopyIntoFolder(f.kit.Path("A.wav"), f.kit.Path()).outcome, Outcome::AlreadyThere);
}

TEST(CopyIntoFolder, SaysWhyItFailed)
{
    Folders f;
    // Failures come back as an outcome with a text, not as an exception.
    const kit::CopyInto missing = kit::CopyIntoFolder(f.from.Path("gone.wav"), f.kit.Path());
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_FALSE(missing.error.empty());
    // The source exists this time, so only the absent folder can cause the failure.
    wavfixtures::WriteFile(f.from.Path("A.wav"), "bytes");
    const kit::CopyInto noFolder = kit::CopyIntoFolder(f.from.Path("A.wav"), f.kit.Path("no such folder"));
    EXPECT_EQ(noFolder.outcome, Outcome::Failed);
    EXPECT_FALSE(noFolder.error.empty());
}
