#pragma once

#include "msp/MspImage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace msp {

struct ReadResult {
    std::vector<std::uint8_t> bytes;  // at most ImageSize bytes from offset 0
    std::string error;                // the system's reason; empty on success
    bool ok() const { return error.empty(); }
};

// Reads the first 2644 bytes (or fewer) of an ordinary file.
ReadResult ReadMspFile(const std::string &path);

// Writes `image` over the first 2644 bytes of `path` in place, creating the
// file when missing. The file stays the same file: its bytes from offset 2644
// on, length, owner, permissions (set-ID and sticky bits too), hard links and
// the symbolic link it was reached through are kept, and a symbolic link
// that points nowhere yet creates its target. Folders, FIFOs and devices are
// refused. Returns the system's reason on failure, an empty text on success.
std::string WriteMspFile(const std::string &path, const Image &image);

}  // namespace msp
