// Any bytes as an SFZ file on the disk, through the parser (with a second
// part, after the first NUL byte, as the file "inc.sfz" it may include), the
// region reader, and the choice of zones for the kit.
#include "FuzzFile.h"
#include "instrument/SfzReader.h"
#include "instrument/SfzText.h"
#include "instrument/ZoneSelection.h"

#include <cstdlib>
#include <string>

namespace {

void CheckParse(const std::string &main, const std::string &included)
{
    const instrument::SfzText text = instrument::ParseSfz("/kit/main.sfz", [&](const std::string &path, std::size_t limit) {
        const std::string *file = path == "/kit/main.sfz" ? &main : path == "/kit/inc.sfz" ? &included : nullptr;
        if (!file || file->size() > limit) return instrument::SfzSource{std::nullopt, std::string("unreadable"), {}};
        return instrument::SfzSource{*file, {}, {}};
    });
    if (!text.error.Empty() && !text.regions.empty()) std::abort();
    for (const instrument::SfzRegion &region : text.regions)
        for (const auto &[opcode, value] : region.opcodes) {
            const auto key = instrument::SfzKey(value);
            if (key && (*key < 0 || *key > 127)) std::abort();
        }
}

void CheckSelection(const std::string &path)
{
    const instrument::ReadResult read = instrument::ReadSfz(path);
    if (!read.instrument) return;
    for (const instrument::Preset &preset : read.instrument->presets) {
        std::vector<instrument::Zone> zones = preset.zones;
        // Samples are missing here: choose among the zones as if they were not.
        for (instrument::Zone &zone : zones) zone.problem = {};
        const instrument::Selection selection = instrument::SelectZones(zones, 8);
        if (selection.zones.size() > 8) std::abort();
        for (std::size_t i = 0; i < selection.zones.size(); ++i) {
            const instrument::Zone &zone = selection.zones[i];
            if (zone.loKey > zone.hiKey || zone.loKey < 0 || zone.hiKey > 127) std::abort();
            if (i > 0 && selection.zones[i - 1].hiKey >= zone.loKey) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = bytes.find('\0');
    const std::string main = bytes.substr(0, nul);
    const std::string included = nul == std::string::npos ? std::string() : bytes.substr(nul + 1);
    CheckParse(main, included);
    fuzzfile::Write("inc.sfz", reinterpret_cast<const std::uint8_t *>(included.data()), included.size());
    CheckSelection(fuzzfile::Write("main.sfz", reinterpret_cast<const std::uint8_t *>(main.data()), main.size()));
    return 0;
}
