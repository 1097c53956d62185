/*
 * Opens a path for reading and keeps the descriptor only if it is an ordinary file. The
 * constructor leaves either an open descriptor with its length or an error code for Error(), and
 * reads need the open state.
 */
#include "msp/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace msp {

namespace {

constexpr int NotOrdinary = -1;

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::string &path)
{
    // O_NONBLOCK keeps a FIFO from stalling the open; it is refused below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    const bool statted = ::fstat(fd_, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        // errno is saved before close, which may change it.
        error_ = !statted ? errno : S_ISDIR(st.st_mode) ? EISDIR : NotOrdinary;
        ::close(fd_);
        // Makes IsOpen() false and keeps the destructor from closing the descriptor again.
        fd_ = -1;
        return;
    }
    length_ = st.st_size;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (fd_ >= 0) ::close(fd_);
}

std::string ReadOnlyFile::Error() const
{
    if (IsOpen()) return {};
    return error_ == NotOrdinary ? "Not an ordinary file" : std::strerror(error_);
}

bool ReadOnlyFile::ReadAt(std::int64_t offset, std::size_t count, std::string &out) const
{
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        // pread takes its own offset, so reads do not move the descriptor's file position.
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

}  // namespace msp
