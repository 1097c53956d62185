// Any folder content: every file gets a valid 8.3 name, the names made up
// for long names are unique in the folder, and the result does not depend on
// the order in which the folder lists its files.
#include "msp/ShortNames.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// One file name per line; "/" and NUL cannot occur in a file name.
std::vector<std::string> NamesOf(const std::uint8_t *data, std::size_t size)
{
    std::set<std::string> names;
    std::string name;
    for (std::size_t i = 0; i <= size; ++i) {
        const char c = i < size ? static_cast<char>(data[i]) : '\n';
        if (c == '\n') {
            if (!name.empty() && name != "." && name != "..") names.insert(name);
            name.clear();
        } else if (c != '/' && c != '\0') {
            name += c;
        }
    }
    return {names.begin(), names.end()};
}

std::string Upper(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> names = NamesOf(data, size);
    const auto folder = msp::FolderShortNames::OfNames(names);
    std::reverse(names.begin(), names.end());
    const auto reversed = msp::FolderShortNames::OfNames(names);
    if (folder.Entries().size() != names.size()) std::abort();

    std::set<std::string> made;
    for (std::size_t i = 0; i < folder.Entries().size(); ++i) {
        const auto &entry = folder.Entries()[i];
        if (!msp::IsShortName(entry.shortName)) std::abort();
        if (reversed.Entries()[i].shortName != entry.shortName) std::abort();
        if (folder.Of(entry.name) != entry.shortName) std::abort();
        if (msp::IsShortName(entry.name)) {
            if (entry.shortName != entry.name) std::abort();
        } else if (!made.insert(Upper(entry.shortName)).second) {
            std::abort();
        }
    }
    // A made-up name never takes the 8.3 name of another file of the folder.
    for (const auto &entry : folder.Entries())
        if (msp::IsShortName(entry.name) && made.count(Upper(entry.name))) std::abort();
    return 0;
}
