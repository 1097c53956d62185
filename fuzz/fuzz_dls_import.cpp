// Any bytes as a DLS and as a GigaStudio file on the disk, read through
// libgig, every zone's sample decoded, and the zones of each preset chosen
// for a kit.
#include "FuzzFile.h"
#include "FuzzImport.h"
#include "instrument/DlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzimport::Check(instrument::ReadDls(fuzzfile::Write("bank.dls", data, size)));
    fuzzimport::Check(instrument::ReadGig(fuzzfile::Write("bank.gig", data, size)));
    return 0;
}
