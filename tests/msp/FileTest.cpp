/*
 * Checks ReadMspFile and WriteMspFile on real files in a temporary folder: contents, length, mode,
 * owner, links and the error text, where an empty text from a save means success. The tests expect
 * a save to write into the existing file rather than put a new one in its place, so the inode and
 * its other names survive. Cases about permissions go through ordinary_user::Run, because file
 * modes do not stop root. Part-way failures come from a file size limit, and flush failures from
 * the fsync wrapper, whose error code has to be set back to 0 after use.
 */
#include "msp/MspDefaults.h"
#include "msp/MspFile.h"
#include "OrdinaryUser.h"
#include "PatternBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace msp;

namespace {

// The stream is a temporary, flushed and closed at the end of the statement, so the file is
// complete for the call that follows. A file already there is emptied first.
void WriteBytes(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, not an error, so a comparison with expected
// contents also catches a missing file.
std::vector<std::uint8_t> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Follows symbolic links, so the path of a link gives the data of its target. The struct starts
// zeroed, so a path that cannot be resolved gives zeros.
struct stat StatOf(const std::string &path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// NewBytes is built from NewImage at start-up. Objects in one source file are initialised in the
// order they are written, so NewImage has to stay first.
const Image NewImage = ToImage(NewRecord());
const std::vector<std::uint8_t> NewBytes(NewImage.begin(), NewImage.end());

// A folder the ordinary user can reach, holding `name` with `bytes`, owned by
// that user and with `mode`.
std::string OrdinaryUsersFile(const TempFolder &dir, const std::string &name,
                              const std::vector<std::uint8_t> &bytes, mode_t mode)
{
    ::chmod(dir.Path().c_str(), 0755);
    WriteBytes(dir.Path(name), bytes);
    // chown can clear the set-user-ID and set-group-ID bits, so the mode is set after it. The
    // bytes are written before both, while the file still belongs to the caller and is writable.
    // An empty path returned here means the owner could not be changed.
    if (::chown(dir.Path(name).c_str(), ordinary_user::Uid(), ordinary_user::Gid()) != 0) return {};
    ::chmod(dir.Path(name).c_str(), mode);
    return dir.Path(name);
}

// fsync as the library calls it: the test binary is linked with
// --wrap=fsync, so that a save can meet a device that fails to flush.
std::atomic<int> fsyncFailsWith{0};

}  // namespace

// With --wrap=fsync the linker sends calls of fsync to __wrap_fsync and calls of __real_fsync to
// the system's own function. Both need C linkage, because the linker matches the plain names.
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd)
{
    if (const int err = fsyncFailsWith.load()) {
        errno = err;
        return -1;
    }
    return __real_fsync(fd);
}

TEST(ReadMspFile, ReadsAtMostTheImage)
{
    TempFolder dir;
    // 2643 and 2644 lie just below and exactly at the image size. Of the 3000 bytes only the first
    // 2644 may come back, and an empty file is a success with no bytes.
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
    TempFolder dir;
    // Mode 0 shuts out even the owner, but not root, so the read has to run as the ordinary user.
    const std::string path = OrdinaryUsersFile(dir, "locked.msp", PatternBytes(2644), 0);
    EXPECT_EQ(ordinary_user::Run([&] { return ReadMspFile(path).error; }), "Permission denied");
}

TEST(WriteMspFile, CreatesA2644ByteFile)
{
    TempFolder dir;
    ASSERT_EQ(WriteMspFile(dir.Path("new.msp"), NewImage), "");
    EXPECT_EQ(ReadBytes(dir.Path("new.msp")), NewBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no other file is left behind";
}

TEST(WriteMspFile, ANewFileThatCannotBeWrittenWholeIsNotLeftBehind)
{
    TempFolder dir;
    ::chmod(dir.Path().c_str(), 0777);
    const std::string error = ordinary_user::Run([&] {
        // Files may grow to 1000 bytes only: the image stops short.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // process. The first 1000 of the 2644 bytes still fit, so the failing save has a partial
        // file to remove.
        const rlimit small{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return WriteMspFile(dir.Path("short.msp"), NewImage);
    });
    EXPECT_EQ(error, "File too large");
    EXPECT_FALSE(fs::exists(dir.Path("short.msp")));
}

TEST(WriteMspFile, KeepsTheTailLengthAndMode)
{
    // Set-user-ID, set-group-ID and sticky bits stay too.
    for (const mode_t mode : {0640, 04755, 02755, 01644, 07755}) {
        TempFolder dir;
        // 3000 bytes are the image plus a tail of 356, which a save keeps unless it is told to
        // drop it.
        const auto old = PatternBytes(3000);
        WriteBytes(dir.Path("long.msp"), old);
        ::chmod(dir.Path("long.msp").c_str(), mode);

        ASSERT_EQ(WriteMspFile(dir.Path("long.msp"), NewImage), "") << std::oct << mode;

        const auto written = ReadBytes(dir.Path("long.msp"));
        ASSERT_EQ(written.size(), 3000u);
        EXPECT_TRUE(std::equal(NewImage.begin(), NewImage.end(), written.begin()));
        EXPECT_TRUE(std::equal(old.begin() + 2644, old.end(), written.begin() + 2644));
        // 07777 leaves out the file type and keeps the nine permission bits and the three special
        // ones.
        EXPECT_EQ(StatOf(dir.Path("long.msp")).st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST(WriteMspFile, AnOrdinaryOwnerKeepsTheSetIdBits)
{
    // The kernel drops them when an ordinary user writes the file.
    for (const mode_t mode : {04755, 02755, 06755}) {
        TempFolder dir;
        const std::string path = OrdinaryUsersFile(dir, "own.msp", PatternBytes(2644), mode);
        EXPECT_EQ(ordinary_user::Run([&] { return WriteMspFile(path, NewImage); }), "") << std::oct << mode;
        EXPECT_EQ(ReadBytes(path), NewBytes);
        EXPECT_EQ(StatOf(path).st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST(WriteMspFile, KeepsTheOwnerOfAnotherUsersFile)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can write another user's file; CI runs as root, so it runs there";
    TempFolder dir;
    const std::string path = OrdinaryUsersFile(dir, "theirs.msp", PatternBytes(2644), 0644);
    ASSERT_EQ(WriteMspFile(path, NewImage), "");
    EXPECT_EQ(StatOf(path).st_uid, ordinary_user::Uid());
    EXPECT_EQ(StatOf(path).st_gid, ordinary_user::Gid());
    EXPECT_EQ(ReadBytes(path), NewBytes);
}

TEST(WriteMspFile, WritesAFileInAFolderTheUserCannotWrite)
{
    TempFolder dir;
    const std::string path = OrdinaryUsersFile(dir, "in-locked-folder.msp", PatternBytes(2644), 0644);
    ::chmod(dir.Path().c_str(), 0555);
    // The folder's mode 0555 lets this user create nothing in it, so a save that went through a
    // temporary file and a rename would fail here. Only writing into the file itself works.
    EXPECT_EQ(ordinary_user::Run([&] { return WriteMspFile(path, NewImage); }), "");
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), NewBytes);
}

TEST(WriteMspFile, BothNamesOfAHardLinkSeeTheSave)
{
    TempFolder dir;
    WriteBytes(dir.Path("one.msp"), PatternBytes(2644));
    fs::create_hard_link(dir.Path("one.msp"), dir.Path("two.msp"));
    // Renaming a new file over one.msp would give it another inode and leave two.msp with the old
    // bytes, so the inode and the link count are checked along with the contents.
    const ino_t inode = StatOf(dir.Path("one.msp")).st_ino;
    ASSERT_EQ(WriteMspFile(dir.Path("one.msp"), NewImage), "");
    EXPECT_EQ(ReadBytes(dir.Path("two.msp")), NewBytes);
    EXPECT_EQ(StatOf(dir.Path("one.msp")).st_ino, inode);
    EXPECT_EQ(StatOf(dir.Path("one.msp")).st_nlink, 2u);
}

TEST(WriteMspFile, WritesThroughASymbolicLink)
{
    TempFolder dir;
    // The target is shorter than an image, so the save also has to make it grow from 100 to 2644
    // bytes.
    WriteBytes(dir.Path("real.msp"), PatternBytes(100));
    fs::create_symlink(dir.Path("real.msp"), dir.Path("link.msp"));
    ASSERT_EQ(WriteMspFile(dir.Path("link.msp"), NewImage), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.msp")));
    EXPECT_EQ(ReadBytes(dir.Path("real.msp")).size(), ImageSize);
}

TEST(WriteMspFile, ASymbolicLinkThatPointsNowhereCreatesItsTarget)
{
    TempFolder dir;
    // A relative target counts from the folder of the link, not from the working directory of the
    // test, so target.msp has to appear beside link.msp.
    fs::create_symlink("target.msp", dir.Path("link.msp"));
    ASSERT_EQ(WriteMspFile(dir.Path("link.msp"), NewImage), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.msp")));
    EXPECT_EQ(ReadBytes(dir.Path("target.msp")), NewBytes);
}

TEST(WriteMspFile, RefusesWhatIsNotAWritableOrdinaryFile)
{
    TempFolder dir;
    fs::create_directory(dir.Path("folder"));
    ::mkfifo(dir.Path("pipe").c_str(), 0666);  // must not stall the save
    EXPECT_EQ(WriteMspFile(dir.Path("no/such/folder.msp"), NewImage), "No such file or directory");
    EXPECT_EQ(WriteMspFile(dir.Path("folder"), NewImage), "Is a directory");
    EXPECT_EQ(WriteMspFile(dir.Path("pipe"), NewImage), "Not an ordinary file");
    // The device would accept the bytes and keep none of them, so a save that reported success
    // here would lose the data.
    EXPECT_EQ(WriteMspFile("/dev/null", NewImage), "Not an ordinary file");
    EXPECT_TRUE(fs::is_directory(dir.Path("folder")));
    EXPECT_TRUE(fs::is_fifo(dir.Path("pipe")));
}

TEST(WriteMspFile, LeavesAReadOnlyFileAlone)
{
    TempFolder dir;
    const auto old = PatternBytes(2644);
    // The user owns this file and could change its mode, but the save has to respect the missing
    // write permission and report it.
    const std::string path = OrdinaryUsersFile(dir, "ro.msp", old, 0444);
    EXPECT_EQ(ordinary_user::Run([&] { return WriteMspFile(path, NewImage); }), "Permission denied");
    EXPECT_EQ(ReadBytes(path), old);
}

TEST(WriteMspFile, AReplacedFileIsTheImageAloneAndStaysTheSameFile)
{
    TempFolder dir;
    // 102644 bytes are an image plus 100000 bytes of tail, all of which Tail::Drop has to cut off.
    WriteBytes(dir.Path("other.msp"), PatternBytes(102644));
    ::chmod(dir.Path("other.msp").c_str(), 0640);
    fs::create_hard_link(dir.Path("other.msp"), dir.Path("second.msp"));
    fs::create_symlink(dir.Path("other.msp"), dir.Path("link.msp"));
    const ino_t inode = StatOf(dir.Path("other.msp")).st_ino;

    // The save goes in through the symbolic link and is read back through the second hard link, so
    // one call shows that both kinds of link survive.
    ASSERT_EQ(WriteMspFile(dir.Path("link.msp"), NewImage, Tail::Drop), "");
    EXPECT_EQ(ReadBytes(dir.Path("second.msp")), NewBytes);
    EXPECT_EQ(StatOf(dir.Path("other.msp")).st_ino, inode);
    EXPECT_EQ(StatOf(dir.Path("other.msp")).st_mode & 07777, 0640u);
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.msp")));

    // A shorter file or a new one is the image as well.
    WriteBytes(dir.Path("short.msp"), PatternBytes(10));
    ASSERT_EQ(WriteMspFile(dir.Path("short.msp"), NewImage, Tail::Drop), "");
    EXPECT_EQ(ReadBytes(dir.Path("short.msp")), NewBytes);
    ASSERT_EQ(WriteMspFile(dir.Path("new.msp"), NewImage, Tail::Drop), "");
    EXPECT_EQ(ReadBytes(dir.Path("new.msp")), NewBytes);
}

TEST(WriteMspFile, AFailedFlushIsReported)
{
    for (const bool existed : {false, true}) {
        TempFolder dir;
        if (existed) WriteBytes(dir.Path("kit.msp"), PatternBytes(3000));
        // The write itself succeeds and only the flush fails. The code is cleared right after the
        // save, before any check, so that later saves in this process can flush again.
        fsyncFailsWith = EIO;
        const std::string error = WriteMspFile(dir.Path("kit.msp"), NewImage);
        fsyncFailsWith = 0;
        EXPECT_EQ(error, "Input/output error") << existed;
        // A file of the user's own is never removed; a file the save created is.
        EXPECT_EQ(fs::exists(dir.Path("kit.msp")), existed);
    }
}

TEST(WriteMspFile, AnExistingFileIsKeptWhenTheWriteStopsPartWay)
{
    // The file starts at 500 bytes and may grow to 1000, so the save gets past the old end before
    // it fails. Under either tail rule the file has to remain and must not end up shorter than it
    // was; which bytes it then holds is not checked.
    for (const Tail tail : {Tail::Keep, Tail::Drop}) {
        TempFolder dir;
        const std::string path = OrdinaryUsersFile(dir, "kit.msp", PatternBytes(500), 0644);
        const std::string error = ordinary_user::Run([&] {
            // Files may grow to 1000 bytes only: the image stops short.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &small);
            return WriteMspFile(path, NewImage, tail);
        });
        EXPECT_EQ(error, "File too large");
        ASSERT_TRUE(fs::exists(path));
        EXPECT_GE(fs::file_size(path), 500u);
    }
}
