#include "msp/MspDefaults.h"

#include <algorithm>

namespace msp {

void ResetSlotParameters(MspRecord &r, int slot)
{
    ForEachSlotByteTable(r, [slot](SlotTable<std::uint8_t> &table) { table[slot] = 0; });
    r.EndKey[slot] = 127;
    r.Volume[slot] = 127;
    r.Dca[slot] = 0x14;
    r.CutOff[slot] = 127;
    r.Dcf[slot] = 0x34;
    r.Pitch[slot] = SlotPitch{0, 0, 60};
    r.Attack[slot] = 127;
    r.Release[slot] = 96;
}

void ResetSlot(MspRecord &r, int slot)
{
    r.SampleName[slot].fill('\0');
    ResetSlotParameters(r, slot);
}

MspRecord NewRecord()
{
    MspRecord r;
    std::copy_n(MagicText, MagicLength, r.Magic.begin());
    r.Level = 64;
    r.FineTune = 64;
    for (int slot = 1; slot <= SlotCount; ++slot)
        ResetSlot(r, slot);
    return r;
}

}  // namespace msp
