#pragma once

// DOS 8.3 names for a file system that keeps none. Samples are named by the
// base of their file's 8.3 name, so each file of a folder needs one that
// identifies it there and comes out the same on every run.

#include <string>
#include <string_view>
#include <vector>

namespace msp {

// True when `name` already is an 8.3 name: 1 to 8 characters, then
// optionally one dot and 1 to 3 more, all of them characters such names
// allow. Letter case does not matter.
bool IsShortName(std::string_view name);

// The 8.3 names of every entry of one folder, made in one listing. A name
// that already is one is its own, letter case included. Every other name
// gets the first six usable characters of its base in upper case, "~", the
// lowest number that no other entry's 8.3 name holds (compared ignoring
// case), and a dot with the first three usable characters of its extension.
// Long names are numbered in sorted order, so a folder's names are the same
// on every run as long as its content is.
class FolderShortNames {
public:
    struct Entry {
        std::string name;
        std::string shortName;
    };

    explicit FolderShortNames(const std::string &folder);

    // The 8.3 names of a folder holding exactly `names`, in any order.
    static FolderShortNames OfNames(std::vector<std::string> names);

    // The 8.3 name of the entry called `name`; empty when there is none.
    std::string Of(const std::string &name) const;
    // Every entry, sorted by name.
    const std::vector<Entry> &Entries() const { return entries_; }

private:
    FolderShortNames() = default;

    std::vector<Entry> entries_;
};

// The path with its last component in 8.3 form, the folder part as given;
// an empty text when the folder holds no such entry.
std::string ShortFileName(const std::string &longName);

// ShortFileName of each path, listing every folder once.
std::vector<std::string> ShortFileNames(const std::vector<std::string> &longNames);

// Letter case ignored for ASCII letters; other bytes compare as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace msp
