/*
 * Runs the check and dump commands in-process on record files in a temporary folder, with string
 * streams taking the place of standard output and error. Findings and JSON are expected on the
 * output stream, and the reason a file cannot be read on the error stream. The status separates
 * three outcomes: clean, which includes kits with warnings only, errors in the kit, and a file
 * that is no readable record. The dump is tested twice, by fragments for escaping and note names,
 * and as a whole parsed document for completeness and field order.
 */
#include "KitFixtures.h"
#include "kit/KitCommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace kit;
using namespace kitfixtures;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Check(const std::string &path)
{
    std::ostringstream out, err;
    const int status = RunCheck(path, out, err);
    return {status, out.str(), err.str()};
}

Outcome Dump(const std::string &path)
{
    std::ostringstream out, err;
    const int status = RunDump(path, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

// One record grows from file to file, and each save keeps its state at that moment: one clean
// slot, then the same file named twice, then a third slot without a WAV file. The order of saves
// and AddSlot calls therefore decides what each file contains.
TEST(KitCommandLine, CheckStatusAndLines)
{
    TempFolder folder;
    wavfixtures::WriteFile(folder.Path("LOW.wav"), ToneWav());  // A3
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, "LOW", {1, 127, 69});
    SaveRecord(folder.Path("clean.msp"), record);
    // Copied before the second slot is added, so that the KEY an octave too high is the only fault
    // in this file.
    msp::MspRecord octaveOff = record;
    octaveOff.Pitch[1].Key = 81;
    SaveRecord(folder.Path("octave.msp"), octaveOff);
    AddSlot(record, "LOW", {1, 127, 69});
    SaveRecord(folder.Path("warned.msp"), record);
    AddSlot(record, "GONE", {1, 127, 69});
    SaveRecord(folder.Path("broken.msp"), record);
    // The right magic with the rest cut off, against the right length with a wrong magic below.
    // The first is reported as a kit with an error, the second as unreadable: the magic decides,
    // not the size.
    wavfixtures::WriteFile(folder.Path("short.msp"), "KMSP00");
    wavfixtures::WriteFile(folder.Path("other.msp"), std::string(2644, 'x'));

    EXPECT_EQ(Check(folder.Path("clean.msp")).status, KitClean);
    EXPECT_EQ(Check(folder.Path("clean.msp")).out, "");
    const Outcome octave = Check(folder.Path("octave.msp"));
    EXPECT_EQ(octave.status, KitClean);
    EXPECT_EQ(octave.out, "slot 1: warning: KEY A4 is not the note \"LOW.wav\" sounds: it sounds near A3 (440.1 Hz), "
                          "an octave below\n");
    const Outcome warned = Check(folder.Path("warned.msp"));
    EXPECT_EQ(warned.status, KitClean);
    // Searched for rather than compared whole, because slot 2 also covers the same keys as slot 1
    // and may bring further lines.
    EXPECT_NE(warned.out.find("slot 2: warning: names the same file as slot 1"), std::string::npos) << warned.out;
    const Outcome broken = Check(folder.Path("broken.msp"));
    EXPECT_EQ(broken.status, KitHasErrors);
    EXPECT_NE(broken.out.find("slot 3: error: the WAV file \"GONE.wav\" is missing"), std::string::npos) << broken.out;
    const Outcome truncated = Check(folder.Path("short.msp"));
    EXPECT_EQ(truncated.status, KitHasErrors);
    EXPECT_EQ(truncated.out, "kit: error: the file holds only 6 of the 2644 bytes of a record\n");

    const Outcome other = Check(folder.Path("other.msp"));
    EXPECT_EQ(other.status, KitUnreadable);
    EXPECT_EQ(other.out, "");
    EXPECT_NE(other.err.find("not an MSP file"), std::string::npos);
    const Outcome missing = Check(folder.Path("none.msp"));
    EXPECT_EQ(missing.status, KitUnreadable);
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

TEST(KitCommandLine, DumpNamesEveryFieldWithItsStoredNumber)
{
    TempFolder folder;
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, "A\"B\\", {61, 72, 64});
    record.SampleName[1][5] = '\x01';
    record.SampleName[1][6] = '\xE9';  // é in the ANSI code page
    record.Attack[1] = 17;
    record.SlotReserved23[1] = 99;
    record.Reserved15 = {1, 2, 3, 4};
    SaveRecord(folder.Path("kit.msp"), record);

    const Outcome dump = Dump(folder.Path("kit.msp"));
    EXPECT_EQ(dump.status, KitHasErrors);  // as --check: the WAV file is missing
    // The start key is dumped as stored, 60, but named for the first key that plays, 61, hence
    // C#3. End key and KEY are named by their stored numbers, 72 as C4 and 64 as E3.
    for (const char *part : {"\"magic\": \"KMSP00\"", "\"sampleCount\": 1", "\"level\": 64", "\"fineTune\": 64",
                             "\"reserved15\": [1, 2, 3, 4]", "\"slot\": 1", "\"name\": \"A\\\"B\\\\ \\u0001\xC3\xA9 \"",
                             "\"startKey\": 60", "\"endKey\": 72", "\"key\": 64", "\"attack\": 17",
                             "\"slotReserved23\": 99", "\"startKeyName\": \"C#3\"", "\"endKeyName\": \"C4\"",
                             "\"keyName\": \"E3\""})
        EXPECT_NE(dump.out.find(part), std::string::npos) << part << "\n" << dump.out;

    wavfixtures::WriteFile(folder.Path("bad.msp"), "RIFF");
    EXPECT_EQ(Dump(folder.Path("bad.msp")).status, KitUnreadable);
    EXPECT_EQ(Dump(folder.Path("bad.msp")).out, "");
}

TEST(KitCommandLine, DumpListsEveryFieldInFileOrder)
{
    // A record of one slot built byte by byte, each field its own value: a
    // field under another's name, out of place or missing changes the table.
    std::string image(2644, '\0');
    image.replace(0, 6, "KMSP00");
    const std::pair<std::size_t, int> header[] = {{6, 101}, {7, 1},    {8, 102},  {9, 103},  {10, 104},
                                                  {11, 105}, {12, 106}, {13, 107}, {14, 108}, {15, 109},
                                                  {16, 110}, {17, 111}, {18, 112}, {19, 113}};
    for (const auto &[offset, value] : header) image[offset] = char(value);
    image.replace(20, 8, "PIANO   ");
    // Slot 1's byte of each table, in file order: six tables of 64, the
    // pitch triples (3 × 64 bytes), then 24 more tables.
    std::vector<std::size_t> slotOffsets;
    // The 64 names of 8 bytes end at 20 + 512 = 532. Six tables of 64 lead to 916, the 192 bytes
    // of triples to 1108, and 24 more tables to 2644, exactly the size of the image.
    for (std::size_t t = 0; t < 6; ++t) slotOffsets.push_back(532 + 64 * t);
    for (std::size_t b = 0; b < 3; ++b) slotOffsets.push_back(916 + b);
    for (std::size_t t = 0; t < 24; ++t) slotOffsets.push_back(1108 + 64 * t);
    // The 33 offsets get the values 1 to 33 in file order, so a value in the dump tells which byte
    // it was read from.
    for (std::size_t i = 0; i < slotOffsets.size(); ++i) image[slotOffsets[i]] = char(i + 1);
    TempFolder folder;
    wavfixtures::WriteFile(folder.Path("kit.msp"), image);

    // The ordered type keeps the keys in the order they were written and compares them in that
    // order; the plain json type would sort them and hide a misplaced field.
    const auto dump = nlohmann::ordered_json::parse(Dump(folder.Path("kit.msp")).out);
    // array() is spelled out for the samples because a bare brace list whose elements are all
    // pairs starting with a string becomes an object. The stored start key 1 plays from 2, so
    // start and end are both named D-2.
    const nlohmann::ordered_json expected = {
        {"magic", "KMSP00"}, {"reserved06", 101}, {"sampleCount", 1}, {"reverb", 102}, {"effects", 103},
        {"effectAmount1", 104}, {"effectAmount2", 105}, {"effectAmount3", 106}, {"octave", 107}, {"level", 108},
        {"reserved15", {109, 110, 111, 112}}, {"fineTune", 113},
        {"samples", nlohmann::ordered_json::array({{
            {"slot", 1}, {"name", "PIANO   "}, {"startKey", 1}, {"endKey", 2}, {"volume", 3}, {"dca", 4},
            {"cutOff", 5}, {"dcf", 6}, {"pitchMode", 7}, {"fine", 8}, {"key", 9},
            {"slotReserved0", 10}, {"slotReserved1", 11}, {"slotReserved2", 12}, {"slotReserved3", 13},
            {"slotReserved4", 14}, {"slotReserved5", 15}, {"slotReserved6", 16}, {"slotReserved7", 17},
            {"slotReserved8", 18}, {"slotReserved9", 19}, {"slotReserved10", 20}, {"slotReserved11", 21},
            {"attack", 22}, {"sustain", 23}, {"decay", 24}, {"release", 25},
            {"slotReserved16", 26}, {"slotReserved17", 27}, {"slotReserved18", 28}, {"slotReserved19", 29},
            {"slotReserved20", 30}, {"slotReserved21", 31}, {"slotReserved22", 32}, {"slotReserved23", 33},
            {"startKeyName", "D-2"}, {"endKeyName", "D-2"}, {"keyName", "A-2"},
        }})},
    };
    EXPECT_EQ(dump, expected) << dump.dump(2);
}
