#include "msp/MspFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace msp {
namespace {

std::string SystemReason(int err) { return std::strerror(err); }

// Owns a file descriptor for the length of one operation.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { int fd = fd_; fd_ = -1; return fd; }
private:
    int fd_;
};

// Reads up to `size` bytes at `offset`, retrying short reads; -1 on error.
ssize_t ReadAt(int fd, std::uint8_t *data, std::size_t size, off_t offset)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool WriteAll(int fd, const std::uint8_t *data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies everything from offset `from` of `in` to the end of `out`.
bool CopyTail(int in, int out, off_t from)
{
    std::vector<std::uint8_t> buffer(1 << 16);
    for (off_t at = from;;) {
        ssize_t n = ReadAt(in, buffer.data(), buffer.size(), at);
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(n))) return false;
        at += n;
    }
}

// Saving through a symbolic link updates the file it points to.
std::string ResolveTarget(const std::string &path)
{
    char resolved[PATH_MAX];
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

mode_t NewFileMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string &path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

ReadResult ReadMspFile(const std::string &path)
{
    ReadResult result;
    // O_NONBLOCK keeps a FIFO from stalling the open; it is refused below.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) { result.error = SystemReason(errno); return result; }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) { result.error = SystemReason(errno); return result; }
    if (S_ISDIR(st.st_mode)) { result.error = SystemReason(EISDIR); return result; }
    if (!S_ISREG(st.st_mode)) { result.error = "Not an ordinary file"; return result; }
    result.bytes.resize(ImageSize);
    ssize_t n = ReadAt(fd.get(), result.bytes.data(), ImageSize, 0);
    if (n < 0) { result.error = SystemReason(errno); result.bytes.clear(); return result; }
    result.bytes.resize(static_cast<std::size_t>(n));
    return result;
}

std::string WriteMspFile(const std::string &path, const Image &image)
{
    const std::string target = ResolveTarget(path);
    Fd old(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (old.valid()) {
        if (::fstat(old.get(), &st) != 0) return SystemReason(errno);
        if (S_ISDIR(st.st_mode)) return SystemReason(EISDIR);
        if (!S_ISREG(st.st_mode)) return "Not an ordinary file";
        // The rename below needs no write access to the old file; ask for it
        // anyway so a read-only document stays read-only.
        if (::access(target.c_str(), W_OK) != 0) return SystemReason(errno);
    } else if (errno != ENOENT) {
        return SystemReason(errno);
    }

    std::string temp = FolderOf(target) + "/.quorvel-save-XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (!out.valid()) return SystemReason(errno);
    auto fail = [&temp](int err) { ::unlink(temp.c_str()); return SystemReason(err); };

    const mode_t mode = old.valid() ? (st.st_mode & 07777) : NewFileMode();
    if (::fchmod(out.get(), mode) != 0) return fail(errno);
    if (!WriteAll(out.get(), image.data(), image.size())) return fail(errno);
    if (old.valid() && st.st_size > static_cast<off_t>(ImageSize)
        && !CopyTail(old.get(), out.get(), static_cast<off_t>(ImageSize)))
        return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (::close(out.release()) != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    return {};
}

}  // namespace msp
