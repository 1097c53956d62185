// Export as a user's stick meets it: copies that go wrong, files in the way,
// links, folders that cannot be listed, and a cancel.
#include "KitFixtures.h"
#include "kit/KitExport.h"
#include "msp/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace kit;
using namespace kitfixtures;

// write and fsync as the kit library calls them: this binary is linked with
// --wrap=write and --wrap=fsync, so that a test can make a copy go wrong.
namespace {
std::function<ssize_t(int, const void *, std::size_t)> writeHook;
std::function<int(int)> fsyncHook;
}  // namespace

extern "C" ssize_t __real_write(int fd, const void *bytes, std::size_t count);
extern "C" ssize_t __wrap_write(int fd, const void *bytes, std::size_t count)
{
    return writeHook ? writeHook(fd, bytes, count) : __real_write(fd, bytes, count);
}

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd)
{
    return fsyncHook ? fsyncHook(fd) : __real_fsync(fd);
}

namespace {

std::string Read(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the hooks for the life of the object.
struct Hooked {
    explicit Hooked(std::function<ssize_t(int, const void *, std::size_t)> hook, std::function<int(int)> flush = nullptr)
    {
        writeHook = std::move(hook);
        fsyncHook = std::move(flush);
    }
    ~Hooked() { writeHook = nullptr, fsyncHook = nullptr; }
};

// A kit of two samples in a folder of its own, and a stick to export it to.
struct Kit {
    TempFolder folder, stick;
    msp::MspRecord record = msp::NewRecord();
    bool convert = false;  // samples not in 16-bit 44.1 kHz PCM are converted
    Kit()
    {
        wavfixtures::WriteFile(folder.Path("piano.wav"), ToneWav(220));
        wavfixtures::WriteFile(folder.Path("strings.wav"), ToneWav(880));
        AddSlot(record, "PIANO", {1, 60, 57});
        AddSlot(record, "STRINGS", {61, 127, 81});
        Save();
    }
    void Save() { SaveRecord(folder.Path("kit.msp"), record); }
    ExportPlan Plan() const { return PlanExport(folder.Path("kit.msp"), stick.Path(), convert); }
    ExportResult Run(const ExportProgress &progress = {}) const { return RunExport(Plan(), stick.Path(), progress); }
};

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

}  // namespace

// A copy that does not match its original, or cannot be written whole, never
// takes the place of the file already on the stick, and leaves nothing behind;
// nor does a converted copy that does not read back as it was written.
TEST(KitExport, ABadCopyNeverReplacesTheOldFile)
{
    struct Case {
        const char *what;
        std::function<ssize_t(int, const void *, std::size_t)> hook;
        const char *error;  // in PIANO.WAV's line
        std::function<int(int)> flush = nullptr;
        bool convert = false;  // PIANO.WAV converted from a 24-bit original
    };
    const Case cases[] = {
        {"a byte flipped on its way",
         [](int fd, const void *bytes, std::size_t count) {
             std::string flipped(static_cast<const char *>(bytes), count);
             flipped[count / 2] ^= 0x01;
             return __real_write(fd, flipped.data(), count);
         },
         "the copy differs from the original"},
        {"a full stick",
         [](int, const void *, std::size_t) -> ssize_t {
             errno = ENOSPC;
             return -1;
         },
         "No space left on device"},
        {"a converted copy cut short on the device", nullptr, "converted copy",
         [](int fd) {
             struct stat st {};
             if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, st.st_size - 1) != 0) return -1;
             return __real_fsync(fd);
         },
         true},
        // libsndfile writes the converted copy itself, past the wrapped write: the byte is
        // changed on the device, the file's last, a sample's, so that its header stays whole.
        {"a byte of a converted copy's samples changed on the device", nullptr, "samples read back different",
         [](int fd) {
             struct stat st {};
             char last = 0;
             if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, &last, 1, st.st_size - 1) == 1) {
                 last ^= 0x01;
                 if (::pwrite(fd, &last, 1, st.st_size - 1) != 1) return -1;
             }
             return __real_fsync(fd);
         },
         true},
    };
    for (const Case &c : cases) {
        Kit kit;
        kit.convert = c.convert;
        if (c.convert) wavfixtures::WriteFile(kit.folder.Path("piano.wav"), Wav24());
        wavfixtures::WriteFile(kit.stick.Path("PIANO.WAV"), "the stick's own piano");
        wavfixtures::WriteFile(kit.stick.Path("strings.wav"), "the stick's own strings");
        ExportResult result;
        {
            Hooked hook(c.hook, c.flush);
            result = kit.Run();
        }
        EXPECT_TRUE(result.copied.empty() && result.converted.empty()) << c.what;
        ASSERT_EQ(result.failed.size(), 3u) << c.what;
        EXPECT_TRUE(Contains(result.failed[1], "PIANO.WAV: ") && Contains(result.failed[1], c.error))
            << c.what << ": " << result.failed[1];
        EXPECT_EQ(Read(kit.stick.Path("PIANO.WAV")), "the stick's own piano") << c.what;
        EXPECT_EQ(Read(kit.stick.Path("strings.wav")), "the stick's own strings") << c.what;
        EXPECT_EQ(Names(kit.stick.Path()), (std::vector<std::string>{"PIANO.WAV", "strings.wav"})) << c.what;
        const std::string report = ExportReport(kit.Plan(), result, kit.stick.Path());
        EXPECT_TRUE(Contains(report, "Nothing was copied")) << report;
        EXPECT_FALSE(Contains(report, "verified")) << report;
    }
}

