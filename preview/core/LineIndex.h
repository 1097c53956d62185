#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace preview {

// The lines of a text in which only a CR LF pair ends a line; a lone CR or
// LF is a character like any other. Positions count characters from 0, the
// CR LF pairs included. Built in one pass; keeps 4 bytes a line.
class LineIndex {
public:
    // `text` must be shorter than 4 GiB.
    explicit LineIndex(std::string_view text = {});

    std::size_t Count() const { return starts_.size(); }
    std::size_t Start(std::size_t line) const { return starts_[line]; }
    // The line's length without its CR LF.
    std::size_t Length(std::size_t line) const;
    // The length of the longest line.
    std::size_t Longest() const { return longest_; }
    // The line that holds `position`; a position inside a CR LF pair belongs
    // to the line that the pair ends.
    std::size_t LineOf(std::size_t position) const;

private:
    std::vector<std::uint32_t> starts_;
    std::size_t size_ = 0;
    std::size_t longest_ = 0;
};

}  // namespace preview
