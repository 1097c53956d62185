#pragma once

#include "msp/ReadOnlyFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace preview {

// `text` with every byte of code `from` made the byte of code `to`, in one
// pass, so a byte put in is never looked at again. A code outside 0 to 255
// names no byte and changes nothing.
std::string ReplaceByte(std::string text, std::int16_t from, std::int16_t to);

// The trailing part as its box shows it, each NUL as NulShownAs: text held
// in memory, or a range of an open file read a page at a time as it is
// shown, so that a part of gigabytes costs no more memory than a short one.
// Copies share the text; each keeps its own few pages.
class TrailingText {
public:
    TrailingText() = default;
    explicit TrailingText(std::string shown);
    // `length` bytes of `file` from `offset`.
    TrailingText(std::shared_ptr<const msp::ReadOnlyFile> file, std::int64_t offset, std::size_t length);

    std::size_t Size() const { return size_; }
    // Up to `count` shown bytes from `position`: fewer at the end, and fewer
    // where the file can no longer be read there (it shrank since).
    std::string Read(std::size_t position, std::size_t count) const;
    // The same bytes with NULs as they are, read straight into `out` and
    // not kept: for one pass over the whole text.
    void ReadRaw(std::size_t position, std::size_t count, std::string &out) const;
    std::string Text() const { return Read(0, size_); }
    // The first position from `position` on where the file may hold other
    // bytes than NULs: the end of a hole of a sparse file, which the file
    // system tells without reading it; the size when none follows.
    std::size_t DataFrom(std::size_t position) const;

private:
    struct Page {
        std::size_t Index;
        std::string Shown;
    };
    const std::string &PageAt(std::size_t index) const;

    std::shared_ptr<const std::string> memory_;
    std::shared_ptr<const msp::ReadOnlyFile> file_;
    std::int64_t offset_ = 0;
    std::size_t size_ = 0;
    mutable std::vector<Page> pages_;  // most recently used last
};

}  // namespace preview
