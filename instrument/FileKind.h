#pragma once

#include "kit/Message.h"
#include "msp/ReadOnlyFile.h"

#include <string>

namespace instrument {

// Why `file`, opened from `path`, cannot be read: the kind of thing it is
// when it is no ordinary file ("it is a FIFO (a named pipe), not a file"),
// else the system's reason; empty when it is open.
kit::Message WhyNotOpen(const msp::ReadOnlyFile &file, const std::string &path);

}  // namespace instrument
