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

// Writes `image` over the first 2644 bytes of `path`, creating the file when
// missing. Bytes from offset 2644 on and the file's permissions stay. The new
// content is written to a temporary file beside the target and renamed over
// it, so a failure at any point leaves the old file whole. Returns the
// system's reason on failure, an empty text on success.
std::string WriteMspFile(const std::string &path, const Image &image);

}  // namespace msp
