/*
 * Gives each editable parameter a byte and a mask, so that whole bytes and nibbles are handled by
 * the same code. SetForAllSamples reads the source value through ByteOf and BitsOf, then merges it
 * into each listed slot.
 */
#include "kit/SampleParameters.h"

#include <algorithm>

namespace kit {

std::uint8_t &ByteOf(msp::MspRecord &record, int slot, SampleParameter parameter)
{
    using P = SampleParameter;
    switch (parameter) {
    case P::Start: return record.StartKey[slot];
    case P::End: return record.EndKey[slot];
    case P::Volume: return record.Volume[slot];
    case P::Pitch: return record.Pitch[slot].PitchMode;
    case P::Key: return record.Pitch[slot].Key;
    case P::Fine: return record.Pitch[slot].Fine;
    case P::Attack: return record.Attack[slot];
    case P::Decay: return record.Decay[slot];
    case P::Sustain: return record.Sustain[slot];
    case P::Release: return record.Release[slot];
    case P::CutOff: return record.CutOff[slot];
    // Two parameters share this byte, so a caller must combine the reference with BitsOf to touch
    // only one of them.
    case P::DcaOffs: case P::DcaSlop: return record.Dca[slot];
    case P::DcfOffs: case P::DcfSlop: return record.Dcf[slot];
    case P::Count: break;
    }
    // Reached only for Count or a value outside the enum; a reference has to refer to something.
    return record.Volume[slot];
}

std::uint8_t BitsOf(SampleParameter parameter)
{
    using P = SampleParameter;
    switch (parameter) {
    case P::DcaOffs: case P::DcfOffs: return 0xF0;
    case P::DcaSlop: case P::DcfSlop: return 0x0F;
    default: return 0xFF;
    }
}

void SetForAllSamples(msp::MspRecord &record, int fromSlot, SampleParameter parameter)
{
    const std::uint8_t bits = BitsOf(parameter);
    const std::uint8_t value = ByteOf(record, fromSlot, parameter) & bits;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot) {
        std::uint8_t &byte = ByteOf(record, slot, parameter);
        // Copying DcaSlop from a byte 0x35 gives the value 0x05; a slot holding 0xA2 keeps its
        // high nibble and becomes 0xA5.
        byte = static_cast<std::uint8_t>((byte & ~bits) | value);
    }
}

}  // namespace kit
