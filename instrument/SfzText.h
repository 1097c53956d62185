#pragma once

// The text of an SFZ file as its regions: the headers, #define and #include
// worked out, each region with every opcode it has or inherits.

#include "kit/Message.h"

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
    std::vector<std::string> repeatedIncludes;  // files an #include named again, read the first time only
    kit::Message error;  // a fault that stops the reading (a missing or circular #include); no regions then
};

// A file as the loader gives it.
struct SfzSource {
    std::optional<std::string> text;  // nothing when it cannot be read
    kit::Message error;               // why it cannot be read
    std::string identity;             // the same for every path to one file; empty: the path stands for it
};

// Gives a file's text, or why not; a file longer than `limit` bytes is not read.
using SfzLoader = std::function<SfzSource(const std::string &path, std::size_t limit)>;

// Bounds on what the #include lines of a file can make the parser read.
constexpr int SfzIncludeDepth = 32;
constexpr std::size_t SfzTextBytes = 64 << 20;  // all files together

// Parses the SFZ file `path` as `load` gives it. An #include's path is taken
// from the folder of `path`, as sample paths are. A file included a second
// time is not read again; a UTF-8 byte order mark at a file's start is skipped.
SfzText ParseSfz(const std::string &path, const SfzLoader &load);

// A key as SFZ writes it: a number 0 to 127 or a note name with C4 = 60
// ("c4", "C#4", "db4", "a-1"); nothing for anything else.
std::optional<int> SfzKey(const std::string &text);

}  // namespace instrument
