// What the import does to the sound, the reduction to 64 slots, fatal faults
// and a real SoundFont from Debian.

#include "ImportFixtures.h"

#include "kit/KitCheck.h"
#include "msp/MspFile.h"
#include "msp/MspImage.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>

namespace {

using importfixtures::Source;

struct Imported {
    TempFolder source, out;
    instrument::KitImport kit;

    Imported(const std::string &sfz, const std::vector<std::pair<std::string, Source>> &samples)
    {
        // Text and samples must both be on disk before Import runs. A failed import is not
        // reported here but stays in kit.error, as some message may be what a test is after.
        importfixtures::WriteText(source.Path("main.sfz"), sfz);
        for (const auto &[name, format] : samples) importfixtures::WriteSource(source.Path(name), format);
        kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
    }
    importfixtures::WavOut Wav(int slot) const { return importfixtures::ReadWav(importfixtures::SlotFile(kit.record, slot, out)); }
};

TEST(ImportSound, OffsetEndAndLoopAreMeasuredFromThePart)
{
    // SFZ's end and loop_end name the last frame, not the one after it: 100 to 599 are 500 frames.
    // The loop moves down by the offset, 200 - 100 = 100 and 399 - 100 = 299.
    const Imported imported("<region> sample=a.wav key=60 offset=100 end=599 loop_mode=loop_continuous "
                            "loop_start=200 loop_end=399\n",
                            {{"a.wav", Source{}}});
    ASSERT_EQ(imported.kit.error, "");
    const importfixtures::WavOut wav = imported.Wav(1);
    EXPECT_EQ(wav.frames, 500);
    // The first frame written is frame 100 of the source ramp.
    EXPECT_EQ(wav.samples[0], static_cast<short>(std::lround(importfixtures::RampValue(100, 0) * 32768)));
    EXPECT_EQ(wav.loop, (std::pair<std::uint32_t, std::uint32_t>{100, 299}));
    EXPECT_EQ(wav.unityNote, 60);
    EXPECT_EQ(wav.fractionCents, 0);
    // The canonical 44-byte header, the data, then the smpl chunk.
    const std::string bytes = importfixtures::ReadBytes(importfixtures::SlotFile(imported.kit.record, 1, imported.out));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // 500 mono frames of 2 bytes put the smpl chunk at 44 + 1000 = 1044.
    EXPECT_EQ(bytes.substr(44 + 500 * 2, 4), "smpl");
    // The smpl chunk is an 8-byte chunk header, 36 fixed bytes and 24 for its one loop, which
    // makes 1112 bytes in all.
    EXPECT_EQ(bytes.size(), 44u + 500 * 2 + 8 + 36 + 24);
}

// NaN, infinities and values beyond full scale in a float sample: each
// becomes silence or full scale of its own sign, at a rate kept as it is and
// through the resampler that takes rates above 48 kHz down.
TEST(ImportSound, HostileFloatsBecomeSilenceOrFullScaleOfTheirSign)
{
    const std::vector<wavfixtures::HostileFloat> hostile = wavfixtures::HostileFloats();
    wavfixtures::Format format;
    format.bits = 32;
    // Tag 3 is IEEE float in a WAV header; with tag 1 the same 32 bits would be read as integers.
    format.formatTag = 3;
    // The format is captured by reference, so the rate set further down reaches later calls.
    const auto import = [&format](const std::vector<double> &values) {
        TempFolder source, out;
        importfixtures::WriteText(source.Path("main.sfz"), "<region> sample=a.wav key=60\n");
        wavfixtures::WriteFile(source.Path("a.wav"), wavfixtures::Wav(format, wavfixtures::Encode(format, values)));
        const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
        EXPECT_EQ(kit.error, "");
        // A lambda that returns a value cannot use ASSERT, so a failed import yields no samples
        // and the callers' checks on the values fail.
        return kit.error.empty() ? importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out)).samples
                                 : std::vector<short>();
    };
    // A hundred frames of silence on either side: the hostile values begin at index 100.
    std::vector<double> values(100, 0.0);
    for (const auto &h : hostile) values.push_back(h.value);
    values.resize(values.size() + 100, 0.0);
    const std::vector<short> kept = import(values);
    // The same number of frames shows that no resampling took place, so values can be compared
    // index by index.
    ASSERT_EQ(kept.size(), values.size());
    for (std::size_t i = 0; i < hostile.size(); ++i) EXPECT_EQ(kept[100 + i], hostile[i].expected) << hostile[i].what;

    format.rate = 96000;
    // One value per import, in the middle of a tenth of a second of silence: the resampler spreads
    // a value over its neighbours, and two of them would mix.
    for (const auto &h : hostile) {
        std::vector<double> around(9600, 0.0);
        around[4800] = h.value;
        std::vector<double> resampled;
        // Back to full scale 1.0.
        for (const short s : import(around)) resampled.push_back(s / 32768.0);
        EXPECT_TRUE(wavfixtures::ResampledAsItself(resampled, h.expected)) << h.what;
    }
}

