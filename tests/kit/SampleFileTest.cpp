#include "kit/SampleFiles.h"
#include "msp/MspDefaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

msp::MspRecord KitNaming(const char (&name)[9])
{
    msp::MspRecord record = msp::NewRecord();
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
