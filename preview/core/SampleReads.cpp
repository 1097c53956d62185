/*
 * Fetches many scattered 16-bit values in two passes over the same offsets. The first pass only
 * hints to the kernel which pages will be needed; the second reads the values one by one, in the
 * caller's order, so the result has one value per offset, repeats included.
 */
#include "preview/core/SampleReads.h"

#include <algorithm>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace preview {
namespace {

constexpr std::int64_t SampleSize = 2;

// Asks the kernel to start reading every page that holds one of the values,
// one request per run of neighbouring pages.
void AnnounceReads(int fd, std::span<const std::int64_t> offsets)
{
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    std::vector<std::int64_t> pages;
    pages.reserve(offsets.size() * 2);
    for (const std::int64_t at : offsets) {
        if (at < 0) continue;
        pages.push_back(at / page);
        // A value can straddle two pages: with pages of 4096 bytes, one at 4095 needs pages 0 and
        // 1.
        pages.push_back((at + SampleSize - 1) / page);
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    for (std::size_t first = 0; first < pages.size();) {
        // Pages 3, 4, 5 and 9 become two requests, 3 to 5 and then 9.
        std::size_t last = first;
        while (last + 1 < pages.size() && pages[last + 1] == pages[last] + 1) ++last;
        ::posix_fadvise(fd, pages[first] * page, (pages[last] - pages[first] + 1) * page, POSIX_FADV_WILLNEED);
        first = last + 1;
    }
}

std::int16_t ReadSample(const msp::ReadOnlyFile &file, std::int64_t at)
{
    std::string bytes;  // short enough to stay off the heap
    if (at < 0 || !file.ReadAt(at, SampleSize, bytes)) bytes.clear();
    // Padding makes both bytes present: a lone 0x34 reads as 52, and a failed read as 0.
    bytes.resize(SampleSize, '\0');
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8);
}

}  // namespace

std::vector<std::int16_t> ReadSamplesAt(const msp::ReadOnlyFile &file, std::span<const std::int64_t> offsets)
{
    AnnounceReads(file.Descriptor(), offsets);
    std::vector<std::int16_t> values;
    values.reserve(offsets.size());
    for (const std::int64_t at : offsets) values.push_back(ReadSample(file, at));
    return values;
}

}  // namespace preview
