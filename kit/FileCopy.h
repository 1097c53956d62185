#pragma once

#include <string>

namespace kit {

// Copies the ordinary file `from` to `to` (replacing it), through a temporary
// file beside `to`, then reads the copy back from the device and compares it
// byte for byte with the original. Returns why it failed, or an empty text;
// a copy that differs is removed.
std::string CopyVerified(const std::string &from, const std::string &to);

// Renames `from` to `to` unless `to` exists; a change of letter case only
// works on file systems that ignore case too. Returns why it failed, or an
// empty text.
std::string RenameWithoutOverwriting(const std::string &from, const std::string &to);

}  // namespace kit
