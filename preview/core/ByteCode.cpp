/*
 * Builds the caption for the caret's byte: 65 gives "Dec : 65", 176 gives "Dec : 0".
 */
#include "preview/core/ByteCode.h"

namespace preview {

std::string DecCaption(std::optional<std::uint8_t> byteAfterCaret)
{
    if (!byteAfterCaret) return {};
    const int code = *byteAfterCaret == NulShownAs ? 0 : *byteAfterCaret;
    return "Dec : " + std::to_string(code);
}

}  // namespace preview
