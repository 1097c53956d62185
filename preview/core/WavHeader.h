#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace preview {

// The canonical WAV header: "RIFF" chunk, "WAVE" form, a 16-byte "fmt "
// chunk, then the "data" chunk's tag and size; the samples follow it.
constexpr std::int64_t CanonicalHeaderSize = 44;
constexpr int HeaderFieldCount = 13;
// The data size's place among the fields, which end with it.
constexpr int DataSizeField = HeaderFieldCount - 1;

// The header's fields as the file holds them, in header order, each as the
// text its box shows: four-character fields through the ANSI code page (a
// text box ends at a NUL), integers signed in decimal. `head` is the start
// of the file; a field that the file ends inside shows as the empty text.
std::array<std::u16string, HeaderFieldCount> HeaderFieldTexts(std::span<const std::uint8_t> head);

// D, the data size at offset 40, when the file holds all four of its bytes.
std::optional<std::int32_t> DataSizeOf(std::span<const std::uint8_t> head);

// The bytes that follow the sample data: from 44 + D to the end of the file.
struct TrailingPart {
    std::int64_t Offset = 0;  // 44 + D
    std::int64_t Length = 0;  // T = L - D - 44, exact
    // True when the trailing part can be shown: T is 0 or more, it starts within the
    // file, and T fits a signed 32-bit length.
    bool Shown = false;
};
TrailingPart LocateTrailingPart(std::int64_t fileLength, std::int32_t dataSize);

}  // namespace preview