TEST(KitExport, AnOldCopyInAnotherLetterCaseIsGoneAfterwards)
{
    Kit kit;
    wavfixtures::WriteFile(kit.stick.Path("Strings.wav"), "old strings");
    wavfixtures::WriteFile(kit.stick.Path("KIT.MSP"), "old kit");
    const ExportResult result = kit.Run();
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(Names(kit.stick.Path()), (std::vector<std::string>{"PIANO.WAV", "STRINGS.WAV", "kit.msp"}));
    EXPECT_EQ(Read(kit.stick.Path("STRINGS.WAV")), Read(kit.folder.Path("strings.wav")));
    EXPECT_TRUE(Contains(ExportReport(kit.Plan(), result, kit.stick.Path()), "each verified byte for byte"));
}

TEST(KitExport, NamesNoStickKeepsAreReportedAndNotCopied)
{
    for (const char *name : {"PNO.1", "GRAND PI", "CON", "nul", "COM1", "LPT9", "aux"}) {
        Kit kit;
        wavfixtures::WriteFile(kit.folder.Path(std::string(name) + ".wav"), ToneWav(440));
        AddSlot(kit.record, name, {1, 1, 1});
        kit.Save();
        const ExportPlan plan = kit.Plan();
        ASSERT_EQ(plan.missing.size(), 1u) << name;
        EXPECT_EQ(plan.missing[0], "slot 3 " + std::string(name) + ": not copied: the name is no 8.3 file name");
        EXPECT_EQ(plan.copies.size(), 3u) << name;
    }
    // COM0 and LPT10 name no device.
    for (const char *name : {"COM0", "LPT10", "CONSOLE"}) {
        Kit kit;
        wavfixtures::WriteFile(kit.folder.Path(std::string(name) + ".wav"), ToneWav(440));
        AddSlot(kit.record, name, {1, 1, 1});
        kit.Save();
        EXPECT_TRUE(kit.Plan().missing.empty()) << name;
    }
}

// A file in the export folder that is one of the kit's own files is never
// replaced or removed: the export is refused before anything is written.
TEST(KitExport, RefusesToReplaceTheKitsOwnFiles)
{
    struct Case {
        const char *what;
        std::function<void(const Kit &)> arrange;
    };
    const Case cases[] = {
        {"a link to the MSP file",
         [](const Kit &kit) { fs::create_symlink(kit.folder.Path("kit.msp"), kit.stick.Path("kit.msp")); }},
        {"another name of a WAV file",
         [](const Kit &kit) { fs::create_hard_link(kit.folder.Path("piano.wav"), kit.stick.Path("PIANO.WAV")); }},
        {"a link in another letter case",
         [](const Kit &kit) { fs::create_symlink(kit.folder.Path("strings.wav"), kit.stick.Path("Strings.wav")); }},
    };
    for (const Case &c : cases) {
        Kit kit;
        c.arrange(kit);
        const std::vector<std::string> before = Names(kit.stick.Path());
        const ExportPlan plan = kit.Plan();
        EXPECT_TRUE(Contains(plan.error, "is the kit's own file")) << c.what << ": " << plan.error;
        EXPECT_EQ(Names(kit.stick.Path()), before) << c.what;
        EXPECT_EQ(Read(kit.folder.Path("piano.wav")), ToneWav(220)) << c.what;
        EXPECT_EQ(Read(kit.folder.Path("strings.wav")), ToneWav(880)) << c.what;
    }
}

