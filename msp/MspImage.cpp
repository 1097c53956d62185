/*
 * Copies a record to and from its file image by walking ForEachField with a running offset, so
 * that list's order is the file layout.
 */
#include "msp/MspImage.h"

#include <algorithm>
#include <cstring>

namespace msp {

static_assert(sizeof(MspRecord) == ImageSize, "the record must have no padding");

Image ToImage(const MspRecord &record)
{
    Image image{};
    std::size_t offset = 0;
    ForEachField(record, [&](const char *, const auto &field, const auto &) {
        std::memcpy(image.data() + offset, &field, sizeof field);
        offset += sizeof field;
    });
    return image;
}

MspRecord FromImage(std::span<const std::uint8_t> bytes)
{
    // Zeroed first, so fields past the end of a short input read as 0.
    Image image{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), ImageSize), image.begin());
    MspRecord record;
    std::size_t offset = 0;
    ForEachField(record, [&](const char *, auto &field, const auto &) {
        std::memcpy(&field, image.data() + offset, sizeof field);
        offset += sizeof field;
    });
    return record;
}

}  // namespace msp