// The region has no loop opcode, so the loop has to come from the WAV file itself.
TEST(ImportSound, TheSamplesOwnLoopServesWhenTheRegionNamesNone)
{
    TempFolder source, out;
    {
        SF_INFO info{};
        info.samplerate = 44100, info.channels = 1, info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE *file = sf_open(source.Path("a.wav").c_str(), SFM_WRITE, &info);
        SF_INSTRUMENT inst{};
        inst.basenote = 60, inst.loop_count = 1, inst.loops[0].mode = SF_LOOP_FORWARD;
        // libsndfile gives a loop's end as the frame after the last one, so 500 here is 499 in the
        // smpl chunk and in the expectation below.
        inst.loops[0].start = 10, inst.loops[0].end = 500;
        // Set before any audio is written, so that the loop goes out with the file's header.
        sf_command(file, SFC_SET_INSTRUMENT, &inst, sizeof inst);
        std::vector<short> zeros(1000, 0);
        sf_write_short(file, zeros.data(), 1000);
        // Closing completes the file; the import must not read it earlier.
        sf_close(file);
    }
    importfixtures::WriteText(source.Path("main.sfz"), "<region> sample=a.wav key=60\n");
    const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
    ASSERT_EQ(kit.error, "");
    EXPECT_EQ(importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out)).loop,
              (std::pair<std::uint32_t, std::uint32_t>{10, 499}));
}

TEST(ImportSound, TuningBelowTheRootIsInTheSmplChunk)
{
    // 30 cents flat at C4: KEY C#4 with FINE 70 in the record; the recording
    // itself is 30 cents sharp of C4, which the smpl chunk says as 60 + 30 cents.
    const Imported imported("<region> sample=a.wav key=60 tune=-30\n", {{"a.wav", Source{}}});
    ASSERT_EQ(imported.kit.error, "");
    // KEY 61 plays the sample 100 cents lower at key 60 and FINE 70 raises it by 70, which leaves
    // the 30 cents flat that were asked for.
    EXPECT_EQ(imported.kit.record.Pitch[1].Key, 61);
    EXPECT_EQ(imported.Wav(1).unityNote, 60);
    EXPECT_EQ(imported.Wav(1).fractionCents, 30);
}

