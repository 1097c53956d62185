// Any record, any KEYs: the check and the JSON dump never fail, and mapped
// keys always split the keyboard without gaps, each slot's KEY in its range,
// slots overlapping only where their KEYs share a range.
#include "kit/KeyCoverage.h"
#include "kit/KeyMapping.h"
#include "kit/KitCheck.h"
#include "kit/RecordJson.h"
#include "msp/MspImage.h"

#include <algorithm>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const msp::MspRecord record = msp::FromImage(bytes);
    kit::CheckKit(record, "/nonexistent-quorvel-fuzz/");
    const std::string json = kit::RecordJson(record);
    // One object, one field a line: any control character in a name is escaped.
    if (json.front() != '{' || !json.ends_with("}\n")) std::abort();
    if (std::any_of(json.begin(), json.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }))
        std::abort();

    // The bytes past the image are the KEYs to map.
    const auto extra = bytes.size() > msp::ImageSize ? bytes.subspan(msp::ImageSize) : std::span<const std::uint8_t>();
    std::vector<kit::SlotKey> keys;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot)
        keys.push_back({slot, extra.size() >= std::size_t(slot) ? extra[std::size_t(slot) - 1] : record.Pitch[slot].Key, {}, {}, {}});
    const msp::MspRecord mapped = kit::MappedRecord(record, keys);
    const auto ranges = kit::UsedRanges(mapped);
    const kit::KeyCoverage coverage = kit::CoverageOf(ranges);
    if (!coverage.gaps.empty()) std::abort();
    for (const kit::Overlap &o : coverage.overlaps)
        if (kit::RangeKey(mapped.Pitch[o.slotA].Key) != kit::RangeKey(mapped.Pitch[o.slotB].Key)) std::abort();
    for (const kit::SlotRange &r : ranges) {
        const int key = std::min(r.key, 127);
        if (r.Reversed() || r.last > 127 || (key > 0 && !r.Holds(key))) std::abort();
    }
    return 0;
}
