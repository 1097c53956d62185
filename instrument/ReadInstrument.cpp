#include "instrument/ReadInstrument.h"

#include "instrument/DlsReader.h"
#include "instrument/Sf2Reader.h"
#include "instrument/SfzReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace instrument {

ReadResult ReadInstrument(const std::string &path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, "it is a folder"};
    if (!std::ifstream(path, std::ios::binary)) return {std::nullopt, std::strerror(errno)};
    if (extension == ".sfz") return ReadSfz(path);
    if (extension == ".sf2" || extension == ".sf3") return ReadSf2(path);
    if (extension == ".dls") return ReadDls(path);
    if (extension == ".gig") return ReadGig(path);
    return {std::nullopt, "its kind is not known: SoundFont (.sf2, .sf3), SFZ (.sfz), DLS (.dls) and GigaStudio (.gig) files can be imported"};
}

}  // namespace instrument
