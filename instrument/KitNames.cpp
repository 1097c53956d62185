/*
 * Builds short file names that avoid the ones a folder already holds. The constructor collects
 * those names in upper case, and Wav and Msp pass the same set, with the filtered instrument name,
 * to msp::FreeShortName.
 */
#include "instrument/KitNames.h"

#include "msp/Codecs.h"
#include "msp/FreeNames.h"

#include <cctype>
#include <filesystem>
#include <string_view>

namespace instrument {

std::string ShortNameCharacters(const std::string &name)
{
    std::string usable;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The bound at 0x80 keeps out bytes that isalnum may accept in some locales. Spaces and
        // dots are dropped, so "A. b" gives "AB".
        if (std::isalnum(byte) && byte < 0x80) usable += static_cast<char>(std::toupper(byte));
        else if (std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos) usable += c;
    }
    return usable.empty() ? "SAMPLE" : usable;
}

KitNames::KitNames(const std::string &folder)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec))
        taken_.insert(msp::UpperName(it->path().filename().string()));
}

std::string KitNames::Wav(const std::string &instrumentName, int rootKey)
{
    return msp::FreeShortName(taken_, ShortNameCharacters(instrumentName), msp::NoteName(static_cast<std::uint8_t>(rootKey)),
                              4, ".WAV");
}

std::string KitNames::Msp(const std::string &instrumentName)
{
    return msp::FreeShortName(taken_, ShortNameCharacters(instrumentName), "", 8, ".MSP");
}

}  // namespace instrument