TEST(ImportSound, DeepSamplesAreDitheredToSixteenBits)
{
    // 4000 stereo frames of 24 bits: the bits below the sixteenth give the dither something to
    // work on, and the rate needs no conversion.
    const Imported imported("<region> sample=a.wav key=60\n",
                            {{"a.wav", Source{4000, 2, 44100, SF_FORMAT_PCM_24}}});
    ASSERT_EQ(imported.kit.error, "");
    const importfixtures::WavOut wav = imported.Wav(1);
    EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.rate, 44100);
    ASSERT_EQ(wav.frames, 4000);
    // Each value within the dither's two steps of the exact one, and the
    // dither there: some values are not the plain rounding.
    int differing = 0;
    for (int f = 0; f < 4000; ++f)
        for (int c = 0; c < 2; ++c) {
            // The exact value in 16-bit steps, before any rounding. The samples are interleaved,
            // so channel c of frame f is at 2 * f + c.
            const double exact = importfixtures::RampValue(f, c) * 32768.0;
            const short got = wav.samples[static_cast<std::size_t>(2 * f + c)];
            // One step of dither either way and half a step of rounding make 1.5.
            EXPECT_LE(std::abs(got - exact), 1.5) << f;
            // The comparison counts as 0 or 1.
            differing += got != std::lround(exact);
        }
    // Of 8000 values, plain rounding would leave none differing.
    EXPECT_GT(differing, 1000);
}

// The instrument plays 44.1 kHz as it is: every other rate is converted, the loop with it.
TEST(ImportSound, EveryRateBecomes44100)
{
    // The end is converted as the frame after the loop and then taken back by one. At 22050 Hz
    // loop_end is 440, so 441 * 2 - 1 = 881, where 440 * 2 would give 880. The start there is
    // 22050 / 100 = 220 in whole numbers, hence 440 and not 441.
    const struct {
        int rate;
        std::pair<std::uint32_t, std::uint32_t> loop;
    } cases[] = {{96000, {441, 881}}, {48000, {441, 881}}, {22050, {440, 881}}};
    for (const auto &c : cases) {
        // A tenth of a second, looped over its second tenth.
        const int tenth = c.rate / 10;
        const Imported imported("<region> sample=a.wav key=60 loop_mode=loop_continuous loop_start=" + std::to_string(c.rate / 100) +
                                    " loop_end=" + std::to_string(c.rate / 50 - 1) + "\n",
                                {{"a.wav", Source{tenth, 1, c.rate, SF_FORMAT_PCM_16}}});
        ASSERT_EQ(imported.kit.error, "") << c.rate;
        const importfixtures::WavOut wav = imported.Wav(1);
        EXPECT_EQ(wav.rate, 44100) << c.rate;
        // A tenth of a second at 44100 Hz is 4410 frames; one more or less is left to the
        // resampler's rounding.
        EXPECT_NEAR(wav.frames, 4410, 1) << c.rate;
        EXPECT_EQ(wav.loop, c.loop) << c.rate;
    }
}

TEST(ImportReduction, SeventyZonesBecomeSixtyFourCoveringEveryKey)
{
    std::string sfz;
    // Keys 20 to 89, one zone each: 70 zones, six more than there are slots.
    for (int key = 20; key < 90; ++key) sfz += "<region> sample=a.wav key=" + std::to_string(key) + "\n";
    const Imported imported(sfz, {{"a.wav", Source{}}});
    ASSERT_EQ(imported.kit.error, "");
    const msp::MspRecord &r = imported.kit.record;
    ASSERT_EQ(r.SampleCount, 64);
    // StartKey holds the key below the slot's first one, so a slot that starts at key 20 has 19
    // there.
    EXPECT_EQ(r.StartKey[1] + 1, 20);
    EXPECT_EQ(r.EndKey[64], 89);
    // Each slot begins right after the one before, so the keys of the dropped zones went to their
    // neighbours.
    for (int slot = 2; slot <= 64; ++slot) EXPECT_EQ(r.StartKey[slot] + 1, r.EndKey[slot - 1] + 1) << slot;
    // A key whose zone was dropped is played by a sample one key away.
    EXPECT_EQ(imported.kit.largestTransposition, 1);
    int dropped = 0;
    // The report has one such line for each dropped zone, 70 - 64 = 6.
    for (const std::string &line : imported.kit.report) dropped += line.find("more than 64 zones") != std::string::npos;
    EXPECT_EQ(dropped, 6);
}

