/*
 * Copies a file so that its target name receives only bytes that were read back and compared, and
 * renames files without a third copy of the data. CopyVerified opens the source once and passes it
 * to WriteTemporary, which fills and flushes a neighbour of the target, then to CompareWithCopy,
 * which reads both again. UnchangedSince checks the path against the identity taken at opening,
 * and a rename puts the copy in place. An empty text from one step lets the next one run; any
 * other text ends the copy and has the temporary file removed. FlushFolder is left to the caller,
 * after its renames.
 */
#include "kit/FileCopy.h"

#include "msp/PathParts.h"
#include "msp/ReadOnlyFile.h"
#include "msp/ShortNames.h"
#include "msp/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// Both copying loops advance by this much and BlockAt caps its result at it, so all three must use
// the same value or blocks would overlap or be missed.
constexpr std::size_t Chunk = 1 << 20;

bool WriteAll(int fd, const std::string &bytes)
{
    // write may take fewer bytes than it was given, so the loop carries on from the count already
    // accepted.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written: the same bytes are tried again.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// An empty function counts as consent, which lets CopyVerified default to no progress at all.
bool GoOn(const CopyProgress &progress, std::uint64_t bytes) { return !progress || progress(bytes); }

// The block at `offset` of the length the file had when it was opened: a
// file that grows meanwhile is caught by its changed size afterwards.
std::size_t BlockAt(const msp::ReadOnlyFile &file, std::int64_t offset)
{
    // A file of 2,500,000 bytes gives two blocks of 1,048,576 and a last one of 402,848. Callers
    // keep `offset` below Length(), so the difference stays positive.
    return static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(Chunk), file.Length() - offset));
}

// Creates a file of its own beside the target (a name no earlier run left
// behind), fills it and flushes it to the device.
std::string WriteTemporary(const msp::ReadOnlyFile &source, std::string &temporary, const CopyProgress &progress)
{
    // mkostemp replaces the X's in the caller's own string, so CopyVerified afterwards knows the
    // real name to compare, rename or remove. It gives the file to its owner alone, hence the
    // wider mode set next.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return msp::SystemError("creating a file in " + msp::SplitPath(temporary).folder);
    ::fchmod(fd, 0644);
    std::string error = WriteCopy(source, fd, progress);
    // The flush has to precede CompareWithCopy: pages not yet written out cannot be dropped from
    // the cache.
    if (error.empty() && ::fsync(fd) != 0) error = msp::SystemError("writing the copy");
    // close can be the first call to report a failed write. It runs whatever happened before, but
    // an earlier error keeps its text.
    if (::close(fd) != 0 && error.empty()) error = msp::SystemError("writing the copy");
    return error;
}

