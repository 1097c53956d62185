/*
 * Maps a whole file into memory once, then answers scattered reads from the mapping until the
 * destructor unmaps it. The range check sits in ByteAt alone, and the wider readers are built on
 * it.
 */
#include "preview/core/MappedFile.h"

#include "preview/core/ReadOnlyFile.h"

#include <sys/mman.h>

namespace preview {

MappedFile::MappedFile(const std::string &path)
{
    // This descriptor closes when the constructor returns, but a mapping outlives the descriptor
    // it was made from.
    const ReadOnlyFile file(path);
    if (!file.IsOpen()) return;
    length_ = file.Length();
    // mmap refuses a length of 0, so an empty file opens with no mapping.
    if (length_ > 0) {
        void *mapped = ::mmap(nullptr, static_cast<std::size_t>(length_), PROT_READ, MAP_PRIVATE,
                              file.Descriptor(), 0);
        if (mapped == MAP_FAILED) return;
        bytes_ = static_cast<const std::uint8_t *>(mapped);
    }
    open_ = true;
}

MappedFile::~MappedFile()
{
    if (bytes_) ::munmap(const_cast<std::uint8_t *>(bytes_), static_cast<std::size_t>(length_));
}

std::uint8_t MappedFile::ByteAt(std::int64_t offset) const
{
    return offset >= 0 && offset < length_ ? bytes_[offset] : 0;
}

std::int16_t MappedFile::Int16At(std::int64_t offset) const
{
    return static_cast<std::int16_t>(ByteAt(offset) | ByteAt(offset + 1) << 8);
}

std::int32_t MappedFile::Int32At(std::int64_t offset) const
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | ByteAt(offset + i);
    return static_cast<std::int32_t>(value);
}

}  // namespace preview
