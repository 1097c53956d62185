#pragma once

#include "msp/MspRecord.h"

namespace msp {

// Gives slot `slot` (1 to 64) the slot defaults and an all-NUL name.
void ResetSlot(MspRecord &record, int slot);

// Gives slot `slot` the slot defaults but leaves its name alone.
void ResetSlotParameters(MspRecord &record, int slot);

// The record of a new document: header defaults and every slot reset.
MspRecord NewRecord();

}  // namespace msp
