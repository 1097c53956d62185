#include "msp/WavLookup.h"

#include <sys/stat.h>

namespace msp {

std::string FindWavFile(const std::string &candidate)
{
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return candidate;
    return {};
}

}  // namespace msp
