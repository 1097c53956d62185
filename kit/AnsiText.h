#pragma once

#include <string>
#include <string_view>

namespace kit {

// Bytes read through the ANSI code page (one character each), as UTF-8.
std::string Utf8OfAnsi(std::string_view bytes);

}  // namespace kit