// Zones 10-12 (root 11), 13 to 75 alone and 100-127 (root 100): one of the 65 must go. The
// wide zone's transposition of 27 is the largest whichever other goes, so every single key
// costs the same and so does 10-12, which is wider: the first of the narrowest goes (13).
TEST(ImportReduction, OfEqualCostsTheFirstNarrowestZoneGoes)
{
    // 1 + 63 + 1 = 65 zones, one too many.
    std::string sfz = "<region> sample=a.wav lokey=10 hikey=12 pitch_keycenter=11\n";
    for (int key = 13; key <= 75; ++key) sfz += "<region> sample=a.wav key=" + std::to_string(key) + "\n";
    sfz += "<region> sample=a.wav lokey=100 hikey=127 pitch_keycenter=100\n";
    const Imported imported(sfz, {{"a.wav", Source{}}});
    ASSERT_EQ(imported.kit.error, "");
    // Key 13 goes to the zone above it, which now spans 13 to 14 and keeps its root 14. Keys 76 to
    // 99 had no zone and still have none: the reduction does not fill gaps that were there before.
    std::vector<importfixtures::Slot> expected{{10, 12, 11, 0, 127}, {13, 14, 14, 0, 127}};
    for (int key = 15; key <= 75; ++key) expected.push_back({key, key, key, 0, 127});
    expected.push_back({100, 127, 100, 0, 127});
    EXPECT_EQ(importfixtures::SlotsOf(imported.kit.record), expected);
    // Key 127 on root 100.
    EXPECT_EQ(imported.kit.largestTransposition, 27);
}

// Keys 1, 2 and 127 alone, and two-key zones from 3-4 to 125-126 rooted at their lower key,
// but for 63-64, rooted at 76: one of the 65 must go. Without 63-64 the largest
// transposition is 2 (61 takes 61-63); without any other it stays 13, so 63-64 goes,
// though a single key is narrower.
TEST(ImportReduction, TheLeastTranspositionGoesBeforeTheNarrowestZone)
{
    std::string sfz = "<region> sample=a.wav key=1\n<region> sample=a.wav key=2\n";
    // 62 two-key zones, with the three single keys 65 in all. Key 63 on root 76 is the
    // transposition of 13.
    for (int low = 3; low <= 125; low += 2)
        sfz += "<region> sample=a.wav lokey=" + std::to_string(low) + " hikey=" + std::to_string(low + 1) +
               " pitch_keycenter=" + std::to_string(low == 63 ? 76 : low) + "\n";
    sfz += "<region> sample=a.wav key=127\n";
    const Imported imported(sfz, {{"a.wav", Source{}}});
    ASSERT_EQ(imported.kit.error, "");
    std::vector<importfixtures::Slot> expected{{1, 1, 1, 0, 127}, {2, 2, 2, 0, 127}};
    for (int low = 3; low <= 59; low += 2) expected.push_back({low, low + 1, low, 0, 127});
    // The two keys of the dropped zone are shared out: 63 goes down to root 61, two keys away, and
    // 64 goes up to root 65, one key away.
    expected.push_back({61, 63, 61, 0, 127});
    expected.push_back({64, 66, 65, 0, 127});
    for (int low = 67; low <= 125; low += 2) expected.push_back({low, low + 1, low, 0, 127});
    expected.push_back({127, 127, 127, 0, 127});
    EXPECT_EQ(importfixtures::SlotsOf(imported.kit.record), expected);
    EXPECT_EQ(imported.kit.largestTransposition, 2);
}

