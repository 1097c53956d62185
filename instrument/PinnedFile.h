#pragma once

// A file held open from its layout check until libgig has opened it. libgig
// opens files by name, and by then the name may stand for another file (a
// download finishing, or one swapped in on purpose) that no check has seen;
// through the descriptor's name in /proc, libgig opens the very file checked.
#include "kit/Message.h"
#include "msp/ReadOnlyFile.h"

#include <string>

namespace instrument {

class PinnedFile {
public:
    explicit PinnedFile(const std::string &path);

    bool IsOpen() const { return file_.IsOpen(); }
    // Why the file could not be opened, as a reason that follows its name.
    kit::Message Error() const;
    // A name that opens the file held, whatever `path` names now.
    const std::string &Path() const { return pinned_; }
    // The file held, for reading it directly.
    const msp::ReadOnlyFile &File() const { return file_; }

private:
    std::string path_;
    msp::ReadOnlyFile file_;
    std::string pinned_;
};

}  // namespace instrument