// A WAV file that is a link is followed only to a file inside the kit's folder.
TEST(KitExport, LinksLeadingOutOfTheKitAreNotFollowed)
{
    Kit kit;
    TempFolder elsewhere;
    wavfixtures::WriteFile(elsewhere.Path("secret.txt"), "not a sample");
    fs::create_symlink(elsewhere.Path("secret.txt"), kit.folder.Path("HOSTS.wav"));
    fs::create_symlink("../" + fs::path(elsewhere.Path()).parent_path().filename().string() + "/secret.txt",
                       kit.folder.Path("RELATIVE.wav"));
    fs::create_symlink("piano.wav", kit.folder.Path("INSIDE.wav"));
    // The kit's own sample kept on the stick, reached from the kit through a link.
    wavfixtures::WriteFile(kit.stick.Path("ONSTICK.WAV"), ToneWav(330));
    fs::create_symlink(kit.stick.Path("ONSTICK.WAV"), kit.folder.Path("ONSTICK.wav"));
    for (const char *name : {"HOSTS", "RELATIVE", "INSIDE", "ONSTICK"}) AddSlot(kit.record, name, {1, 1, 1});
    kit.Save();

    const ExportPlan plan = kit.Plan();
    ASSERT_EQ(plan.error, "");
    ASSERT_EQ(plan.missing.size(), 3u);
    EXPECT_TRUE(Contains(plan.missing[0], "slot 3 HOSTS: not copied: HOSTS.wav is a symbolic link to "))
        << plan.missing[0];
    EXPECT_TRUE(Contains(plan.missing[0], "outside the kit's folder")) << plan.missing[0];
    EXPECT_TRUE(Contains(plan.missing[1], "slot 4 RELATIVE: not copied")) << plan.missing[1];
    EXPECT_TRUE(Contains(plan.missing[2], "slot 6 ONSTICK: not copied")) << plan.missing[2];
    const ExportResult result = RunExport(plan, kit.stick.Path());
    EXPECT_EQ(result.copied, (std::vector<std::string>{"kit.msp", "PIANO.WAV", "STRINGS.WAV", "INSIDE.WAV"}));
    EXPECT_EQ(Read(kit.stick.Path("INSIDE.WAV")), ToneWav(220));
    EXPECT_EQ(Read(kit.stick.Path("ONSTICK.WAV")), ToneWav(330));
    EXPECT_FALSE(fs::exists(kit.stick.Path("HOSTS.WAV")));
}

TEST(KitExport, AnOriginalThatChangesWhileCopiedIsReportedAsChanged)
{
    Kit kit;
    const std::string piano = kit.folder.Path("piano.wav");
    bool grown = false;
    ExportResult result;
    {
        Hooked hook([&](int fd, const void *bytes, std::size_t count) {
            // The recorder still writing the file: it grows once the copy has begun.
            if (!grown && count == fs::file_size(piano)) {
                grown = true;
                std::ofstream(piano, std::ios::binary | std::ios::app) << std::string(4096, '\x02');
            }
            return __real_write(fd, bytes, count);
        });
        result = kit.Run();
    }
    ASSERT_TRUE(grown);
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_TRUE(Contains(result.failed[0], "PIANO.WAV: the original changed while it was copied")) << result.failed[0];
    EXPECT_FALSE(fs::exists(kit.stick.Path("PIANO.WAV")));
    const std::string report = ExportReport(kit.Plan(), result, kit.stick.Path());
    EXPECT_TRUE(Contains(report, "Failed:\n  PIANO.WAV: the original changed")) << report;
}

// The converting export writes through libsndfile, whose writes no hook
// sees: the recorder rewrites the original once the converted copy is
// written, before it is flushed.
TEST(KitExport, AnOriginalRewrittenWhileConvertedIsReportedAsChanged)
{
    Kit kit;
    const std::string piano = kit.folder.Path("piano.wav");
    wavfixtures::Format at48k;
    at48k.rate = 48000;
    wavfixtures::WriteFile(piano, wavfixtures::Wav(at48k, wavfixtures::Tone(220, 0.5, 48000, 12000)));
    bool rewritten = false;
    fsyncHook = [&](int fd) {
        const fs::path written = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
        if (!rewritten && written.filename().string().rfind(".quorvel-convert-", 0) == 0) {
            rewritten = true;
            wavfixtures::WriteFile(piano, wavfixtures::Wav(at48k, wavfixtures::Tone(220, 0.25, 48000, 12000)));
        }
        return __real_fsync(fd);
    };
    const ExportPlan plan = PlanExport(kit.folder.Path("kit.msp"), kit.stick.Path(), true);
    const ExportResult result = RunExport(plan, kit.stick.Path());
    fsyncHook = nullptr;
    ASSERT_TRUE(rewritten);
    EXPECT_TRUE(result.converted.empty());
    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_TRUE(Contains(result.failed[0], "PIANO.WAV: the original changed while it was copied")) << result.failed[0];
    EXPECT_FALSE(fs::exists(kit.stick.Path("PIANO.WAV")));
}

