#include "msp/MspDefaults.h"
#include "msp/MspFile.h"
#include "TempFolder.h"

#include "PatternBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace msp;

namespace {

void WriteBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ReadMspFile, ReadsAtMostTheImage)
{
    TempFolder dir;
    for (std::size_t size : {0u, 1u, 2643u, 2644u, 3000u}) {
        const auto bytes = PatternBytes(size);
        WriteBytes(dir.Path("f.msp"), bytes);
        const ReadResult read = ReadMspFile(dir.Path("f.msp"));
        ASSERT_TRUE(read.ok()) << size << ": " << read.error;
        const std::size_t kept = std::min(size, ImageSize);
        EXPECT_EQ(read.bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kept)) << size;
    }
}

TEST(ReadMspFile, RefusesWhatIsNotAReadableFile)
{
    TempFolder dir;
    ::mkfifo((dir.Path("pipe")).c_str(), 0600);  // must not stall the open
    fs::create_directory(dir.Path("folder"));
    for (const std::string &path : {dir.Path("missing.msp"), dir.Path("folder"), dir.Path("pipe")}) {
        const ReadResult read = ReadMspFile(path);
        EXPECT_FALSE(read.ok()) << path;
        EXPECT_TRUE(read.bytes.empty()) << path;
    }
}

TEST(ReadMspFile, ReportsAFileWithoutReadPermission)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder dir;
    WriteBytes(dir.Path("locked.msp"), PatternBytes(2644));
    fs::permissions(dir.Path("locked.msp"), fs::perms::none);
    const ReadResult read = ReadMspFile(dir.Path("locked.msp"));
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, "Permission denied");
}

TEST(WriteMspFile, CreatesA2644ByteFile)
{
    TempFolder dir;
    const Image image = ToImage(NewRecord());
    ASSERT_EQ(WriteMspFile(dir.Path("new.msp"), image), "");
    EXPECT_EQ(ReadBytes(dir.Path("new.msp")), std::vector<std::uint8_t>(image.begin(), image.end()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST(WriteMspFile, KeepsTheTailLengthAndPermissionsOfALongerFile)
{
    TempFolder dir;
    const auto old = PatternBytes(3000);
    WriteBytes(dir.Path("long.msp"), old);
    fs::permissions(dir.Path("long.msp"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Image image = ToImage(NewRecord());

    ASSERT_EQ(WriteMspFile(dir.Path("long.msp"), image), "");

    const auto written = ReadBytes(dir.Path("long.msp"));
    ASSERT_EQ(written.size(), 3000u);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), written.begin()));
    EXPECT_TRUE(std::equal(old.begin() + 2644, old.end(), written.begin() + 2644));
    EXPECT_EQ(fs::status(dir.Path("long.msp")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteMspFile, WritesThroughASymbolicLink)
{
    TempFolder dir;
    WriteBytes(dir.Path("real.msp"), PatternBytes(100));
    fs::create_symlink(dir.Path("real.msp"), dir.Path("link.msp"));
    ASSERT_EQ(WriteMspFile(dir.Path("link.msp"), ToImage(NewRecord())), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.msp")));
    EXPECT_EQ(ReadBytes(dir.Path("real.msp")).size(), ImageSize);
}

TEST(WriteMspFile, FailsCleanly)
{
    TempFolder dir;
    fs::create_directory(dir.Path("folder"));
    const Image image = ToImage(NewRecord());
    EXPECT_NE(WriteMspFile(dir.Path("no/such/folder.msp"), image), "");
    EXPECT_NE(WriteMspFile(dir.Path("folder"), image), "");
    EXPECT_TRUE(fs::is_directory(dir.Path("folder")));
}

TEST(WriteMspFile, LeavesAReadOnlyFileAlone)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    TempFolder dir;
    const auto old = PatternBytes(2644);
    WriteBytes(dir.Path("ro.msp"), old);
    fs::permissions(dir.Path("ro.msp"), fs::perms::owner_read);
    EXPECT_EQ(WriteMspFile(dir.Path("ro.msp"), ToImage(NewRecord())), "Permission denied");
    EXPECT_EQ(ReadBytes(dir.Path("ro.msp")), old);
}
