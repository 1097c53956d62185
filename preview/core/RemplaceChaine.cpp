#include "preview/core/RemplaceChaine.h"

namespace preview {

std::string RemplaceChaine(std::string ChaineATransformer, std::int16_t Ancien, std::int16_t Nouveau)
{
    const auto isByte = [](std::int16_t code) { return code >= 0 && code <= 255; };
    if (!isByte(Ancien) || !isByte(Nouveau)) return ChaineATransformer;
    const char from = static_cast<char>(Ancien);
    const char to = static_cast<char>(Nouveau);
    // Written as a store to every byte, so that the compiler does it many bytes at a time.
    for (char &c : ChaineATransformer) c = c == from ? to : c;
    return ChaineATransformer;
}

}  // namespace preview