// Each case is a set of SFZ texts and the whole message expected. The first one has a playable
// region ahead of the faulty include, and still nothing may be written.
TEST(ImportFaults, FatalFaultsWriteNothing)
{
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
        {{{"main.sfz", "<region> sample=a.wav key=60\n#include \"main.sfz\"\n"}}, "main.sfz includes itself"},
        {{{"main.sfz", "#include \"b.sfz\"\n"}, {"b.sfz", "#include \"main.sfz\"\n"}}, "main.sfz includes itself"},
        {{{"main.sfz", "#include \"nowhere.sfz\"\n"}}, "nowhere.sfz cannot be read: No such file or directory"},
        {{{"main.sfz", "<region> sample=gone.wav key=60\n"}},
         "no zone of preset \"main\" could be imported:\n"
         "  region at main.sfz line 1 (gone.wav): its sample file \"gone.wav\" is missing"},
    };
    for (const auto &[texts, error] : cases) {
        TempFolder source, out;
        for (const auto &[name, text] : texts) importfixtures::WriteText(source.Path(name), text);
        // Written for every case, so that a missing a.wav is never the reason for a failure.
        importfixtures::WriteSource(source.Path("a.wav"));
        const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
        EXPECT_EQ(kit.error, error);
        EXPECT_TRUE(std::filesystem::is_empty(out.Path())) << error;
    }
}

TEST(ImportNames, NoFileIsReplaced)
{
    TempFolder source, out;
    importfixtures::WriteText(source.Path("Grand Piano.sfz"),
                              "<region> sample=a.wav lokey=0 hikey=61 pitch_keycenter=60\n"
                              "<region> sample=b.wav lokey=62 hikey=127 pitch_keycenter=60 tune=-100\n");
    importfixtures::WriteSource(source.Path("a.wav"));
    importfixtures::WriteSource(source.Path("b.wav"));
    // In lower case on purpose: it has to count as taken for GRANC3.WAV too, since the names are
    // compared without regard to case.
    importfixtures::WriteText(out.Path("granc3.wav"), "mine");
    importfixtures::WriteText(out.Path("GRANDPIA.MSP"), "mine too");
    const instrument::KitImport kit = importfixtures::Import(source.Path("Grand Piano.sfz"), out.Path());
    ASSERT_EQ(kit.error, "");
    // A name has room for eight characters, so GRANDPIA is cut to six before _2 is added.
    EXPECT_EQ(kit.mspPath, out.Path("GRANDP_2.MSP"));
    // SampleName is built from its whole range, so the padding blank of a shorter name, as in the
    // next line, is compared too.
    EXPECT_EQ(std::string(kit.record.SampleName[1].begin(), kit.record.SampleName[1].end()), "GRANC3_2");
    // tune=-100 moves the second sample's key from 60 to 61, so its name has C#3 and does not
    // clash with the first.
    EXPECT_EQ(std::string(kit.record.SampleName[2].begin(), kit.record.SampleName[2].end()), "GRANC#3 ");
    EXPECT_EQ(importfixtures::ReadBytes(out.Path("granc3.wav")), "mine");
    EXPECT_EQ(importfixtures::ReadBytes(out.Path("GRANDPIA.MSP")), "mine too");
}

// Refused on sight, before any reader opens them: a FIFO would block the
// reading for ever (so each runs in a child process), a device never end.
TEST(ImportFaults, WhatIsNoOrdinaryFileIsRefusedAtOnce)
{
    TempFolder folder;
    std::vector<std::pair<std::string, std::string>> cases{{"/dev/zero", "it is a device, not a file"},
                                                           {folder.Path("folder.sfz"), "it is a folder"}};
    // The folder has an instrument's extension, so the name alone would pass. It must exist before
    // the cases run below.
    std::filesystem::create_directory(folder.Path("folder.sfz"));
    // One pipe for each kind of reader and one in capitals: the check has to come before the
    // extension picks a reader.
    for (const char *extension : {".sf2", ".sfz", ".dls", ".gig", ".SF2"}) {
        const std::string pipe = folder.Path(std::string("pipe") + extension);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        cases.emplace_back(pipe, "it is a FIFO (a named pipe), not a file");
    }
    // The child hands back a string, so the message is turned into text there. A reader that
    // blocked would hold up the child and not this process.
    for (const auto &[path, error] : cases)
        EXPECT_EQ(importfixtures::InChild([&] { return instrument::ReadInstrument(path).error.English(); }), error) << path;
}

