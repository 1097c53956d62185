// Any bytes as a SoundFont on the disk, read through libgig, every zone's
// sample decoded, and the zones of each preset chosen for a kit.
#include "FuzzFile.h"
#include "instrument/Sf2Reader.h"
#include "instrument/ZoneSelection.h"

#include <cstdlib>

// libgig leaks by itself on broken files (what its sf2::File constructor
// allocated before it throws, regions it drops): allocations made inside it
// are not this program's.
extern "C" const char *__lsan_default_suppressions() { return "leak:libgig.so\n"; }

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
