#pragma once

#include "msp/MspRecord.h"

#include <array>
#include <cstdint>
#include <span>

namespace msp {

using Image = std::array<std::uint8_t, ImageSize>;

// The file image of a record, field after field in file order.
Image ToImage(const MspRecord &record);

// The record of the first 2644 bytes of `bytes`; bytes a shorter input does
// not cover read as 0, and anything past 2644 is ignored.
MspRecord FromImage(std::span<const std::uint8_t> bytes);

}  // namespace msp
