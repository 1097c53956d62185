#pragma once

#include "msp/MspRecord.h"

#include <string>

namespace kit {

// The path a slot's WAV file goes by (local encoding, UTF-8): the MSP
// file's folder, the slot's name up to its first NUL byte (a name from
// another program may be padded with NULs) with the blanks around it
// trimmed, and ".wav". Empty when the name holds a "/": the file lies in
// the MSP file's own folder, never in another one.
std::string SampleWavCandidate(const msp::MspRecord &record, int slot, const std::string &mspPath);

// The WAV file of a slot as the sample view finds it: the candidate itself,
// else a file of that folder matching it ignoring case or by its 8.3 name
// (msp::FindWavFile). Reads the folder. Empty when there is none.
std::string SampleWavFile(const msp::MspRecord &record, int slot, const std::string &mspPath);

}  // namespace kit
