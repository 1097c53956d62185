#pragma once

#include <optional>
#include <string>

namespace kit {

// The pitch a WAV file sounds (DetectPitch), worked out once per file: on
// its first half second, and remembered for the
// rest of the run by the file's identity (device, inode, size, modification
// time), so that a folder of kits sharing files, or a check run again,
// detects each file once. Nothing when it has no clear pitch or cannot be read.
std::optional<double> FilePitch(const std::string &path);

}  // namespace kit
