/*
 * Checks how a list of sample names is cut down to the parts that tell them apart, one part per
 * name in the order given.
 */
#include "keymap/core/NameParts.h"

#include <gtest/gtest.h>

using keymap::DistinctParts;
using Names = std::vector<std::string>;

// The cut is the prefix a whole family shares, not the longest one shared by two names: VOXAAH1
// and VOXAAH2 lose only VOX because of VOXOOH1. Parts may repeat across families.
TEST(NameParts, EachNameLosesThePrefixItSharesWithAnother)
{
    const struct {
        const char *what;
        Names names, parts;
    } cases[] = {
        {"an imported instrument", {"RHODC#1", "RHODE1", "RHODC#2", "RHODE2"}, {"C#1", "E1", "C#2", "E2"}},
        {"two families", {"PNOC2", "PNOC3", "STRC2", "STRC3"}, {"2", "3", "2", "3"}},
        {"what the whole family shares", {"VOXAAH1", "VOXAAH2", "VOXOOH1"}, {"AAH1", "AAH2", "OOH1"}},
        {"one letter shared is chance", {"SNARE", "STRING"}, {"SNARE", "STRING"}},
        {"nothing shared", {"KICK", "HAT"}, {"KICK", "HAT"}},
        {"a name another starts with stays whole", {"PIANO", "PIANO2"}, {"PIANO", "2"}},
        {"the same name twice", {"PAD", "PAD"}, {"PAD", "PAD"}},
        {"one name", {"PIANOC3"}, {"PIANOC3"}},
        {"none", {}, {}},
        {"never inside a character", {"PIA\xC3\xA9", "PIA\xC3\xA8"}, {"\xC3\xA9", "\xC3\xA8"}},
    };
    for (const auto &c : cases) EXPECT_EQ(DistinctParts(c.names), c.parts) << c.what;
}
