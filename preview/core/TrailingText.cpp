/*
 * Serves pieces of a text that is either held in memory or lies in a range of an open file.
 * Positions are relative to the text, and offset_ is added only when the file is touched. For a
 * file, Read assembles its answer from cached pages whose NULs are already replaced, while ReadRaw
 * goes around the cache. Text given in memory is returned as it came.
 */
#include "preview/core/TrailingText.h"

#include "preview/core/ByteCode.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace preview {

std::string ReplaceByte(std::string text, std::int16_t from, std::int16_t to)
{
    const auto isByte = [](std::int16_t code) { return code >= 0 && code <= 255; };
    if (!isByte(from) || !isByte(to)) return text;
    // A store to every byte, so that the compiler does it many bytes at a time.
    for (char &c : text) c = c == static_cast<char>(from) ? static_cast<char>(to) : c;
    return text;
}

namespace {

constexpr std::size_t PageSize = 64 * 1024;
// Enough for the lines in view and the block the line index looks into.
constexpr std::size_t PagesKept = 8;

}  // namespace

TrailingText::TrailingText(std::string shown)
    : memory_(std::make_shared<const std::string>(std::move(shown))), size_(memory_->size())
{
}

TrailingText::TrailingText(std::shared_ptr<const msp::ReadOnlyFile> file, std::int64_t offset, std::size_t length)
    : file_(std::move(file)), offset_(offset), size_(length)
{
}

void TrailingText::ReadRaw(std::size_t position, std::size_t count, std::string &out) const
{
    out.clear();
    if (position >= size_) return;
    count = std::min(count, size_ - position);
    if (memory_) {
        out.assign(*memory_, position, count);
    } else if (!file_->ReadAt(offset_ + static_cast<std::int64_t>(position), count, out)) {
        out.clear();
    }
}

std::size_t TrailingText::DataFrom(std::size_t position) const
{
    if (memory_ || position >= size_) return std::min(position, size_);
    // The file answers in its own offsets: with offset_ 44 and the next data at 4096, the result
    // is 4052.
    const off_t data = ::lseek(file_->Descriptor(), static_cast<off_t>(offset_ + static_cast<std::int64_t>(position)), SEEK_DATA);
    // Any other error, such as a file system without hole support, answers `position`, so no data
    // is skipped.
    if (data < 0) return errno == ENXIO ? size_ : position;  // ENXIO: nothing but a hole up to the end
    return std::min(size_, static_cast<std::size_t>(data - offset_));
}

// The reference is valid only until the next call, which may reorder or evict pages. Though const,
// this changes pages_, so threads must not share one object without a lock.
const std::string &TrailingText::PageAt(std::size_t index) const
{
    const auto kept = std::find_if(pages_.begin(), pages_.end(), [&](const Page &p) { return p.Index == index; });
    if (kept != pages_.end()) {
        // Moves the page found to the back and keeps the others in order, so the front is the one
        // to evict.
        std::rotate(kept, kept + 1, pages_.end());
        return pages_.back().Shown;
    }
    if (pages_.size() == PagesKept) pages_.erase(pages_.begin());
    std::string raw;
    ReadRaw(index * PageSize, PageSize, raw);
    pages_.push_back({index, ReplaceByte(std::move(raw), 0, NulShownAs)});
    return pages_.back().Shown;
}

std::string TrailingText::Read(std::size_t position, std::size_t count) const
{
    if (position >= size_) return {};
    count = std::min(count, size_ - position);
    if (memory_) return memory_->substr(position, count);
    std::string shown;
    shown.reserve(count);
    for (std::size_t at = position; at < position + count;) {
        const std::string &page = PageAt(at / PageSize);
        const std::size_t from = at % PageSize;
        if (from >= page.size()) break;  // the file ends early
        // Ten bytes from 65530 take 6 from page 0, then 4 from page 1.
        const std::size_t take = std::min(page.size() - from, position + count - at);
        shown.append(page, from, take);
        at += take;
    }
    return shown;
}

}  // namespace preview