// Reading the instrument and importing it are two steps, and the sample file is opened again in
// the second. What was an ordinary file in the first may be something else by then.
TEST(ImportFaults, ASampleSwappedForAFifoAfterTheReadingIsLeftOut)
{
    TempFolder source, out;
    importfixtures::WriteText(source.Path("Kit.sfz"), "<region> sample=a.wav key=60\n<region> sample=b.wav key=62\n");
    importfixtures::WriteSource(source.Path("a.wav"));
    importfixtures::WriteSource(source.Path("b.wav"));
    const instrument::ReadResult read = instrument::ReadInstrument(source.Path("Kit.sfz"));
    ASSERT_TRUE(read.instrument) << read.error;
    // mkfifo fails on a name that exists, so the file has to go first.
    std::filesystem::remove(source.Path("a.wav"));
    ASSERT_EQ(::mkfifo(source.Path("a.wav").c_str(), 0600), 0);
    // The kit exists only in the child, so error, slot count and report lines are joined with bars
    // into one string that can be passed back.
    const std::string outcome = importfixtures::InChild([&] {
        const instrument::KitImport kit = instrument::ImportKit(*read.instrument, 0, out.Path());
        std::string text = kit.error + "|" + std::to_string(kit.record.SampleCount);
        for (const std::string &line : kit.report) text += "|" + line;
        return text;
    });
    // Nothing before the first bar means no error; one slot is left, from b.wav, and one line
    // reports the other.
    EXPECT_EQ(outcome, "|1|region at Kit.sfz line 1: left out: its sample cannot be read: it is a FIFO (a named pipe), not a file");
}

// What may take a name while an import runs: another import into the same
// folder, which chose its names from the same listing, or anybody's file.
// Each is made when the first zone is about to be written.
TEST(ImportNames, NamesTakenWhileTheImportRunsArePassedOver)
{
    // take puts the rival files into the output folder; the two names are those the import must
    // then fall back to. Each is chosen by itself: a taken MSP name leaves the WAV name as it was,
    // and the other way round.
    struct Case {
        const char *what;
        std::function<void(const TempFolder &out, const instrument::Instrument &kit)> take;
        std::string mspName, wavName;  // what the import writes
    };
    const Case cases[] = {
        {"another import",
         [](const TempFolder &out, const instrument::Instrument &kit) {
             // A whole import run from inside the outer one's callback. It finishes first and so
             // takes both KIT.MSP and KITC3.WAV.
             const instrument::KitImport other = instrument::ImportKit(kit, 0, out.Path());
             ASSERT_EQ(other.mspPath, out.Path("KIT.MSP"));
         },
         "KIT_2.MSP", "KITC3_2.WAV"},
        {"a file under the MSP's name",
         [](const TempFolder &out, const instrument::Instrument &) { importfixtures::WriteText(out.Path("KIT.MSP"), "mine"); },
         "KIT_2.MSP", "KITC3.WAV"},
        {"a file under the WAV's name",
         [](const TempFolder &out, const instrument::Instrument &) { importfixtures::WriteText(out.Path("KITC3.WAV"), "mine"); },
         "KIT.MSP", "KITC3_2.WAV"},
    };
    for (const Case &c : cases) {
        TempFolder source, out;
        importfixtures::WriteText(source.Path("Kit.sfz"), "<region> sample=a.wav key=60\n");
        importfixtures::WriteSource(source.Path("a.wav"));
        const instrument::ReadResult read = instrument::ReadInstrument(source.Path("Kit.sfz"));
        ASSERT_TRUE(read.instrument) << read.error;
        std::map<std::string, std::string> before;
        const instrument::KitImport kit =
            instrument::ImportKit(*read.instrument, 0, out.Path(), [&](std::size_t done, std::size_t) {
                // The callback is called again as the import goes on; without this test the names
                // would be taken a second time.
                if (done == 0) {
                    c.take(out, *read.instrument);
                    // Listed after take has run, so the rival files are among those that must come
                    // through unchanged.
                    for (const auto &entry : std::filesystem::directory_iterator(out.Path()))
                        before[entry.path().filename().string()] = importfixtures::ReadBytes(entry.path().string());
                }
                // Returning false would cancel the import.
                return true;
            });
        ASSERT_EQ(kit.error, "") << c.what;
        EXPECT_EQ(kit.mspPath, out.Path(c.mspName)) << c.what;
        EXPECT_EQ(importfixtures::SlotFile(kit.record, 1, out), out.Path(c.wavName)) << c.what;
        // The saved file must carry the name the WAV finally got, not the one chosen before it was
        // taken.
        EXPECT_EQ(msp::FromImage(msp::ReadMspFile(kit.mspPath).bytes), kit.record) << c.what;
        // Passing over a taken name is not enough: the rival's bytes must be the same as before.
        for (const auto &[name, bytes] : before) EXPECT_EQ(importfixtures::ReadBytes(out.Path(name)), bytes) << c.what << ": " << name;
    }
}

