// Many presets of a SoundFont imported at once into one folder, as onto a stick.

#include "ImportFixtures.h"
#include "Sf2Writer.h"
#include "instrument/ImportCommandLine.h"
#include "instrument/PresetList.h"
#include "kit/FolderCheck.h"
#include "kit/FolderKits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

using namespace sf2fixture;

// Half a second of a sine at MIDI note `key`, so that the kit check hears the KEY it is given.
Sample ToneAt(const std::string &name, int key)
{
    Sample sample{name, {}, 44100, static_cast<std::uint8_t>(key)};
    const double hertz = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    for (int i = 0; i < 22050; ++i)
        sample.points.push_back(static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hertz * i / 44100.0)));
    return sample;
}

// Four presets, two of them named alike, the first and third playing the same sample.
std::string FourPresets(const TempFolder &folder)
{
    Font font;
    font.presetName = "Grand Piano";
    font.samples = {ToneAt("shared", 60), ToneAt("e", 64), ToneAt("g", 67)};
    font.zones = {Zone{{}, 0}};
    font.morePresets = {{"Grand Piano", 1, {Zone{{}, 1}}}, {"Soft Pad", 2, {Zone{{}, 0}}}, {"Bells!", 3, {Zone{{}, 2}}}};
    const std::string path = folder.Path("four.sf2");
    importfixtures::WriteText(path, Bytes(font));
    return path;
}

std::string SlotName(const msp::MspRecord &record, int slot)
{
    const std::string name(record.SampleName[slot].begin(), record.SampleName[slot].end());
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

}  // namespace

