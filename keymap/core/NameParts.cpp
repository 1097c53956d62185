#include "keymap/core/NameParts.h"

#include <algorithm>

namespace keymap {

namespace {

// Shorter prefixes are common by chance ("SNARE", "STRING").
constexpr std::size_t ShortestSharedPrefix = 2;

std::size_t SharedPrefix(const std::string &a, const std::string &b)
{
    const auto end = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
    std::size_t length = static_cast<std::size_t>(end - a.begin());
    // Never inside a character's bytes.
    while (length > 0 && length < a.size() && (static_cast<unsigned char>(a[length]) & 0xC0) == 0x80) --length;
    return length;
}

}  // namespace

std::vector<std::string> DistinctParts(const std::vector<std::string> &names)
{
    std::vector<std::string> parts;
    parts.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The name's family: the others that share a prefix with it. What
        // all of them share goes; the rest (a note, a number) tells them apart.
        std::size_t shared = names[i].size();
        bool family = false;
        for (std::size_t j = 0; j < names.size(); ++j) {
            const std::size_t length = j == i ? 0 : SharedPrefix(names[i], names[j]);
            if (length < ShortestSharedPrefix) continue;
            family = true;
            shared = std::min(shared, length);
        }
        const bool cut = family && shared < names[i].size();
        parts.push_back(cut ? names[i].substr(shared) : names[i]);
    }
    return parts;
}

}  // namespace keymap
