/*
 * Checks the search that leads from a candidate path to the WAV file really on disk. A candidate
 * may match by its exact name, by its name in another case or by its 8.3 alias, and the answer
 * carries the spelling found on disk. An empty text means that nothing fits. The last test keeps
 * one WavLookup across several searches to show what it remembers.
 */
#include "TempFolder.h"

#include "msp/WavLookup.h"

#include <gtest/gtest.h>

using namespace msp;

TEST(WavLookup, FindsTheFileBehindACandidate)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path("Dir.wav"));
    folder.Touch({"Grand Piano 01.wav", "Grand Piano 02.wav", "Piano.WAV", "Strings.wav", ".hidden.wav", "Organ.wav.txt"});

    // GRANDP~3 has no third file behind it, a folder is no match even when named exactly, and
    // Organ.wav must not match Organ.wav.txt.
    const std::pair<std::string, std::string> cases[] = {
        {"Strings.wav", "Strings.wav"},
        {"PIANO.wav", "Piano.WAV"},
        {"piano.wav", "Piano.WAV"},
        {"GRANDP~1.wav", "Grand Piano 01.wav"},
        {"grandp~2.WAV", "Grand Piano 02.wav"},
        {"GRANDP~3.wav", ""},
        {"Dir.wav", ""},
        {"DIR.wav", ""},
        {".hidden.wav", ""},
        {".HIDDEN.wav", ""},
        {"HIDDEN~1.wav", ""},
        {"Organ.wav", ""},
        {".wav", ""},
        {"", ""},
    };
    for (const auto &[name, found] : cases)
        EXPECT_EQ(FindWavFile(folder.Path(name)), found.empty() ? "" : folder.Path(found)) << name;
    EXPECT_EQ(FindWavFile(folder.Path("Missing/PIANO.wav")), "");
}

TEST(WavLookup, BareNamesLieInTheWorkingFolder)
{
    TempFolder folder;
    folder.Touch({"Grand Piano 01.wav"});
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::string found = FindWavFile("GRANDP~1.wav");
    // Put back before the check, since later tests in this process share the working folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(found, "Grand Piano 01.wav");
}

// One lookup lists a folder once: a file added after its first search is
// not seen by it, only by the next lookup.
TEST(WavLookup, ListsEachFolderOnce)
{
    TempFolder folder;
    folder.Touch({"Grand Piano 01.wav"});
    WavLookup lookup;
    // An alias can be resolved only against the folder's listing, so this search makes the lookup
    // read it before the second file exists.
    EXPECT_EQ(lookup.Find(folder.Path("GRANDP~1.wav")), folder.Path("Grand Piano 01.wav"));
    folder.Touch({"Grand Piano 02.wav"});
    EXPECT_EQ(lookup.Find(folder.Path("GRANDP~2.wav")), "");
    EXPECT_EQ(WavLookup().Find(folder.Path("GRANDP~2.wav")), folder.Path("Grand Piano 02.wav"));
    // A file named exactly is found without the listing.
    EXPECT_EQ(lookup.Find(folder.Path("Grand Piano 02.wav")), folder.Path("Grand Piano 02.wav"));
}
