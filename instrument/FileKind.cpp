/*
 * Explains a failed open by asking the system what kind of thing the path names, keeping the
 * open's own error as the answer for the rest.
 */
#include "instrument/FileKind.h"

#include <sys/stat.h>

namespace instrument {

kit::Message WhyNotOpen(const msp::ReadOnlyFile &file, const std::string &path)
{
    if (file.IsOpen()) return {};
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is a folder"));
        if (S_ISFIFO(st.st_mode))
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is a FIFO (a named pipe), not a file"));
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is a device, not a file"));
        if (S_ISSOCK(st.st_mode)) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is a socket, not a file"));
    }
    // Reached for ordinary files, and when stat itself fails, as for a missing path.
    return file.Error();
}

}  // namespace instrument
