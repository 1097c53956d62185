#include "preview/core/LineIndex.h"

#include <algorithm>
#include <cstring>

namespace preview {
namespace {

constexpr std::size_t Block = 64 * 1024;
constexpr std::size_t WholeText = SIZE_MAX;
// How far ScanTo and ScanLines read at a time before they look again.
constexpr std::size_t Step = 16 * Block;

// Calls `found` with each line start s (s >= 2, a CR LF pair just before it)
// whose pair lies in `bytes`, the text from position `from`.
template <typename Found>
void ForEachStart(std::string_view bytes, std::size_t from, Found found)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    for (const char *at = begin; at < end;) {
        const auto *cr = static_cast<const char *>(std::memchr(at, '\r', static_cast<std::size_t>(end - at)));
        if (!cr || cr + 1 >= end) break;
        if (cr[1] == '\n') found(from + static_cast<std::size_t>(cr - begin) + 2);
        at = cr + 1;
    }
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : LineIndex(TrailingText(std::string(text)))
{
    ScanMore(WholeText);
}

LineIndex::LineIndex(TrailingText text) : text_(std::move(text))
{
    ScanMore(Block);
}

// Blocks hold the positions 0 to the text's size, where a last empty line can start.
std::size_t LineIndex::BlockCount() const { return text_.Size() / Block + 1; }

std::size_t LineIndex::ScannedEnd() const { return std::min(text_.Size(), Scanned() * Block); }

void LineIndex::SkipHole()
{
    const std::size_t first = Scanned();
    const std::size_t data = text_.DataFrom(first * Block >= 2 ? first * Block - 2 : 0);
    // A block lies in the hole when every byte that can end a line start in it does.
    const std::size_t pastHole = std::min(BlockCount(), (data + 1) / Block);
    for (std::size_t block = first; block < pastHole; ++block) before_.push_back(before_.back() + (block == 0 ? 1 : 0));
}

bool LineIndex::ScanMore(std::size_t budget)
{
    SkipHole();
    const std::size_t first = Scanned();
    const std::size_t end = std::min(BlockCount(), first + std::max<std::size_t>(1, budget / Block));
    if (first >= end) {
        longest_ = std::max(longest_, text_.Size() - lastStart_);
        return true;
    }
    // A start in the blocks [first, end) has its CR LF pair two bytes before it.
    const std::size_t from = first * Block >= 2 ? first * Block - 2 : 0;
    const std::size_t to = std::min(text_.Size(), end * Block - 1);
    text_.ReadRaw(from, to - from, buffer_);

    std::uint64_t lines = before_.back() + (first == 0 ? 1 : 0);  // line 0 starts at 0
    std::size_t block = first;
    ForEachStart(buffer_, from, [&](std::size_t start) {
        for (; start >= (block + 1) * Block; ++block) before_.push_back(lines);
        ++lines;
        longest_ = std::max(longest_, start - 2 - lastStart_);
        lastStart_ = start;
    });
    for (; block < end; ++block) before_.push_back(lines);
    if (!Complete()) return false;
    longest_ = std::max(longest_, text_.Size() - lastStart_);
    std::string().swap(buffer_);  // up to a step's worth of bytes, no longer needed
    return true;
}

void LineIndex::ScanTo(std::size_t position)
{
    position = std::min(position, text_.Size());
    while (!Complete() && (Scanned() * Block <= position || LineOf(position) + 1 >= Count())) ScanMore(Step);
}

void LineIndex::ScanLines(std::size_t count)
{
    while (!Complete() && Count() <= count) ScanMore(Step);
}

const std::vector<std::size_t> &LineIndex::StartsIn(std::size_t block) const
{
    if (block == cachedBlock_) return cachedStarts_;
    cachedBlock_ = block;
    cachedStarts_.clear();
    if (block == 0) cachedStarts_.push_back(0);
    const std::size_t from = block * Block >= 2 ? block * Block - 2 : 0;
    const std::size_t to = std::min(text_.Size(), (block + 1) * Block - 1);
    ForEachStart(text_.Read(from, to - from), from, [&](std::size_t start) { cachedStarts_.push_back(start); });
    return cachedStarts_;
}

std::size_t LineIndex::Start(std::size_t line) const
{
    const auto after = std::upper_bound(before_.begin(), before_.end(), std::uint64_t{line});
    const auto block = static_cast<std::size_t>(after - before_.begin()) - 1;
    const std::vector<std::size_t> &starts = StartsIn(block);
    const std::size_t k = line - static_cast<std::size_t>(before_[block]);
    return k < starts.size() ? starts[k] : ScannedEnd();  // past the list only if the file changed under us
}

std::size_t LineIndex::Length(std::size_t line) const
{
    const std::size_t start = Start(line);
    const std::size_t end = line + 1 < Count() ? Start(line + 1) - 2 : ScannedEnd();
    return end >= start ? end - start : 0;
}

std::size_t LineIndex::Longest() const
{
    return std::max(longest_, ScannedEnd() - std::min(ScannedEnd(), lastStart_));
}

std::size_t LineIndex::LineOf(std::size_t position) const
{
    const std::size_t block = std::min(position / Block, Scanned() - 1);
    const std::vector<std::size_t> &starts = StartsIn(block);
    const auto within = std::upper_bound(starts.begin(), starts.end(), position) - starts.begin();
    return static_cast<std::size_t>(before_[block]) + static_cast<std::size_t>(within) - 1;
}

}  // namespace preview
