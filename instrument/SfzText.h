#pragma once

// The text of an SFZ file as its regions: the headers, #define and #include
// worked out, each region with every opcode it has or inherits.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace instrument {

struct SfzRegion {
    std::map<std::string, std::string> opcodes;  // the region's own over its group's, master's, global's, control's
    std::string file;                            // the file the <region> header is in, as included
    int line = 0;
};

struct SfzText {
    std::vector<SfzRegion> regions;
    std::vector<std::string> unknownOpcodes;  // once each, in the order met
    std::vector<std::string> ignoredHeaders;  // headers such as <curve> or <effect>, once each
    std::string error;                        // a fault that stops the reading (a missing or circular #include); no regions then
};

// Gives a file's text, or nothing when it cannot be read.
using SfzLoader = std::function<std::optional<std::string>(const std::string &path)>;

// Parses the SFZ file `path` as `load` gives it. An #include's path is taken
// from the folder of `path`, as sample paths are.
SfzText ParseSfz(const std::string &path, const SfzLoader &load);

// A key as SFZ writes it: a number 0 to 127 or a note name with C4 = 60
// ("c4", "C#4", "db4", "a-1"); nothing for anything else.
std::optional<int> SfzKey(const std::string &text);

}  // namespace instrument
