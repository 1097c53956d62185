#include "msp/ShortNames.h"

#include "msp/PathParts.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace msp {

namespace {

constexpr std::size_t BaseLength = 8;
constexpr std::size_t ExtensionLength = 3;
constexpr std::size_t PrefixLength = 6;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return upper;
}

bool AllowedInShortName(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

bool AllAllowed(std::string_view text) { return std::all_of(text.begin(), text.end(), AllowedInShortName); }

// The characters of `text` that an 8.3 name can hold, in upper case. Each
// character outside ASCII (one UTF-8 lead byte and its continuation bytes)
// becomes one "_"; spaces, dots and other disallowed characters are dropped.
std::string Usable(std::string_view text, std::size_t limit)
{
    std::string usable;
    for (const char c : text) {
        if (usable.size() == limit) break;
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0xC0)
            usable += '_';
        else if (byte < 0x80 && AllowedInShortName(c))
            usable += Upper(c);
    }
    return usable;
}

// What a long name's aliases are made of: the prefix and the extension part.
struct AliasParts {
    std::string prefix;
    std::string extension;
};

AliasParts AliasPartsOf(std::string_view name)
{
    // A leading dot starts no extension: ".wav" has the base "wav".
    const auto dot = name.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > 0;
    const std::string_view base = hasExtension ? name.substr(0, dot) : name;
    AliasParts parts{Usable(base, PrefixLength), hasExtension ? Usable(name.substr(dot + 1), ExtensionLength) : ""};
    if (parts.prefix.empty()) parts.prefix.push_back('_');
    return parts;
}

// The alias numbered n; the prefix gives up characters as the number grows
// so that the base keeps 8 characters at most (GRANDP~9, GRAND~10).
std::string Alias(const AliasParts &parts, int n)
{
    const std::string number = std::to_string(n);
    const std::size_t room = number.size() + 1 < BaseLength ? BaseLength - 1 - number.size() : 0;
    std::string alias = parts.prefix.substr(0, room) + "~" + number;
    if (!parts.extension.empty()) alias += "." + parts.extension;
    return alias;
}

std::vector<std::string> ListFolder(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace

bool IsShortName(std::string_view name)
{
    const auto dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    if (base.empty() || base.size() > BaseLength || !AllAllowed(base)) return false;
    if (dot == std::string_view::npos) return true;
    const std::string_view extension = name.substr(dot + 1);
    return !extension.empty() && extension.size() <= ExtensionLength && AllAllowed(extension);
}

FolderShortNames::FolderShortNames(const std::string &folder) : FolderShortNames(OfNames(ListFolder(folder))) {}

FolderShortNames FolderShortNames::OfNames(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    FolderShortNames folder;
    auto &entries = folder.entries_;
    entries.reserve(names.size());

    // Names that already are 8.3 names are taken first, whatever their place.
    std::unordered_set<std::string> taken;
    for (const std::string &name : names)
        if (IsShortName(name)) taken.insert(UpperText(name));

    // The lowest free number of one prefix and extension only grows, since
    // names are only ever taken: resume each search where the last one ended.
    std::unordered_map<std::string, int> nextNumber;
    for (const std::string &name : names) {
        if (IsShortName(name)) {
            entries.push_back({name, name});
            continue;
        }
        const AliasParts parts = AliasPartsOf(name);
        int &n = nextNumber.try_emplace(parts.prefix + "." + parts.extension, 1).first->second;
        std::string alias = Alias(parts, n);
        while (!taken.insert(alias).second) alias = Alias(parts, ++n);
        entries.push_back({name, std::move(alias)});
    }
    return folder;
}

std::string FolderShortNames::Of(const std::string &name) const
{
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                                     [](const Entry &e, const std::string &n) { return e.name < n; });
    return (it != entries_.end() && it->name == name) ? it->shortName : std::string();
}

std::vector<std::string> ShortFileNames(const std::vector<std::string> &longNames)
{
    std::map<std::string, std::unique_ptr<FolderShortNames>> folders;
    std::vector<std::string> shortNames;
    shortNames.reserve(longNames.size());
    for (const std::string &path : longNames) {
        const PathParts parts = SplitPath(path);
        auto &folder = folders[parts.folder];
        if (!folder) folder = std::make_unique<FolderShortNames>(FolderToList(parts.folder));
        const std::string shortName = parts.name.empty() ? std::string() : folder->Of(parts.name);
        shortNames.push_back(shortName.empty() ? std::string() : parts.folder + shortName);
    }
    return shortNames;
}

std::string ShortFileName(const std::string &longName) { return ShortFileNames({longName}).front(); }

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Upper(x) == Upper(y); });
}

}  // namespace msp
