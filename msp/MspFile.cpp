#include "msp/MspFile.h"

#include "msp/ReadOnlyFile.h"

#include <algorithm>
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

// Owns the descriptor of the file being written.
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

// The image in one positioned write; a short write (a full disk) goes on
// from where it stopped, so that the error it ends with is reported.
bool WriteImageAt0(int fd, const Image &image)
{
    std::size_t done = 0;
    while (done < image.size()) {
        const ssize_t n = ::pwrite(fd, image.data() + done, image.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The kernel drops the set-user-ID and set-group-ID bits when a process
// without the right to set them writes the file; the owner puts them back.
void RestoreModeBits(int fd, mode_t before)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) != (before & 07777) && st.st_uid == ::geteuid())
        ::fchmod(fd, before & 07777);
}

// The file the path names now, or the one it will name once created: a
// symbolic link that points nowhere yet is followed to where it points.
std::string CreatedFile(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

ReadResult ReadMspFile(const std::string &path)
{
    ReadResult result;
    const ReadOnlyFile file(path);
    std::string bytes;
    if (!file.IsOpen())
        result.error = file.Error();
    else if (!file.ReadAt(0, ImageSize, bytes))
        result.error = SystemReason(errno);
    else
        result.bytes.assign(bytes.begin(), bytes.end());
    return result;
}

bool IsMspImage(const std::vector<std::uint8_t> &bytes)
{
    const std::size_t length = sizeof MagicText - 1;
    return bytes.size() >= length && std::equal(MagicText, MagicText + length, bytes.begin());
}

std::string WriteMspFile(const std::string &path, const Image &image, Tail tail)
{
    // Only an ordinary file is written; a FIFO or a device is refused before
    // it is opened, since opening one may already do something.
    struct stat before {};
    const bool existed = ::stat(path.c_str(), &before) == 0;
    if (!existed && errno != ENOENT) return SystemReason(errno);
    if (existed && S_ISDIR(before.st_mode)) return SystemReason(EISDIR);
    if (existed && !S_ISREG(before.st_mode)) return "Not an ordinary file";

    Fd out(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!out.valid()) return SystemReason(errno);
    struct stat opened {};
    if (::fstat(out.get(), &opened) != 0) return SystemReason(errno);
    if (!S_ISREG(opened.st_mode)) return "Not an ordinary file";

    // A file this save created is removed again when the save fails, so that
    // no partial document is left behind.
    const bool created = !existed;
    auto fail = [&](int err) {
        if (created) ::unlink(CreatedFile(path).c_str());
        return SystemReason(err);
    };
    if (!WriteImageAt0(out.get(), image)) return fail(errno);
    // Cut only once the image is written: a failed write leaves the old tail.
    if (tail == Tail::Drop && opened.st_size > static_cast<off_t>(image.size()) &&
        ::ftruncate(out.get(), static_cast<off_t>(image.size())) != 0)
        return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (existed) RestoreModeBits(out.get(), before.st_mode);
    if (::close(out.release()) != 0) return fail(errno);
    return {};
}

std::string CreateMspFile(const std::string &path, const Image &image)
{
    Fd out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!out.valid()) return SystemReason(errno);
    auto fail = [&](int err) {
        ::unlink(path.c_str());
        return SystemReason(err);
    };
    if (!WriteImageAt0(out.get(), image)) return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (::close(out.release()) != 0) return fail(errno);
    return {};
}

bool IsSameFile(const std::string &a, const std::string &b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace msp
