#include "msp/MspFile.h"

#include "msp/ReadOnlyFile.h"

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

bool WriteAll(int fd, const void *data, std::size_t size)
{
    auto *bytes = static_cast<const std::uint8_t *>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies everything from offset `from` of `in` to the end of `out`.
bool CopyTail(const ReadOnlyFile &in, int out, std::int64_t from)
{
    std::string buffer;
    for (std::int64_t at = from; at < in.Length(); at += static_cast<std::int64_t>(buffer.size())) {
        if (!in.ReadAt(at, 1 << 16, buffer)) return false;
        if (buffer.empty()) return true;
        if (!WriteAll(out, buffer.data(), buffer.size())) return false;
    }
    return true;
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

std::string WriteMspFile(const std::string &path, const Image &image)
{
    const std::string target = ResolveTarget(path);
    const ReadOnlyFile old(target);
    if (old.IsOpen()) {
        // The rename below needs no write access to the old file; ask for it
        // anyway so a read-only document stays read-only.
        if (::access(target.c_str(), W_OK) != 0) return SystemReason(errno);
    } else if (!old.Missing()) {
        return old.Error();
    }

    std::string temp = FolderOf(target) + "/.quorvel-save-XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (!out.valid()) return SystemReason(errno);
    auto fail = [&temp](int err) { ::unlink(temp.c_str()); return SystemReason(err); };

    const mode_t mode = old.IsOpen() ? old.Permissions() : NewFileMode();
    if (::fchmod(out.get(), mode) != 0) return fail(errno);
    if (!WriteAll(out.get(), image.data(), image.size())) return fail(errno);
    if (old.IsOpen() && !CopyTail(old, out.get(), static_cast<std::int64_t>(ImageSize))) return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (::close(out.release()) != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    return {};
}

}  // namespace msp
