#pragma once

#include "kit/Message.h"

#include <string>

namespace instrument {

// What is wrong with the chunk layout of the DLS file at `path` (a
// GigaStudio file when `gig`), or an empty text: every chunk inside its list
// and the file, lists nested a few deep only, the pool table there, every
// region's links into it in range, every wave with its data, and each count
// (sample loops, connections, dimension regions) within the bytes that hold
// it. libgig trusts these, so a file is looked at this way before it gets it.
kit::Message DlsLayoutProblem(const std::string &path, bool gig);

}  // namespace instrument
