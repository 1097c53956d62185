#pragma once

#include <string>
#include <string_view>

namespace kit {

// `text` fit for a terminal, one line of it: control characters (C0, DEL and
// the C1 range) and bytes that are not UTF-8 become "\xHH", each byte on its
// own, and a backslash becomes "\\", so that no name read from a file can
// move the cursor, retitle the window or start a new line.
std::string PrintableText(std::string_view text);

}  // namespace kit
