#include "instrument/PinnedFile.h"

#include "instrument/FileKind.h"

#include <unistd.h>

namespace instrument {

PinnedFile::PinnedFile(const std::string &path) : path_(path), file_(path)
{
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(file_.Descriptor());
    // Without /proc (not so on any Linux desktop) the name is all there is.
    pinned_ = file_.IsOpen() && ::access(byDescriptor.c_str(), R_OK) == 0 ? byDescriptor : path;
}

kit::Message PinnedFile::Error() const { return WhyNotOpen(file_, path_); }

}  // namespace instrument