// One kit a preset, named from it without clashes; the sample two presets
// play written once and named by both; the folder checks clean.
TEST(PresetsImport, OneKitAPresetSharingTheirSamples)
{
    const TempFolder source, stick;
    const std::string font = FourPresets(source);
    std::ostringstream out, err;
    EXPECT_EQ(instrument::RunImport(font, stick.Path(), {std::string("1-4")}, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("4 kits written, 3 WAV files written, 1 shared by several kits (1 copy saved)"),
              std::string::npos)
        << out.str();

    const kit::FolderKits kits = kit::ReadFolderKits(stick.Path());
    std::vector<std::string> mspNames;
    for (const kit::FolderKit &k : kits.kits) mspNames.push_back(k.name);
    EXPECT_EQ(mspNames, (std::vector<std::string>{"BELLS!.MSP", "GRANDPIA.MSP", "GRANDP_2.MSP", "SOFTPAD.MSP"}));
    const auto wavs = std::count_if(kits.names.begin(), kits.names.end(), [](const std::string &n) { return kit::HasExtension(n, ".WAV"); });
    EXPECT_EQ(wavs, 3);
    ASSERT_EQ(kits.kits.size(), 4u);
    const msp::MspRecord &piano = kits.kits[1].kit.record, &pad = kits.kits[3].kit.record;
    ASSERT_EQ(piano.SampleCount, 1);
    ASSERT_EQ(pad.SampleCount, 1);
    EXPECT_EQ(SlotName(pad, 1), SlotName(piano, 1));
    EXPECT_NE(SlotName(kits.kits[2].kit.record, 1), SlotName(piano, 1));

    std::ostringstream checked, problems;
    EXPECT_EQ(kit::RunCheckFolder(stick.Path(), checked, problems), 0) << checked.str() << problems.str();
    EXPECT_EQ(checked.str().find("error"), std::string::npos) << checked.str();
    EXPECT_EQ(checked.str().find("warning"), std::string::npos) << checked.str();
}

// Halves of a sound panned apart are joined into one stereo file a kit; a
// later kit over other halves writes its own file, one over the same halves
// names the first.
TEST(PresetsImport, JoinedHalvesAreSharedOnlyWhenTheyAreTheSameHalves)
{
    const TempFolder source, stick;
    Font font;
    font.presetName = "Pair One";
    font.samples = {ToneAt("a", 60), ToneAt("b", 64), ToneAt("c", 67), ToneAt("d", 72)};
    const auto halves = [](int left) {
        return std::vector<Zone>{Zone{{{Pan, Signed(-500)}, {RootKey, 60}}, left}, Zone{{{Pan, Signed(500)}, {RootKey, 60}}, left + 1}};
    };
    font.zones = halves(0);
    font.morePresets = {{"Pair Two", 1, halves(2)}, {"Pair One Again", 2, halves(0)}};
    const std::string path = source.Path("pairs.sf2");
    importfixtures::WriteText(path, Bytes(font));
    std::ostringstream out, err;
    EXPECT_EQ(instrument::RunImport(path, stick.Path(), {std::string("all")}, out, err), 1) << out.str() << err.str();
    EXPECT_NE(out.str().find("3 kits written, 2 WAV files written, 1 shared by several kits (1 copy saved)"), std::string::npos)
        << out.str();
    const kit::FolderKits kits = kit::ReadFolderKits(stick.Path());
    ASSERT_EQ(kits.kits.size(), 3u);
    std::map<std::string, std::string> slots;
    for (const kit::FolderKit &k : kits.kits) slots[k.name] = SlotName(k.kit.record, 1);
    EXPECT_NE(slots["PAIRTWO.MSP"], slots["PAIRONE.MSP"]);
    EXPECT_EQ(slots["PAIRONEA.MSP"], slots["PAIRONE.MSP"]);
}

// A list that cannot be read is refused before anything is written.
TEST(PresetsImport, BadListWritesNothing)
{
    const TempFolder source, stick;
    const std::string font = FourPresets(source);
    std::ostringstream out, err;
    EXPECT_EQ(instrument::RunImport(font, stick.Path(), {std::string("2-9")}, out, err), 2);
    EXPECT_EQ(err.str(), "--preset 2-9: \"2-9\" lies outside the presets; the presets are numbered 1 to 4; nothing written\n");
    EXPECT_TRUE(std::filesystem::is_empty(stick.Path()));
}

struct ListCase {
    const char *text;
    std::size_t count;
    std::vector<std::size_t> indices;  // from 0
    const char *error;                 // a part of it; empty when the list is good
};

TEST(PresetsImport, ListsParse)
{
    const ListCase cases[] = {
        {"all", 3, {0, 1, 2}, ""},
        {" ALL ", 2, {0, 1}, ""},
        {"2", 5, {1}, ""},
        {"1-3,5", 6, {0, 1, 2, 4}, ""},
        {" 3 , 1-2 ,2", 4, {2, 0, 1}, ""},
        {"4-4", 4, {3}, ""},
        {"5-3", 6, {}, "the range 5-3 runs backwards"},
        {"1,,2", 4, {}, "has an empty item"},
        {"", 4, {}, "has an empty item"},
        {"1,", 4, {}, "has an empty item"},
        {"0", 4, {}, "\"0\" lies outside the presets; the presets are numbered 1 to 4"},
        {"2-9", 4, {}, "lies outside the presets"},
        {"1-x", 4, {}, "\"1-x\" is no preset number or range"},
        {"1-2-3", 4, {}, "is no preset number or range"},
        {"-2", 4, {}, "is no preset number or range"},
        {"all,1", 4, {}, "\"all\" is no preset number or range"},
        {"99999999999999999999999", 4, {}, "is no preset number or range"},
    };
    for (const ListCase &c : cases) {
        const instrument::PresetList list = instrument::ParsePresetList(c.text, c.count);
        EXPECT_EQ(list.indices, c.indices) << c.text;
        if (*c.error) {
            EXPECT_NE(list.error.find(c.error), std::string::npos) << c.text << ": " << list.error;
        } else {
            EXPECT_EQ(list.error, "") << c.text;
        }
    }
}

// What --preset takes as a list; anything else is a preset's number or name.
TEST(PresetsImport, ListsAreToldFromNames)
{
    const std::pair<const char *, bool> cases[] = {
        {"all", true}, {"All", true}, {"1-8,25", true}, {"1 - 4", true}, {"1,x", true},
        {"3", false},  {"Grand-Piano", false}, {"-", false}, {"Strings", false},
    };
    for (const auto &[text, list] : cases) EXPECT_EQ(instrument::IsPresetList(text), list) << text;
}
