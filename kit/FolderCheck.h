#pragma once

// A folder of kits checked as a whole, as a stick is: each kit on its own,
// then what lies between them.

#include "kit/FolderKits.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct FolderFindings {
    std::vector<std::string> unused;                    // WAV files no kit of the folder plays
    std::vector<std::vector<std::string>> caseClashes;  // names that differ only in letter case: one file on FAT
    std::size_t wavCount = 0;
    std::uint64_t totalBytes = 0;                       // the folder's ordinary files
    std::optional<std::uint64_t> freeBytes;             // on the folder's file system
};

// What lies between the kits of `folder` (ending in "/"), already read.
FolderFindings CheckFolderFiles(const FolderKits &kits, const std::string &folder);

// The folder's findings, one a line ("folder: warning: ..."), then a line
// of counts and sizes.
std::vector<std::string> FolderLines(const FolderKits &kits, const FolderFindings &findings);

// --check DIR: each MSP file of DIR in a block headed by its name, as
// RunCheck checks one, then a block for the folder itself. The worst of the
// kits' statuses; warnings about the folder leave it clean.
int RunCheckFolder(const std::string &folder, std::ostream &out, std::ostream &err);

}  // namespace kit
