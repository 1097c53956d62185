#pragma once

#include "msp/MspRecord.h"

#include <string>

namespace kit {

// The record as a JSON object: "magic", "sampleCount" and every other header
// field, then "samples", one object per listed slot with "slot", "name",
// every per-slot byte, and the START, END and KEY notes as the window shows
// them. Fields are named after the record's, starting in lower case; numbers
// are the stored bytes. Text is read through the ANSI code page.
std::string RecordJson(const msp::MspRecord &record);

}  // namespace kit
