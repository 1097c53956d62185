#pragma once

// What a fuzz target asks of an instrument read from any bytes: a reason
// when it is refused, every zone's sample decoded to a sound of one or two
// channels or a reason, and no more zones chosen for a kit than it holds.
#include "instrument/Instrument.h"
#include "instrument/ZoneSelection.h"

#include <cstdlib>

// libgig leaks by itself on broken files (what its constructors allocated
// before they throw, regions it drops): allocations made inside it are not
// this program's.
extern "C" const char *__lsan_default_suppressions() { return "leak:libgig.so\n"; }

namespace fuzzimport {

inline void Check(const instrument::ReadResult &read)
{
    if (!read.instrument) {
        if (read.error.Empty()) std::abort();
        return;
    }
    for (const instrument::Preset &preset : read.instrument->presets) {
        for (const instrument::Zone &zone : preset.zones) {
            if (!zone.sample) continue;
            const instrument::SampleAudio audio = zone.sample->Read();
            if (audio.error.Empty() && (audio.pcm.channels < 1 || audio.pcm.channels > 2)) std::abort();
        }
        if (instrument::SelectZones(preset.zones).zones.size() > 64) std::abort();
    }
}

}  // namespace fuzzimport
