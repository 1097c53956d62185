/*
 * Makes short names unique by counting up a suffix until the upper-case form is new to the
 * caller's set.
 */
#include "msp/FreeNames.h"

#include <algorithm>
#include <cctype>

namespace msp {

std::string FreeShortName(std::set<std::string> &taken, const std::string &prefix, const std::string &tail,
                          std::size_t prefixLimit, const std::string &extension)
{
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : "_" + std::to_string(number);
        // The inner min stops the unsigned subtraction from wrapping: a tail and suffix over eight
        // characters leave no prefix.
        const std::size_t room = 8 - std::min<std::size_t>(8, tail.size() + suffix.size());
        const std::string name = prefix.substr(0, std::min(prefixLimit, room)) + tail + suffix + extension;
        if (taken.insert(UpperName(name)).second) return name;
    }
}

std::string UpperName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace msp