// The copy as the device holds it: the cached pages are dropped first, so
// that the comparison reads what was written, not what was kept in memory.
std::string CompareWithCopy(const msp::ReadOnlyFile &source, const std::string &copy, std::uint64_t written,
                            const CopyProgress &progress)
{
    const msp::ReadOnlyFile readBack(copy);
    if (!readBack.IsOpen()) return "reading the copy back: " + readBack.Error();
    ::posix_fadvise(readBack.Descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    // The loop below runs over the source's length only, so a longer copy would pass without this
    // test.
    if (readBack.Length() != source.Length())
        return "the copy holds " + std::to_string(readBack.Length()) + " bytes instead of " +
               std::to_string(source.Length());
    std::string original, copied;
    for (std::int64_t offset = 0; offset < source.Length(); offset += static_cast<std::int64_t>(Chunk)) {
        if (!source.ReadAt(offset, BlockAt(source, offset), original)) return msp::SystemError("reading the original");
        if (!readBack.ReadAt(offset, BlockAt(source, offset), copied)) return msp::SystemError("reading the copy back");
        // The offset is the start of the block; the differing byte lies somewhere within it.
        if (original != copied) return "the copy differs from the original near byte " + std::to_string(offset);
        // The count goes on from the writing pass: a file of 1000 bytes reports 1000 when written
        // and 2000 when compared, so the full count is twice its length.
        if (!GoOn(progress, written + static_cast<std::uint64_t>(offset) + copied.size())) return CopyCancelled;
    }
    return {};
}

std::string Resolved(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool Exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

FileIdentity IdentityOf(const struct stat &st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim}; }

// Looks the path up afresh instead of asking the open descriptor, so a file put in its place under
// the same name shows as another inode.
std::string UnchangedSince(const std::string &from, const FileIdentity &before)
{
    struct stat now {};
    if (::stat(from.c_str(), &now) != 0) return msp::SystemError("looking at the original again");
    if (!(IdentityOf(now) == before)) return "the original changed while it was copied; export the kit again";
    return {};
}

// Flushing and closing `fd` stay with the caller, and a failure leaves a partial file in it. An
// empty source writes nothing and never calls `progress`.
std::string WriteCopy(const msp::ReadOnlyFile &from, int fd, const CopyProgress &progress)
{
    std::string chunk;
    for (std::int64_t offset = 0; offset < from.Length(); offset += static_cast<std::int64_t>(Chunk)) {
        if (!from.ReadAt(offset, BlockAt(from, offset), chunk)) return msp::SystemError("reading the original");
        if (!WriteAll(fd, chunk)) return msp::SystemError("writing the copy");
        if (!GoOn(progress, static_cast<std::uint64_t>(offset) + chunk.size())) return CopyCancelled;
    }
    return {};
}

std::string CopyVerified(const std::string &from, const std::string &to, const CopyProgress &progress)
{
    if (SameFile(from, to)) return to + " is the original itself; nothing was written";
    const msp::ReadOnlyFile source(from);
    if (!source.IsOpen()) return "reading " + from + ": " + source.Error();
    struct stat opened {};
    // Taken before the first byte is read, so that a later change shows up against it.
    if (::fstat(source.Descriptor(), &opened) != 0) return msp::SystemError("reading " + from);
    // The same folder as the target, because rename cannot move a file to another file system.
    std::string temporary = msp::SplitPath(to).folder + ".quorvel-copy-XXXXXX";
    std::string error = WriteTemporary(source, temporary, progress);
    if (error.empty())
        error = CompareWithCopy(source, temporary, static_cast<std::uint64_t>(source.Length()), progress);
    // Checked after the comparison, so the check spans both readings of the source.
    if (error.empty()) error = UnchangedSince(from, IdentityOf(opened));
    if (error.empty() && std::rename(temporary.c_str(), to.c_str()) != 0) error = msp::SystemError("naming the copy " + to);
    if (!error.empty()) ::unlink(temporary.c_str());
    return error;
}

std::string FlushFolder(const std::string &folder)
{
    const int fd = ::open(msp::FolderToList(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return msp::SystemError("opening " + folder);
    std::string error;
    // The error text is made before close, which could change errno.
    if (::fsync(fd) != 0) error = msp::SystemError("flushing " + folder);
    ::close(fd);
    return error;
}

bool SameFile(const std::string &a, const std::string &b)
{
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
        return true;
    const std::string ra = Resolved(a);
    // Two paths that cannot be resolved both give an empty text, and must not count as equal.
    return !ra.empty() && ra == Resolved(b);
}

std::string RenameWithoutOverwriting(const std::string &from, const std::string &to)
{
    const msp::PathParts target = msp::SplitPath(to);
    const bool caseOnly = msp::EqualIgnoringCase(msp::SplitPath(from).name, target.name);
    // For a change from "Kick.wav" to "KICK.WAV" the target may be the file itself, so its
    // existence proves nothing and this test is left out.
    if (!caseOnly && Exists(to)) return to + " exists already";
    // A case-insensitive file system sees the new name as the old file: go through a third name.
    const std::string step = caseOnly ? target.folder + ".quorvel-rename-" + std::to_string(::getpid()) : to;
    if (caseOnly && Exists(step)) return step + " exists already";
    // RENAME_NOREPLACE has the system refuse an existing target in the same step. EINVAL comes
    // from file systems without that flag; a plain rename then takes over, and the Exists tests
    // above are its guard.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, step.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno != EINVAL || std::rename(from.c_str(), step.c_str()) != 0))
        return msp::SystemError("renaming " + from);
    if (!caseOnly) return {};
    // By now the old spelling is gone from the folder, so the file no longer stands in its own
    // way.
    if (::renameat2(AT_FDCWD, step.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno != EINVAL || std::rename(step.c_str(), to.c_str()) != 0)) {
        // The text is made first, since renaming the file back may change errno.
        const std::string error = msp::SystemError("renaming " + from);
        std::rename(step.c_str(), from.c_str());
        return error;
    }
    return {};
}

}  // namespace kit
