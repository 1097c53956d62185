#pragma once

#include "kit/Message.h"
#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

// How loud a sample is, by EBU R 128 (libebur128).
struct SampleLevel {
    bool measured = false;
    // Integrated loudness in LUFS; for a sample shorter than 400 ms, too
    // short for one gating block, its sample peak in dBFS instead.
    double db = 0;
    bool byPeak = false;
    Message error;  // why there is no level: unreadable, silent, ... (context "LevelBalance")
};

// The level of a WAV file; a mono file counts as heard on both sides, as the player sounds it.
SampleLevel MeasureLevel(const std::string &path);

struct SlotLevel {
    int slot = 0;
    std::string fileName;  // the WAV file's own name; empty when missing
    SampleLevel level;
};

// The level of every listed slot's WAV file, looked for where `location`
// says (SampleFiles.h). Slots naming the same file share its measure.
std::vector<SlotLevel> MeasureKitLevels(const msp::MspRecord &record, const SampleLocation &location);

// The VOLUME that brings a sample of level `db` down to `quietest` dB under
// the player's law (gain = VOLUME / 127): 127 * 10^((quietest - db) / 20),
// rounded, never below 1 so that no sample falls silent.
int BalancedVolume(double db, double quietest);

// `record` with the VOLUME of every measured slot balanced so that each
// plays as loud as the quietest at VOLUME 127; unmeasured slots keep theirs.
msp::MspRecord BalancedRecord(const msp::MspRecord &record, const std::vector<SlotLevel> &levels);

// True when no slot could be measured: there is nothing to balance.
bool NothingMeasured(const std::vector<SlotLevel> &levels);

// One line a slot: its number, name, level and new VOLUME, or why it was
// kept. For the window, in context "LevelBalance"; the text is each line's English.
std::vector<Message> BalanceSummaryLines(const msp::MspRecord &balanced, const std::vector<SlotLevel> &levels);
std::string BalanceSummary(const msp::MspRecord &balanced, const std::vector<SlotLevel> &levels);

}  // namespace kit
