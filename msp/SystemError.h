#pragma once

#include <cerrno>
#include <cstring>
#include <string>

namespace msp {

// What failed, and the system's reason for the last call that set errno.
inline std::string SystemError(const std::string &what) { return what + ": " + std::strerror(errno); }

}  // namespace msp
