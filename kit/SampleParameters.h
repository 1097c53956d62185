#pragma once

#include "msp/MspRecord.h"

#include <cstdint>

namespace kit {

// The per-sample parameters a user edits, each one byte of a slot or a
// nibble of one.
enum class SampleParameter {
    Start, End, Volume, Pitch, Key, Fine, Attack, Decay, Sustain, Release, CutOff,
    DcaOffs, DcaSlop, DcfOffs, DcfSlop,
    Count,  // not a parameter: how many come before it
};

// The byte that holds `parameter` in `slot` (1 to 64).
std::uint8_t &ByteOf(msp::MspRecord &record, int slot, SampleParameter parameter);

// The bits of that byte the parameter uses: a nibble for OFFS and SLOP.
std::uint8_t BitsOf(SampleParameter parameter);

// Copies `fromSlot`'s value of `parameter` to every listed slot (1 to the
// sample count, at most 64); the bits of a shared byte that belong to the
// other parameter stay as they are.
void SetForAllSamples(msp::MspRecord &record, int fromSlot, SampleParameter parameter);

}  // namespace kit
