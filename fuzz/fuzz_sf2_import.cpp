// Any bytes as a SoundFont on the disk, read through libgig, every zone's
// sample decoded, and the zones of each preset chosen for a kit.
#include "FuzzFile.h"
#include "instrument/Sf2Reader.h"
#include "instrument/ZoneSelection.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const instrument::ReadResult read = instrument::ReadSf2(fuzzfile::Write("font.sf2", data, size));
    if (!read.instrument) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    for (const instrument::Preset &preset : read.instrument->presets) {
        for (const instrument::Zone &zone : preset.zones) {
            if (!zone.sample) continue;
            const instrument::SampleAudio audio = zone.sample->Read();
            if (audio.error.empty() && (audio.pcm.channels < 1 || audio.pcm.channels > 2)) std::abort();
        }
        if (instrument::SelectZones(preset.zones).zones.size() > 64) std::abort();
    }
    return 0;
}
