#pragma once

#include <cstdint>
#include <string>

namespace preview {

// An ordinary file mapped into memory for reading, so that scattered reads
// cost no system call each. Bytes past the end of the file read as 0.
class MappedFile {
public:
    // IsOpen() is false when the file is missing, unreadable or not an
    // ordinary file. An empty file opens and reads as zeros.
    explicit MappedFile(const std::string &path);
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    bool IsOpen() const { return open_; }
    std::int64_t Length() const { return length_; }

    std::uint8_t ByteAt(std::int64_t offset) const;
    // Little-endian integers; each missing byte counts as 0.
    std::int16_t Int16At(std::int64_t offset) const;
    std::int32_t Int32At(std::int64_t offset) const;

private:
    bool open_ = false;
    const std::uint8_t *bytes_ = nullptr;
    std::int64_t length_ = 0;
};

}  // namespace preview
