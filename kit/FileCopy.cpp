#include "kit/FileCopy.h"

#include "msp/PathParts.h"
#include "msp/ReadOnlyFile.h"
#include "msp/ShortNames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

constexpr std::size_t Chunk = 1 << 20;

std::string SystemError(const std::string &what) { return what + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::string CopyInto(const msp::ReadOnlyFile &source, int fd)
{
    std::string chunk;
    for (std::int64_t offset = 0; offset < source.Length(); offset += static_cast<std::int64_t>(Chunk)) {
        if (!source.ReadAt(offset, Chunk, chunk)) return SystemError("reading the original");
        if (!WriteAll(fd, chunk)) return SystemError("writing the copy");
    }
    if (::fsync(fd) != 0) return SystemError("writing the copy");
    return {};
}

// Creates a file of its own beside the target (a name no earlier run left behind) and fills it.
std::string WriteTemporary(const msp::ReadOnlyFile &source, std::string &temporary)
{
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemError("creating a file in " + msp::SplitPath(temporary).folder);
    ::fchmod(fd, 0644);
    std::string error = CopyInto(source, fd);
    if (::close(fd) != 0 && error.empty()) error = SystemError("writing the copy");
    return error;
}

// The copy as the device holds it: the cached pages are dropped first, so
// that the comparison reads what was written, not what was kept in memory.
std::string CompareWithCopy(const msp::ReadOnlyFile &source, const std::string &copy)
{
    const msp::ReadOnlyFile written(copy);
    if (!written.IsOpen()) return "reading the copy back: " + written.Error();
    ::posix_fadvise(written.Descriptor(), 0, 0, POSIX_FADV_DONTNEED);
    if (written.Length() != source.Length())
        return "the copy holds " + std::to_string(written.Length()) + " bytes instead of " +
               std::to_string(source.Length());
    std::string original, copied;
    for (std::int64_t offset = 0; offset < source.Length(); offset += static_cast<std::int64_t>(Chunk)) {
        if (!source.ReadAt(offset, Chunk, original)) return SystemError("reading the original");
        if (!written.ReadAt(offset, Chunk, copied)) return SystemError("reading the copy back");
        if (original != copied) return "the copy differs from the original near byte " + std::to_string(offset);
    }
    return {};
}

bool Exists(const std::string &path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

std::string CopyVerified(const std::string &from, const std::string &to)
{
    const msp::ReadOnlyFile source(from);
    if (!source.IsOpen()) return "reading " + from + ": " + source.Error();
    std::string temporary = msp::SplitPath(to).folder + ".quorvel-copy-XXXXXX";
    std::string error = WriteTemporary(source, temporary);
    if (error.empty() && std::rename(temporary.c_str(), to.c_str()) != 0) error = SystemError("naming the copy " + to);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    error = CompareWithCopy(source, to);
    if (!error.empty()) ::unlink(to.c_str());
    return error;
}

std::string RenameWithoutOverwriting(const std::string &from, const std::string &to)
{
    const msp::PathParts target = msp::SplitPath(to);
    const bool caseOnly = msp::EqualIgnoringCase(msp::SplitPath(from).name, target.name);
    if (!caseOnly && Exists(to)) return to + " exists already";
    // A case-insensitive file system sees the new name as the old file: go through a third name.
    const std::string step = caseOnly ? target.folder + ".quorvel-rename-" + std::to_string(::getpid()) : to;
    if (caseOnly && Exists(step)) return step + " exists already";
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, step.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno != EINVAL || std::rename(from.c_str(), step.c_str()) != 0))
        return SystemError("renaming " + from);
    if (!caseOnly) return {};
    if (::renameat2(AT_FDCWD, step.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0 &&
        (errno != EINVAL || std::rename(step.c_str(), to.c_str()) != 0)) {
        const std::string error = SystemError("renaming " + from);
        std::rename(step.c_str(), from.c_str());
        return error;
    }
    return {};
}

}  // namespace kit
