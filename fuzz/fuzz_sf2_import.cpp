// Any bytes as a SoundFont on the disk, read through libgig, every zone's
// sample decoded, and the zones of each preset chosen for a kit.
#include "FuzzFile.h"
#include "FuzzImport.h"
#include "instrument/Sf2Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzimport::Check(instrument::ReadSf2(fuzzfile::Write("font.sf2", data, size)));
    return 0;
}
