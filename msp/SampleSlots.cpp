/*
 * Keeps a record's samples packed from slot 1 up to SampleCount: an addition goes right after the
 * last one, and a removal shifts the higher slots down so that no gap opens.
 */
#include "msp/SampleSlots.h"

#include "msp/MspDefaults.h"

#include <algorithm>

namespace msp {

SampleNameBytes SampleNameOf(std::string_view shortFileName)
{
    const std::string_view base = shortFileName.substr(0, shortFileName.find('.'));
    SampleNameBytes name;
    name.fill(' ');
    std::copy_n(base.begin(), std::min(base.size(), NameLength), name.begin());
    return name;
}

bool AppendSample(MspRecord &r, const SampleNameBytes &name)
{
    if (r.SampleCount >= SlotCount) return false;
    const int slot = r.SampleCount + 1;
    r.SampleName[slot] = name;
    ResetSlotParameters(r, slot);
    r.SampleCount = static_cast<std::uint8_t>(slot);
    return true;
}

void RemoveSample(MspRecord &r, int slot)
{
    for (int i = slot; i < SlotCount; ++i) {
        ForEachSlotTable(r, [i](const char *, auto &table, const auto &) { table[i] = table[i + 1]; });
    }
    // The shift only reads the last slot, so its old content would stay there too.
    ResetSlot(r, SlotCount);
    if (r.SampleCount > 0) --r.SampleCount;
}

}  // namespace msp
