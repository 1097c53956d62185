/*
 * Tells whether a text is meant as a list of presets, and turns such a list into zero-based
 * indices. IsPresetList looks only at the characters, so ParsePresetList can still refuse a text
 * it accepts. The parser splits at commas and checks each item against the preset count; the first
 * bad item ends it with a message and no indices.
 */
#include "instrument/PresetList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

namespace instrument {

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsAll(std::string_view text)
{
    text = Trimmed(text);
    return text.size() == 3 && std::equal(text.begin(), text.end(), "all",
                                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// A whole number of digits only, or nothing (too long ones too).
std::optional<std::size_t> NumberOf(std::string_view text)
{
    text = Trimmed(text);
    std::size_t number = 0;
    // For an unsigned type from_chars takes no sign, and an end short of the text means other
    // characters follow, so "-3" and "8x" both give nothing.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

bool IsPresetList(const std::string &text)
{
    if (IsAll(text) || text.find(',') != std::string::npos) return true;
    // A plain "12" lacks the hyphen and "Piano-2" has letters, so neither counts as a list.
    const bool rangeCharacters = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == ' ';
    });
    return rangeCharacters && text.find('-') != std::string::npos &&
           std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

PresetList ParsePresetList(const std::string &text, std::size_t presetCount)
{
    PresetList list;
    const std::string counted = "; the presets are numbered 1 to " + std::to_string(presetCount);
    if (IsAll(text)) {
        for (std::size_t i = 0; i < presetCount; ++i) list.indices.push_back(i);
        return list;
    }
    std::set<std::size_t> seen;
    // With <= the empty text after a trailing comma still gets its turn, so "1," is refused.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string_view item = Trimmed(std::string_view(text).substr(at, end - at));
        at = end + 1;
        const std::size_t dash = item.find('-');
        const std::optional<std::size_t> first = NumberOf(item.substr(0, dash));
        const std::optional<std::size_t> last = dash == std::string_view::npos ? first : NumberOf(item.substr(dash + 1));
        if (item.empty()) return {{}, "\"" + text + "\" has an empty item: give numbers and ranges such as 1-8,25, or all"};
        if (!first || !last)
            return {{}, "\"" + std::string(item) + "\" is no preset number or range (such as 1-8,25, or all)"};
        if (*last < *first) return {{}, "the range " + std::string(item) + " runs backwards"};
        // Bounding the range here also bounds the loop below, however large the numbers typed.
        if (*first < 1 || *last > presetCount)
            return {{}, "\"" + std::string(item) + "\" lies outside the presets" + counted};
        // Repeats are dropped and the order of first mention stays: "3,1-4" gives 2, 0, 1, 3.
        for (std::size_t n = *first; n <= *last; ++n)
            if (seen.insert(n - 1).second) list.indices.push_back(n - 1);
    }
    return list;
}

}  // namespace instrument
