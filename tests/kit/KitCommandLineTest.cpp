#include "KitFixtures.h"
#include "kit/KitCommandLine.h"

#include <gtest/gtest.h>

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

TEST(KitCommandLine, CheckStatusAndLines)
{
    TempFolder folder;
    wavfixtures::WriteFile(folder.Path("LOW.wav"), ToneWav());
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, "LOW", {1, 127, 60});
    SaveRecord(folder.Path("clean.msp"), record);
    AddSlot(record, "LOW", {1, 127, 60});
    SaveRecord(folder.Path("warned.msp"), record);
    AddSlot(record, "GONE", {1, 127, 60});
    SaveRecord(folder.Path("broken.msp"), record);
    wavfixtures::WriteFile(folder.Path("short.msp"), "KMSP00");
    wavfixtures::WriteFile(folder.Path("other.msp"), std::string(2644, 'x'));

    EXPECT_EQ(Check(folder.Path("clean.msp")).status, KitClean);
    EXPECT_EQ(Check(folder.Path("clean.msp")).out, "");
    const Outcome warned = Check(folder.Path("warned.msp"));
    EXPECT_EQ(warned.status, KitClean);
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
