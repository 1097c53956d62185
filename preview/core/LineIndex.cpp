#include "preview/core/LineIndex.h"

#include <algorithm>
#include <cstring>

namespace preview {

LineIndex::LineIndex(std::string_view text) : size_(text.size())
{
    starts_.push_back(0);
    const char *begin = text.data();
    const char *end = begin + text.size();
    for (const char *at = begin; at < end;) {
        const auto *cr = static_cast<const char *>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
        if (!cr || cr + 1 >= end) break;
        if (cr[1] == '\n') starts_.push_back(static_cast<std::uint32_t>(cr + 2 - begin));
        at = cr + 1;
    }
    for (std::size_t line = 0; line < starts_.size(); ++line) longest_ = std::max(longest_, Length(line));
}

std::size_t LineIndex::Length(std::size_t line) const
{
    return line + 1 < starts_.size() ? starts_[line + 1] - 2 - starts_[line] : size_ - starts_[line];
}

std::size_t LineIndex::LineOf(std::size_t position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

}  // namespace preview
