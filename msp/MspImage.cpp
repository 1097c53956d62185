#include "msp/MspImage.h"

#include <algorithm>
#include <cstring>

namespace msp {

static_assert(sizeof(MspRecord) == ImageSize, "the record must have no padding");

Image ToImage(const MspRecord &record)
{
    Image image{};
    std::size_t offset = 0;
    ForEachField(record, [&](const void *data, std::size_t size) {
        std::memcpy(image.data() + offset, data, size);
        offset += size;
    });
    return image;
}

MspRecord FromImage(std::span<const std::uint8_t> bytes)
{
    Image image{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), ImageSize), image.begin());
    MspRecord record;
    std::size_t offset = 0;
    ForEachField(record, [&](void *data, std::size_t size) {
        std::memcpy(data, image.data() + offset, size);
        offset += size;
    });
    return record;
}

}  // namespace msp
