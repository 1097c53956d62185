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

// True when `bytes` (a file's first bytes) start with the magic "KMSP00".
bool IsMspImage(const std::vector<std::uint8_t> &bytes);
// Why a file that IsMspImage refuses is no MSP file.
inline constexpr char NotMspReason[] = "it does not start with \"KMSP00\"";

// What becomes of the bytes an existing file holds past the image.
enum class Tail {
    Keep,  // the document's own file: whatever follows the record stays
    Drop,  // a file the document replaces: it is the image alone afterwards
};

// Writes `image` over the first 2644 bytes of `path` in place, creating the
// file when missing. The file stays the same file: its owner, permissions
// (set-ID and sticky bits too), hard links and the symbolic link it was
// reached through are kept, and a symbolic link that points nowhere yet
// creates its target; its bytes from offset 2644 on are kept or cut off as
// `tail` says. Folders, FIFOs and devices are refused. An existing file is
// never removed, not even when the write fails part-way. Returns the system's
// reason on failure, an empty text on success.
std::string WriteMspFile(const std::string &path, const Image &image, Tail tail = Tail::Keep);

// Writes `image` to a new file at `path`. A name already taken, even by a
// symbolic link, is an error ("File exists"), and that file is left alone;
// any other error leaves no file. Returns the system's reason, or an empty text.
std::string CreateMspFile(const std::string &path, const Image &image);

// True when both paths name one file (the same device and inode).
bool IsSameFile(const std::string &a, const std::string &b);

}  // namespace msp
