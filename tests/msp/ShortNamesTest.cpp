/*
 * Checks the 8.3 short names given to files with long names. One test covers which names already
 * count as short; the others create real files in a temporary folder and compare the aliases
 * worked out from its listing. An alias depends on the other files in the folder, so each folder
 * case gets a fresh folder. The same answers are asked for through a folder object, a single path
 * and a list of paths.
 */
#include "TempFolder.h"

#include "msp/ShortNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace msp;

namespace {

struct FolderCase {
    const char *what;
    std::vector<std::string> files;  // created in this order
    std::vector<std::pair<std::string, std::string>> expected;  // name, short name
};

}  // namespace

TEST(ShortNames, ValidNames)
{
    // Up to eight characters, then at most one dot with one to three more; either case will do.
    for (const char *name : {"PIANO.WAV", "piano.wav", "Piano01.Wav", "ABCDEFGH.WAV", "README", "A~1.B", "X.Y1"})
        EXPECT_TRUE(IsShortName(name)) << name;
    // These fail on a space, a ninth letter, a fourth extension letter, a second dot, an empty
    // part, a plus sign or non-ASCII bytes.
    for (const char *name : {"Grand Piano.wav", "ABCDEFGHI.WAV", "A.WAVE", "A.B.C", ".wav", "A.", "", "a+b.wav",
                             "\xC3\xA9t\xC3\xA9.wav"})
        EXPECT_FALSE(IsShortName(name)) << name;
}

TEST(ShortNames, FolderNames)
{
    std::vector<std::pair<std::string, std::string>> twelve;
    std::vector<std::string> twelveFiles;
    // Counts down so that the files are created in the reverse of their sorted order, while
    // inserting at the front keeps the expected list ascending.
    for (int i = 12; i >= 1; --i) {
        const std::string name = "Grand Piano " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".wav";
        twelveFiles.push_back(name);
        const std::string number = std::to_string(i);
        // The part before the dot stays within eight characters: GRANDP~9 has six letters,
        // GRAND~10 only five.
        twelve.insert(twelve.begin(), {name, (i < 10 ? "GRANDP~" : "GRAND~") + number + ".WAV"});
    }

    // In the second case ~1 is taken by the real grandp~1.wav. A space sorts before a dot, so
    // "Grand Piano 2.wav" gets ~2 and "Grand Piano.wav" gets ~3.
    const std::vector<FolderCase> cases = {
        {"long names share a prefix; numbered in sorted order, not creation order",
         {"Grand Piano 02.wav", "PIANO.WAV", "Grand Piano 01.wav", "piano.wav", "Strings Long.WAV"},
         {{"Grand Piano 01.wav", "GRANDP~1.WAV"},
          {"Grand Piano 02.wav", "GRANDP~2.WAV"},
          {"PIANO.WAV", "PIANO.WAV"},
          {"piano.wav", "piano.wav"},
          {"Strings Long.WAV", "STRING~1.WAV"}}},
        {"a real 8.3 name in any case takes its number from an alias",
         {"Grand Piano.wav", "grandp~1.wav", "Grand Piano 2.wav"},
         {{"Grand Piano.wav", "GRANDP~3.WAV"}, {"Grand Piano 2.wav", "GRANDP~2.WAV"}, {"grandp~1.wav", "grandp~1.wav"}}},
        {"numbers from 10 on shorten the prefix", twelveFiles, twelve},
        {"dots, spaces, odd characters and missing extensions",
         {"My.Long Name.wave", "no extension long", "a+b=c[1].wav", "\xC3\x89t\xC3\xA9 2.wav", ".wav", "++.wav"},
         {{"My.Long Name.wave", "MYLONG~1.WAV"},
          {"no extension long", "NOEXTE~1"},
          {"a+b=c[1].wav", "ABC1~1.WAV"},
          {"\xC3\x89t\xC3\xA9 2.wav", "_T_2~1.WAV"},
          {".wav", "WAV~1"},
          {"++.wav", "_~1.WAV"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const auto &file : c.files) folder.Touch({file});
        const FolderShortNames names(folder.Path());
        for (const auto &[name, shortName] : c.expected) {
            EXPECT_EQ(names.Of(name), shortName) << name;
            // The path function must agree with the folder object and leave the folder part
            // unchanged.
            EXPECT_EQ(ShortFileName(folder.Path(name)), folder.Path(shortName)) << name;
        }
    }
}

TEST(ShortNames, PathsKeepTheirFolderAndMissingFilesHaveNone)
{
    TempFolder root;
    std::filesystem::create_directory(root.Path("My.Samples"));
    root.Touch({"My.Samples/Grand Piano 01.wav", "PIANO.WAV"});

    // Results keep the order of the paths, with an empty text for a missing file, a path without a
    // file name or a missing folder.
    const std::vector<std::string> shortNames = ShortFileNames({
        root.Path("My.Samples/Grand Piano 01.wav"),
        root.Path("PIANO.WAV"),
        root.Path("Gone.wav"),
        root.Path("My.Samples/"),
        root.Path("No Such Folder/PIANO.WAV"),
    });
    EXPECT_EQ(shortNames, (std::vector<std::string>{root.Path("My.Samples/GRANDP~1.WAV"), root.Path("PIANO.WAV"), "",
                                                    "", ""}));
}

TEST(ShortNames, BareNamesLieInTheWorkingFolder)
{
    TempFolder folder;
    folder.Touch({"Grand Piano 01.wav"});
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    const std::string shortName = ShortFileName("Grand Piano 01.wav");
    // The working folder belongs to the whole process, so it is put back before the check and
    // before the temporary folder is removed.
    std::filesystem::current_path(previous);
    EXPECT_EQ(shortName, "GRANDP~1.WAV");
}