TEST(ImportCancel, ACancelWhileTheMspIsWrittenLeavesNothing)
{
    TempFolder source, out;
    importfixtures::WriteText(source.Path("Kit.sfz"), "<region> sample=a.wav key=60\n");
    importfixtures::WriteSource(source.Path("a.wav"));
    const instrument::ReadResult read = instrument::ReadInstrument(source.Path("Kit.sfz"));
    ASSERT_TRUE(read.instrument) << read.error;
    // The callback agrees while done is below total and refuses once they are equal, so the cancel
    // comes at the last step, after the zone's work.
    const instrument::KitImport kit = instrument::ImportKit(
        *read.instrument, 0, out.Path(), [](std::size_t done, std::size_t total) { return done < total; });
    EXPECT_EQ(kit.error, "the import was cancelled");
    // An empty path tells the caller that there is no MSP to open.
    EXPECT_EQ(kit.mspPath, "");
    // The WAV of the finished zone has to go as well.
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

TEST(ImportRealSoundFont, TimGm6mbPianoCoversTheKeyboardAndChecksWithoutErrors)
{
    const std::string font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // A missing font fails the test instead of skipping it, so that a machine without the package
    // is noticed.
    if (!std::filesystem::exists(font)) GTEST_FAIL() << font << " is missing: install timgm6mb-soundfont";
    TempFolder out;
    const instrument::KitImport kit = importfixtures::Import(font, out.Path());
    ASSERT_EQ(kit.error, "");
    const msp::MspRecord &r = kit.record;
    ASSERT_GE(r.SampleCount, 1);
    ASSERT_LE(r.SampleCount, 64);
    // A piano's 88 keys, A-1 (21) to C7 (108), and no gap between the slots.
    EXPECT_LE(r.StartKey[1] + 1, 21);
    EXPECT_GE(r.EndKey[r.SampleCount], 108);
    // StartKey is one below the slot's first key, so equality with the previous EndKey means that
    // the slots join without gap or overlap.
    for (int slot = 2; slot <= r.SampleCount; ++slot) EXPECT_EQ(r.StartKey[slot], r.EndKey[slot - 1]) << slot;
    const msp::ReadResult file = msp::ReadMspFile(kit.mspPath);
    // Has to hold before the bytes are turned into a record.
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(msp::FromImage(file.bytes), r);
    // Kit Check gets the output folder as well, so that it can look at the WAV files the record
    // names.
    const std::vector<kit::Finding> findings = kit::CheckKit(r, out.Path());
    EXPECT_FALSE(kit::HasError(findings));
    // The font's 22.05 kHz samples are kept at their rate: Kit Check points to the export's conversion.
    for (const kit::Finding &finding : findings)
        EXPECT_TRUE(finding.text.find("is outside its range") != std::string::npos ||
                    finding.text.find("at 22050 Hz, not 44100 Hz: Export Kit to Folder can convert it") != std::string::npos)
            << finding.text;
}

}  // namespace
