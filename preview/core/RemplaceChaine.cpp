#include "preview/core/RemplaceChaine.h"

#include <algorithm>

namespace preview {

std::string RemplaceChaine(std::string ChaineATransformer, std::int16_t Ancien, std::int16_t Nouveau)
{
    const auto isByte = [](std::int16_t code) { return code >= 0 && code <= 255; };
    if (!isByte(Ancien) || !isByte(Nouveau)) return ChaineATransformer;
    std::replace(ChaineATransformer.begin(), ChaineATransformer.end(), static_cast<char>(Ancien),
                 static_cast<char>(Nouveau));
    return ChaineATransformer;
}

}  // namespace preview
