/*
 * Checks how a slot's sample name leads to a WAV file. A candidate is a path built from the name
 * and the kit's folder alone; a lookup instead searches the folder and gives the file as it is
 * spelled there, or an empty path. A SampleLocation adds to the kit's folder the paths of samples
 * added from elsewhere, and these come first for their names. The tests go from candidate to
 * lookup to location.
 */
#include "kit/SampleFiles.h"
#include "msp/MspDefaults.h"
#include "msp/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

msp::MspRecord KitNaming(const char (&name)[9])
{
    msp::MspRecord record = msp::NewRecord();
    // A raw copy, since a string copy would stop at the first NUL and lose the bytes after it,
    // which one of the cases needs.
    std::memcpy(record.SampleName[1].data(), name, msp::NameLength);
    record.SampleCount = 1;
    return record;
}

}  // namespace

TEST(SampleFile, CandidateInTheKitsFolder)
{
    struct Case {
        const char *what;
        char name[9];
        const char *mspPath;
        std::string candidate;
    };
    // Blanks, tabs, returns and no-break spaces go from both ends, and the name stops at its first
    // NUL. The rest is read as Windows ANSI: C9 and 80 become É and €, two and three bytes in
    // UTF-8. The no-break space literal is split because \xA0D would read as one longer escape.
    const Case cases[] = {
        {"padded with spaces", "PIANO   ", "/kits/grand.msp", "/kits/PIANO.wav"},
        {"padded with NULs", "BASS\0\0\0\0", "/kits/grand.msp", "/kits/BASS.wav"},
        {"text after a NUL is not part of it", "AB\0CDEFG", "/kits/grand.msp", "/kits/AB.wav"},
        {"blanks around, inner space kept", " \tA B \r ", "kits/grand.msp", "kits/A B.wav"},
        {"a bare MSP name lies in the working folder", "PIANO   ", "grand.msp", "PIANO.wav"},
        {"ANSI letters in UTF-8", "CAF\xC9\x80   ", "/k/x.msp", "/k/CAF\xC3\x89\xE2\x82\xAC.wav"},
        {"no-break space trimmed", "\xA0" "DRUM\xA0\xA0\xA0", "/k/x.msp", "/k/DRUM.wav"},
        {"a slash names another folder", "../ETC  ", "/kits/grand.msp", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kit::SampleWavCandidate(KitNaming(c.name), 1, c.mspPath), c.candidate) << c.what;
}

TEST(SampleFile, FoundIgnoringCase)
{
    // The process number keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quorvel-samplefile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Piano.WAV") << "RIFF";
    const std::string msp = (folder / "grand.msp").string();

    msp::WavLookup lookup;
    EXPECT_EQ(kit::SampleWavFile(KitNaming("PIANO   "), 1, msp, lookup), (folder / "Piano.WAV").string());
    EXPECT_EQ(kit::SampleWavFile(KitNaming("ORGAN   "), 1, msp, lookup), "");
    EXPECT_EQ(kit::SampleWavFile(KitNaming("../PIANO"), 1, msp, lookup), "");
    std::filesystem::remove_all(folder);
}

// A kit not saved yet finds each sample added from another folder in that
// folder, matched as a kit's own folder matches it; the names it was not
// given stay with the kit's folder, and a kit's folder alone finds what it
// always found.
TEST(SampleFile, LocationFindsSamplesAddedFromElsewhere)
{
    TempFolder kitFolder, first, second;
    kitFolder.Touch({"KICK.WAV", "SNARE.WAV"});
    first.Touch({"KICK.WAV", "organ.wav", "Organ C5.wav"});
    second.Touch({"HAT.WAV"});
    const kit::SampleLocation saved(kitFolder.Path());
    // KICK.WAV is in both folders, so only the returned path tells which was taken. GONE.WAV is
    // listed but never created.
    const kit::SampleLocation unsaved(kitFolder.Path(), {{"KICK", first.Path("KICK.WAV")},
                                                         {"ORGAN", first.Path("organ.wav")},
                                                         {"ORGANC~1", first.Path("Organ C5.wav")},
                                                         {"HAT", second.Path("HAT.WAV")},
                                                         {"GONE", second.Path("GONE.WAV")}});
    struct Case {
        const char *what;
        const kit::SampleLocation &location;
        std::string name;
        std::string path;
        kit::WavMatch match;
    };
    const Case cases[] = {
        {"the kit's folder alone", saved, "KICK", kitFolder.Path("KICK.WAV"), kit::WavMatch::Exact},
        {"a kit's folder alone knows no other", saved, "HAT", "", kit::WavMatch::Missing},
        {"where it was added from, not its namesake beside", unsaved, "KICK", first.Path("KICK.WAV"),
         kit::WavMatch::Exact},
        {"from a second folder", unsaved, "HAT", second.Path("HAT.WAV"), kit::WavMatch::Exact},
        {"by its letter case there", unsaved, "ORGAN", first.Path("organ.wav"), kit::WavMatch::LetterCase},
        {"by its 8.3 name there", unsaved, "ORGANC~1", first.Path("Organ C5.wav"), kit::WavMatch::ShortName},
        {"a name not added stays with the kit's folder", unsaved, "SNARE", kitFolder.Path("SNARE.WAV"),
         kit::WavMatch::Exact},
        {"a file gone since is missing", unsaved, "GONE", "", kit::WavMatch::Missing},
    };
    // One lookup serves both locations, so what it found for KICK in the kit's folder must not
    // answer for KICK added from the first folder.
    msp::WavLookup lookup;
    for (const Case &c : cases) {
        const kit::SlotFile file = kit::FindSlotFile(lookup, c.location, c.name);
        EXPECT_EQ(file.path, c.path) << c.what;
        EXPECT_EQ(file.match, c.match) << c.what;
    }

    const msp::MspRecord record = KitNaming("HAT     ");
    // The candidate ends in .wav whatever the disk holds, while the found file keeps its own .WAV.
    // Both follow the added path to the second folder; the saved location, without it, finds
    // nothing.
    EXPECT_EQ(kit::SlotWavCandidate(record, 1, unsaved), second.Path("HAT.wav"));
    EXPECT_EQ(kit::SlotWavFile(record, 1, unsaved, lookup), second.Path("HAT.WAV"));
    EXPECT_EQ(kit::SlotWavFile(record, 1, saved, lookup), "");
}
