#include "msp/MspDefaults.h"
#include "msp/MspImage.h"

#include "PatternBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace msp;

TEST(Image, RoundTripKeepsEveryByte)
{
    const auto bytes = PatternBytes(ImageSize);
    const Image image = ToImage(FromImage(bytes));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
}

TEST(Image, NewRecordImage)
{
    const Image image = ToImage(NewRecord());
    std::vector<std::uint8_t> expected(ImageSize, 0);
    std::copy_n("KMSP00", 6, expected.begin());
    expected[14] = 64;
    expected[19] = 64;
    for (int i = 0; i < 64; ++i) {
        expected[596 + i] = 127;    // EndKey
        expected[660 + i] = 127;    // Volume
        expected[724 + i] = 20;     // Dca
        expected[788 + i] = 127;    // CutOff
        expected[852 + i] = 52;     // Dcf
        expected[916 + 3 * i + 2] = 60;  // Key
        expected[1876 + i] = 127;   // Attack
        expected[2068 + i] = 96;    // Release
    }
    for (std::size_t offset = 0; offset < ImageSize; ++offset)
        ASSERT_EQ(image[offset], expected[offset]) << "offset " << offset;
}

TEST(Image, FieldsLieAtTheirOffsets)
{
    MspRecord r{};
    r.Pitch[2].Key = 0xAB;
    r.Volume[2] = 0xCD;
    r.Sustain[64] = 0xEF;
    r.Decay[1] = 0x11;
    r.SampleName[64][7] = 'Z';
    r.SlotReserved23[64] = 0x22;
    r.Reserved15[3] = 0x33;
    const Image image = ToImage(r);
    EXPECT_EQ(image[921], 0xAB);
    EXPECT_EQ(image[661], 0xCD);
    EXPECT_EQ(image[1940 + 63], 0xEF);
    EXPECT_EQ(image[2004], 0x11);
    EXPECT_EQ(image[20 + 63 * 8 + 7], 'Z');
    EXPECT_EQ(image[2643], 0x22);
    EXPECT_EQ(image[18], 0x33);
}

TEST(Image, ShortInputLeavesTheRestZero)
{
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{2643}}) {
        const auto bytes = PatternBytes(size);
        const Image image = ToImage(FromImage(bytes));
        for (std::size_t i = 0; i < ImageSize; ++i)
            ASSERT_EQ(image[i], i < size ? bytes[i] : 0) << "size " << size << " offset " << i;
    }
}

TEST(Image, LongInputIsCutAt2644)
{
    const auto bytes = PatternBytes(3000);
    const Image image = ToImage(FromImage(bytes));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
}
