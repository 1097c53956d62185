#include "instrument/ReadInstrument.h"

#include "instrument/DlsReader.h"
#include "instrument/FileKind.h"
#include "instrument/Sf2Reader.h"
#include "instrument/SfzReader.h"

#include <algorithm>
#include <filesystem>

namespace instrument {

ReadResult ReadInstrument(const std::string &path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    // Opened without waiting and looked at before any reader sees it: a FIFO
    // would block the reading for ever, a device never end.
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) return {std::nullopt, WhyNotOpen(file, path)};
    try {
        if (extension == ".sfz") return ReadSfz(path);
        if (extension == ".sf2" || extension == ".sf3") return ReadSf2(path);
        if (extension == ".dls") return ReadDls(path);
        if (extension == ".gig") return ReadGig(path);
    } catch (const std::exception &e) {  // the readers catch their own; this is the last stop before the caller
        return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it cannot be read: %1"), {e.what()})};
    }
    return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), "
                                                                     "DLS (.dls) and GigaStudio (.gig) files can be imported"))};
}

}  // namespace instrument
