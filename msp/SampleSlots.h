#pragma once

#include "msp/MspRecord.h"

#include <string_view>

namespace msp {

// The name of a sample made from the file name of its WAV file's 8.3 path:
// the text before the first ".", padded with spaces and cut to 8 characters.
SampleNameBytes SampleNameOf(std::string_view shortFileName);

// Puts a sample named `name`, with the slot defaults, in the slot after the
// last sample. False, with nothing changed, when all 64 slots are in use.
bool AppendSample(MspRecord &record, const SampleNameBytes &name);

// Removes the sample in `slot` (1 to 64): every slot above it, used or not,
// moves down by one with all its fields, slot 64 gets the slot defaults, and
// the sample count drops by one.
void RemoveSample(MspRecord &record, int slot);

}  // namespace msp