// A folder that can be written but not listed (a drop box) is asked about
// name by name; a failed listing never reads as an empty folder.
TEST(KitExport, AnUnlistableFolderHasEachNameLookedUp)
{
    Kit kit;
    ::chmod(kit.folder.Path().c_str(), 0755);
    wavfixtures::WriteFile(kit.stick.Path("PIANO.WAV"), "the stick's own piano");
    ::chmod(kit.stick.Path("PIANO.WAV").c_str(), 0666);
    ::chmod(kit.stick.Path().c_str(), 0333);
    const std::string found = ordinary_user::Run([&] {
        const ExportPlan plan = kit.Plan();
        std::string names = plan.error;
        for (const std::string &name : plan.existing) names += name + ";";
        return names;
    });
    ::chmod(kit.stick.Path().c_str(), 0755);
    EXPECT_EQ(found, "PIANO.WAV;");
}

TEST(KitExport, ANewFolderIsMade)
{
    Kit kit;
    const std::string folder = kit.stick.Path("KITS/PIANO/");
    const ExportPlan plan = PlanExport(kit.folder.Path("kit.msp"), folder);
    ASSERT_EQ(plan.error, "");
    const ExportResult result = RunExport(plan, folder);
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"PIANO.WAV", "STRINGS.WAV", "kit.msp"}));
}

// Nothing is called verified before it has been flushed to the device.
TEST(KitExport, WhatCannotBeFlushedIsNotCalledVerified)
{
    const auto failing = [](bool foldersOnly) {
        return [foldersOnly](int fd) {
            struct stat st {};
            ::fstat(fd, &st);
            if (foldersOnly && !S_ISDIR(st.st_mode)) return __real_fsync(fd);
            errno = EIO;
            return -1;
        };
    };
    {
        Kit kit;
        fsyncHook = failing(false);
        const ExportResult result = kit.Run();
        fsyncHook = nullptr;
        EXPECT_TRUE(result.copied.empty());
        ASSERT_EQ(result.failed.size(), 3u);
        EXPECT_TRUE(Contains(result.failed[0], "Input/output error")) << result.failed[0];
        EXPECT_TRUE(Names(kit.stick.Path()).empty());
    }
    {
        Kit kit;
        fsyncHook = failing(true);
        const ExportResult result = kit.Run();
        fsyncHook = nullptr;
        EXPECT_EQ(result.copied.size(), 3u);
        const std::string report = ExportReport(kit.Plan(), result, kit.stick.Path());
        EXPECT_TRUE(Contains(report, "the folder could not be flushed to the device")) << report;
        EXPECT_TRUE(Contains(report, "Input/output error")) << report;
        EXPECT_FALSE(Contains(report, "verified")) << report;
    }
}

// A cancel stops within a file: what was copied stays, whole and verified,
// the rest is named, and no partial file is left.
TEST(KitExport, ACancelLeavesNoPartialFile)
{
    Kit kit;
    wavfixtures::WriteFile(kit.folder.Path("long.wav"), std::string(3 << 20, '\x03'));
    AddSlot(kit.record, "LONG", {1, 1, 1});
    kit.Save();
    const ExportPlan plan = kit.Plan();
    const std::uint64_t firstThree = 2 * (plan.copies[0].size + plan.copies[1].size + plan.copies[2].size);
    std::uint64_t lastTotal = 0;
    const ExportResult result = RunExport(plan, kit.stick.Path(), [&](std::uint64_t done, std::uint64_t total) {
        lastTotal = total;
        return done <= firstThree + (1 << 20);  // part-way through LONG.WAV
    });
    EXPECT_EQ(lastTotal, 2 * (firstThree / 2 + (3u << 20)));
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.copied, (std::vector<std::string>{"kit.msp", "PIANO.WAV", "STRINGS.WAV"}));
    EXPECT_EQ(result.notCopied, std::vector<std::string>{"LONG.WAV"});
    EXPECT_EQ(Names(kit.stick.Path()), (std::vector<std::string>{"PIANO.WAV", "STRINGS.WAV", "kit.msp"}));
    const std::string report = ExportReport(plan, result, kit.stick.Path());
    EXPECT_TRUE(report.rfind("Export cancelled. Copied 3 file(s) to ", 0) == 0) << report;
    EXPECT_TRUE(Contains(report, "Not copied (cancelled):\n  LONG.WAV\n")) << report;
}
