#pragma once

#include <cstdint>
#include <string>

namespace preview {

// ChaineATransformer with every character of code Ancien replaced by the
// character of code Nouveau, in one pass from the left: a replacement is
// never looked at again, so Ancien equal to Nouveau changes nothing. A code
// outside 0 to 255 names no character of the code page and changes nothing.
std::string RemplaceChaine(std::string ChaineATransformer, std::int16_t Ancien, std::int16_t Nouveau);

}  // namespace preview
