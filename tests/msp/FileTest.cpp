#include "msp/MspDefaults.h"
#include "msp/MspFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace msp;

namespace {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "msp-file-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(const std::string &name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 1);
    return bytes;
}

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
        const auto bytes = Pattern(size);
        WriteBytes(dir / "f.msp", bytes);
        const ReadResult read = ReadMspFile(dir / "f.msp");
        ASSERT_TRUE(read.ok()) << size << ": " << read.error;
        const std::size_t kept = std::min(size, ImageSize);
        EXPECT_EQ(read.bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kept)) << size;
    }
}

TEST(ReadMspFile, RefusesWhatIsNotAReadableFile)
{
    TempFolder dir;
    ::mkfifo((dir / "pipe").c_str(), 0600);  // must not stall the open
    fs::create_directory(dir / "folder");
    for (const std::string &path : {dir / "missing.msp", dir / "folder", dir / "pipe"}) {
        const ReadResult read = ReadMspFile(path);
        EXPECT_FALSE(read.ok()) << path;
        EXPECT_TRUE(read.bytes.empty()) << path;
    }
}

TEST(ReadMspFile, ReportsAFileWithoutReadPermission)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder dir;
    WriteBytes(dir / "locked.msp", Pattern(2644));
    fs::permissions(dir / "locked.msp", fs::perms::none);
    const ReadResult read = ReadMspFile(dir / "locked.msp");
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, "Permission denied");
}

TEST(WriteMspFile, CreatesA2644ByteFile)
{
    TempFolder dir;
    const Image image = ToImage(NewRecord());
    ASSERT_EQ(WriteMspFile(dir / "new.msp", image), "");
    EXPECT_EQ(ReadBytes(dir / "new.msp"), std::vector<std::uint8_t>(image.begin(), image.end()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ""), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST(WriteMspFile, KeepsTheTailLengthAndPermissionsOfALongerFile)
{
    TempFolder dir;
    const auto old = Pattern(3000);
    WriteBytes(dir / "long.msp", old);
    fs::permissions(dir / "long.msp", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Image image = ToImage(NewRecord());

    ASSERT_EQ(WriteMspFile(dir / "long.msp", image), "");

    const auto written = ReadBytes(dir / "long.msp");
    ASSERT_EQ(written.size(), 3000u);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), written.begin()));
    EXPECT_TRUE(std::equal(old.begin() + 2644, old.end(), written.begin() + 2644));
    EXPECT_EQ(fs::status(dir / "long.msp").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteMspFile, WritesThroughASymbolicLink)
{
    TempFolder dir;
    WriteBytes(dir / "real.msp", Pattern(100));
    fs::create_symlink(dir / "real.msp", dir / "link.msp");
    ASSERT_EQ(WriteMspFile(dir / "link.msp", ToImage(NewRecord())), "");
    EXPECT_TRUE(fs::is_symlink(dir / "link.msp"));
    EXPECT_EQ(ReadBytes(dir / "real.msp").size(), ImageSize);
}

TEST(WriteMspFile, FailsCleanly)
{
    TempFolder dir;
    fs::create_directory(dir / "folder");
    const Image image = ToImage(NewRecord());
    EXPECT_NE(WriteMspFile(dir / "no/such/folder.msp", image), "");
    EXPECT_NE(WriteMspFile(dir / "folder", image), "");
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

TEST(WriteMspFile, LeavesAReadOnlyFileAlone)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes every file";
    TempFolder dir;
    const auto old = Pattern(2644);
    WriteBytes(dir / "ro.msp", old);
    fs::permissions(dir / "ro.msp", fs::perms::owner_read);
    EXPECT_EQ(WriteMspFile(dir / "ro.msp", ToImage(NewRecord())), "Permission denied");
    EXPECT_EQ(ReadBytes(dir / "ro.msp"), old);
}
