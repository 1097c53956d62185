/*
 * Opens an ordinary file read-only, holds its descriptor until destruction, and reads at explicit
 * offsets without moving the descriptor's own position.
 */
#include "preview/core/ReadOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preview {

ReadOnlyFile::ReadOnlyFile(const std::string &path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st {};
    // Checked on the open descriptor, not the path, so the answer is about the very file that will
    // be read.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    length_ = st.st_size;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (fd_ >= 0) ::close(fd_);
}

bool ReadOnlyFile::ReadAt(std::int64_t offset, std::size_t count, std::string &out) const
{
    out.resize(count);
    std::size_t done = 0;
    // pread may return less than asked. Reaching the end still counts as success, with `out` cut
    // to the bytes found.
    while (done < count) {
        const ssize_t got = ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(offset) + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.clear();
            return false;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return true;
}

}  // namespace preview
