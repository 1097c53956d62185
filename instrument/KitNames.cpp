#include "instrument/KitNames.h"

#include "msp/Codecs.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace instrument {

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

std::string ShortNameCharacters(const std::string &name)
{
    std::string usable;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80) usable += static_cast<char>(std::toupper(byte));
        else if (std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos) usable += c;
    }
    return usable.empty() ? "SAMPLE" : usable;
}

KitNames::KitNames(const std::string &folder)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec))
        taken_.insert(Upper(it->path().filename().string()));
}

std::string KitNames::Free(const std::string &prefix, const std::string &tail, std::size_t prefixLimit,
                           const std::string &extension)
{
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? "" : "_" + std::to_string(number);
        const std::size_t room = 8 - std::min<std::size_t>(8, tail.size() + suffix.size());
        const std::string name = prefix.substr(0, std::min(prefixLimit, room)) + tail + suffix + extension;
        if (taken_.insert(name).second) return name;
    }
}

std::string KitNames::Wav(const std::string &instrumentName, int rootKey)
{
    return Free(ShortNameCharacters(instrumentName), msp::NoteName(static_cast<std::uint8_t>(rootKey)), 4, ".WAV");
}

std::string KitNames::Msp(const std::string &instrumentName)
{
    return Free(ShortNameCharacters(instrumentName), "", 8, ".MSP");
}

}  // namespace instrument
