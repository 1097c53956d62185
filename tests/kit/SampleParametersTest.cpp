/*
 * Checks that one parameter of a chosen slot is copied to each listed slot and that nothing else
 * in the record changes. ThreeSamples builds the record, SetForAllSamples alters it, and the
 * result is compared with a copy taken before. Parameters that fill a byte and those that share
 * one are tested apart.
 */
#include "kit/SampleParameters.h"
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
#include "msp/SampleSlots.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Three listed samples and one unlisted slot, each byte distinct.
msp::MspRecord ThreeSamples()
{
    msp::MspRecord record = msp::NewRecord();
    for (int slot = 1; slot <= 3; ++slot) msp::AppendSample(record, msp::SampleNameOf("S.WAV"));
    // Slot 4 gets its bytes without AppendSample, so it stays unlisted; a copy that runs too far
    // would overwrite its 0x44.
    for (int slot = 1; slot <= 4; ++slot) {
        const auto v = static_cast<std::uint8_t>(0x10 * slot + slot);
        record.StartKey[slot] = record.EndKey[slot] = record.Volume[slot] = v;
        record.Dca[slot] = record.Dcf[slot] = v;
        record.Pitch[slot] = {v, v, v};
    }
    return record;
}

}  // namespace

TEST(SetForAllSamples, CopiesTheByteToListedSlotsOnly)
{
    msp::MspRecord record = ThreeSamples();
    msp::MspRecord expected = record;
    for (int slot = 1; slot <= 3; ++slot) expected.Pitch[slot].Key = 0x22;
    SetForAllSamples(record, 2, SampleParameter::Key);
    EXPECT_EQ(msp::ToImage(record), msp::ToImage(expected));
}

// Offs is the high half of the byte and Slop the low: from slot 3's 0x33, Offs turns 0x11 into
// 0x31, Slop turns it into 0x13.
TEST(SetForAllSamples, NibblesKeepTheOtherHalf)
{
    const struct {
        SampleParameter parameter;
        bool dca;
        std::uint8_t slot1, slot2, slot3;  // after copying slot 3's nibble (0x33)
    } cases[] = {
        {SampleParameter::DcaOffs, true, 0x31, 0x32, 0x33},
        {SampleParameter::DcaSlop, true, 0x13, 0x23, 0x33},
        {SampleParameter::DcfOffs, false, 0x31, 0x32, 0x33},
        {SampleParameter::DcfSlop, false, 0x13, 0x23, 0x33},
    };
    for (const auto &c : cases) {
        msp::MspRecord record = ThreeSamples();
        const msp::MspRecord before = record;
        SetForAllSamples(record, 3, c.parameter);
        auto &changed = c.dca ? record.Dca : record.Dcf;
        auto &other = c.dca ? record.Dcf : record.Dca;
        const auto &otherBefore = c.dca ? before.Dcf : before.Dca;
        EXPECT_EQ(changed[1], c.slot1);
        EXPECT_EQ(changed[2], c.slot2);
        EXPECT_EQ(changed[3], c.slot3);
        EXPECT_EQ(changed[4], 0x44);  // not listed
        EXPECT_EQ(other, otherBefore);
    }
}
