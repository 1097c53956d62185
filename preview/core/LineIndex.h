#pragma once

#include "preview/core/TrailingText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace preview {

// The lines of a text in which only a CR LF pair ends a line; a lone CR or
// LF is a character like any other. Positions count characters from 0, the
// CR LF pairs included.
//
// The index keeps, for each 64 KiB block of the text, how many lines start
// before it, and looks into one block for a line's exact start: a few bytes
// a block however many lines there are. It is built by reading on through
// the text a piece at a time (ScanMore), so that a text of gigabytes can be
// shown while the rest is read; until the end is reached, Count() and
// Longest() tell the lines read so far, and the last of them may go on.
class LineIndex {
public:
    // The whole of `text`, read at once.
    explicit LineIndex(std::string_view text = {});
    // Only the first block of `text` read; ScanMore reads on.
    explicit LineIndex(TrailingText text);

    // Reads on through about `budget` more bytes; true once the end is reached.
    bool ScanMore(std::size_t budget);
    // Reads on until the line that holds `position` and where it ends are known.
    void ScanTo(std::size_t position);
    // Reads on until `count` lines and where they end are known, or to the end.
    void ScanLines(std::size_t count);
    bool Complete() const { return Scanned() == BlockCount(); }

    std::size_t Count() const { return static_cast<std::size_t>(before_.back()); }
    std::size_t Start(std::size_t line) const;
    // The line's length without its CR LF.
    std::size_t Length(std::size_t line) const;
    // The length of the longest line.
    std::size_t Longest() const;
    // The line that holds `position`, read already; a position inside a CR LF
    // pair belongs to the line that the pair ends.
    std::size_t LineOf(std::size_t position) const;

private:
    std::size_t Scanned() const { return before_.size() - 1; }
    std::size_t BlockCount() const;
    std::size_t ScannedEnd() const;
    const std::vector<std::size_t> &StartsIn(std::size_t block) const;
    // Passes over the blocks that lie in a hole of a sparse file: NULs only.
    void SkipHole();

    TrailingText text_;
    std::vector<std::uint64_t> before_{0};  // lines starting before each block read, and after the last
    std::size_t lastStart_ = 0;
    std::size_t longest_ = 0;
    std::string buffer_;
    mutable std::size_t cachedBlock_ = SIZE_MAX;
    mutable std::vector<std::size_t> cachedStarts_;
};

}  // namespace preview
