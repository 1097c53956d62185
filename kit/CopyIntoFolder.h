#pragma once

#include <string>

namespace kit {

// What became of a WAV file to be copied into a kit's folder.
struct CopyInto {
    enum class Outcome {
        Copied,         // copied and verified
        AlreadyThere,   // the folder holds a file of that name with the same bytes (or it is the file itself)
        NameTaken,      // the folder holds another file of that name, or of a name that differs
                        // only in letter case (one file on a FAT stick): nothing was copied
        Failed,         // see error
    };
    Outcome outcome = Outcome::Failed;
    std::string path;   // the file in the folder (for Copied and AlreadyThere; for NameTaken the one in the way)
    std::string error;  // why it failed
};

// Copies `file` into `folder` under its own name, verified byte for byte,
// never over another file, and never beside one whose name differs only in
// letter case.
CopyInto CopyIntoFolder(const std::string &file, const std::string &folder);

// Whether two files hold the same bytes; false when either cannot be read.
bool SameBytes(const std::string &a, const std::string &b);

}  // namespace kit
