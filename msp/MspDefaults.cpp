/*
 * Fills records and slots with the fresh values ForEachField passes, so the defaults stay in that
 * one list.
 */
#include "msp/MspDefaults.h"

namespace msp {

void ResetSlotParameters(MspRecord &r, int slot)
{
    ForEachSlotTable(r, [slot](const char *, auto &table, const auto &fresh) {
        // Only the name table has this type of fresh value, so the test skips just the names.
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(fresh)>, SampleNameBytes>) table[slot] = fresh;
    });
}

void ResetSlot(MspRecord &r, int slot)
{
    r.SampleName[slot].fill('\0');
    ResetSlotParameters(r, slot);
}

MspRecord NewRecord()
{
    MspRecord r;
    ForEachField(r, [](const char *, auto &field, const auto &fresh) {
        if constexpr (IsSlotTable<std::remove_cvref_t<decltype(field)>>)
            field.items.fill(fresh);
        else
            field = fresh;
    });
    return r;
}

}  // namespace msp
