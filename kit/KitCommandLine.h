#pragma once

#include <iosfwd>
#include <string>

namespace kit {

// Exit statuses of the kit's command-line uses.
constexpr int KitClean = 0;        // no errors (warnings allowed)
constexpr int KitHasErrors = 1;    // at least one error
constexpr int KitUnreadable = 2;   // the file cannot be read or is no MSP file

// --check FILE: one finding a line on `out`; the reason on `err` when the
// file cannot be read. Both are PrintableText: a name read from the file
// cannot reach the terminal as a control sequence.
int RunCheck(const std::string &path, std::ostream &out, std::ostream &err);

// --dump FILE: the record as JSON on `out`; the exit status is the one
// RunCheck gives for the same file.
int RunDump(const std::string &path, std::ostream &out, std::ostream &err);

}  // namespace kit
