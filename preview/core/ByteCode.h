#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace preview {

// The byte a NUL of the trailing part is shown as.
constexpr std::uint8_t NulShownAs = 176;

// The caption that tells the code of the byte after the caret: "Dec : N",
// where the byte that stands for NUL reads 0, or the empty text when the
// caret has no byte after it.
std::string DecCaption(std::optional<std::uint8_t> byteAfterCaret);

}  // namespace preview
