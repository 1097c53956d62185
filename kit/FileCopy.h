#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace msp {
class ReadOnlyFile;
}

namespace kit {

// Told the bytes a copy has written and read back so far; false stops it.
using CopyProgress = std::function<bool(std::uint64_t bytes)>;

// What CopyVerified returns for a copy that `progress` stopped.
inline const std::string CopyCancelled = "cancelled";

// What tells a file's content apart from what it was: a file written to,
// grown, cut or replaced differs in one of these.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileIdentity IdentityOf(const struct stat &st);

// Compares the file `from` names now with what it was when it was opened
// (`before`, from fstat on its descriptor), so that a copy made while it was
// being written is not taken for a good one. Returns why it differs, or an
// empty text.
std::string UnchangedSince(const std::string &from, const FileIdentity &before);

// The copying step itself: writes the bytes `to` is to hold into `fd` (a new
// file), telling `progress` the bytes written. Returns why it failed, or an
// empty text.
std::string WriteCopy(const msp::ReadOnlyFile &from, int fd, const CopyProgress &progress);

// Copies the ordinary file `from` to `to`. The copy is written to a temporary
// file beside `to`, flushed, read back from the device and compared byte for
// byte with the original; only then is it renamed to `to`, so that a file of
// that name is replaced only by a good copy. A copy is refused when `to` is
// `from` itself (through a link, say), and fails when `from` changed while
// it was copied (its size or modification time). Returns why it failed,
// CopyCancelled, or an empty text; a failed copy leaves nothing behind.
std::string CopyVerified(const std::string &from, const std::string &to, const CopyProgress &progress = {});

// Flushes a folder's list of names to the device, so that the files renamed
// into it are there after a power cut or an unplugged stick. Returns why it
// failed, or an empty text.
std::string FlushFolder(const std::string &folder);

// True when both paths name one file: the same device and inode, or the same
// path once links are resolved. A path that does not exist names no file.
bool SameFile(const std::string &a, const std::string &b);

// Renames `from` to `to` unless `to` exists; a change of letter case only
// works on file systems that ignore case too. Returns why it failed, or an
// empty text.
std::string RenameWithoutOverwriting(const std::string &from, const std::string &to);

}  // namespace kit
