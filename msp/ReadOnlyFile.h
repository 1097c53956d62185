#pragma once

#include <cstdint>
#include <string>

namespace msp {

// An ordinary file opened for reading; closed when the object goes.
class ReadOnlyFile {
public:
    // Opens `path`. IsOpen() is false when it is missing, unreadable or not
    // an ordinary file (a directory, a FIFO, a device); Error() says why.
    explicit ReadOnlyFile(const std::string &path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::string Error() const;
    int Descriptor() const { return fd_; }
    std::int64_t Length() const { return length_; }

    // Reads up to `count` bytes from `offset` into `out`, which gets the
    // bytes actually read (fewer at the end of the file). False on a read
    // error.
    bool ReadAt(std::int64_t offset, std::size_t count, std::string &out) const;

private:
    int fd_ = -1;
    int error_ = 0;  // errno of the failed open, or -1 for a file that is not ordinary
    std::int64_t length_ = 0;
};

}  // namespace msp
