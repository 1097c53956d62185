/*
 * Damages a small kit, built in a temporary folder, in one known way at a time and asserts which
 * findings CheckKit returns for it. A record and a folder of WAV files are the input; a test
 * changes either one, runs the check and compares slot, severity and text, or the whole line
 * FindingLine prints. Since findings are mostly expected alone or in a fixed order, a case has to
 * keep the rest of its kit faultless: adjoining ranges, a KEY inside its range, and a KEY near the
 * pitch wherever the tone is long enough to have one.
 */
#include "KitFixtures.h"
#include "kit/KitCheck.h"
#include "msp/Codecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kit;
using namespace kitfixtures;

namespace {

// A clean kit of two samples that splits the keyboard at F#2/G2; each case
// damages it in one way. Its tones are too short to have a pitch, so that no
// KEY is compared with its sound but in the cases that mean to.
struct Kit {
    TempFolder folder;
    msp::MspRecord record = msp::NewRecord();

    Kit()
    {
        // The extension is upper case here and lower case for HIGH. The clean kit gives no
        // finding, so both spellings count as an exact match; only other differences in letter
        // case earn the warning.
        wavfixtures::WriteFile(folder.Path("LOW.WAV"), ToneWav(440, 0.01));
        wavfixtures::WriteFile(folder.Path("HIGH.wav"), ToneWav(440, 0.01));
        // AddSlot takes the first key, the last key and the KEY, but StartKey stores one less than
        // the first key. HIGH's 55 is therefore stored as 54, equal to LOW's EndKey, and the
        // ranges meet with neither gap nor overlap. Cases that write StartKey directly must allow
        // for this.
        AddSlot(record, "LOW", {1, 54, 48});
        AddSlot(record, "HIGH", {55, 127, 60});
    }
    // Looks at the record and the folder as they stand at the call, so damage done to either after
    // construction counts.
    std::vector<Finding> Check() const { return CheckKit(record, folder.Path()); }
};

// HIGH.wav as 16-bit PCM labelled with `rate` and `channels`: the same tone's values whatever the rate.
// A 440 Hz tone with the loop given, on a KEY of A3 where it sounds.
void WriteLoopedTone(Kit &kit, wavfixtures::SamplerLoop loop)
{
    // The loop is given as type, first frame and last frame, the last one included. The tone's
    // frames run from 0 to 22049, so an end of 22049 fits and 22050 is one too far.
    wavfixtures::WriteFile(kit.folder.Path("HIGH.wav"), ToneWavWithLoop(loop));
    kit.record.Pitch[2].Key = 69;
}

// Changing only the rate in the header shifts the pitch, so KEY has to follow it. At 48000 Hz the
// 440 Hz tone sounds at 440 × 48000 / 44100 = 478.9 Hz, which is 69 + 1.47 = 70.47 and rounds to
// KEY 70. At 1 Hz the formula would give a negative note that no byte can hold, so KEY stays at
// 60.
void WriteToneAs(Kit &kit, int rate, int channels)
{
    wavfixtures::Format format;
    format.rate = rate;
    format.channels = channels;
    const std::vector<double> tone = wavfixtures::Sine(440, 4410, 44100, channels);
    wavfixtures::WriteFile(kit.folder.Path("HIGH.wav"), wavfixtures::Wav(format, wavfixtures::Encode(format, tone)));
    // KEY where the tone sounds at that rate (at 1 Hz it sounds no note), so
    // that only the format is a finding.
    if (rate > 1) kit.record.Pitch[2].Key = static_cast<std::uint8_t>(std::lround(69 + 12 * std::log2(rate / 44100.0)));
}

}  // namespace

TEST(KitCheck, CleanKitHasNoFindings)
{
    // The temporary Kit lives until the end of the whole expression, so its folder is still there
    // while the check reads it.
    EXPECT_TRUE(Kit().Check().empty());
}

// Exactly one finding is demanded, so each case also proves that its fault sets off no second
// check. A new case must undo the side effects of its damage, for instance by shortening a range
// before adding a slot.
TEST(KitCheck, EachFaultGivesOneFinding)
{
    struct Case {
        const char *what;
        // Gets a fresh Kit and may change the record, the files or both.
        std::function<void(Kit &)> damage;
        // 0 stands for the kit as a whole, as for a gap, which belongs to no single slot.
        int slot;
        Severity severity;
        const char *text;  // a part of the sentence
    };
    const Case cases[] = {
        {"empty name", [](Kit &k) { k.record.SampleName[2].fill(' '); }, 2, Severity::Error, "no name"},
        {"name FAT cannot hold",
         [](Kit &k) {
             // Slot 3 serves only to get the name padded to its stored form. The name is copied to
             // slot 2, and setting the count back to 2 drops the helper slot from the check.
             AddSlot(k.record, "HI+GH", {55, 127, 60});
             k.record.SampleName[2] = k.record.SampleName[3];
             k.record.SampleCount = 2;
             // With a WAV file under the odd name, the fault is the name alone and not a missing
             // file as well.
             wavfixtures::WriteFile(k.folder.Path("HI+GH.wav"), ToneWav(440, 0.01));
         },
         2, Severity::Error, "\"HI+GH\" is no 8.3 file name"},
        {"name with a dot",
         [](Kit &k) {
             // The name field is eight characters filled up with spaces and without a terminator,
             // so exactly eight are copied, blanks included.
             std::copy_n("PNO.1   ", 8, k.record.SampleName[2].begin());
             wavfixtures::WriteFile(k.folder.Path("PNO.1.wav"), ToneWav(440, 0.01));
         },
         2, Severity::Error, "\"PNO.1\" is no 8.3 file name"},
        {"WAV missing", [](Kit &k) { std::remove(k.folder.Path("HIGH.wav").c_str()); }, 2, Severity::Error,
         "\"HIGH.wav\" is missing"},
        {"START above END", [](Kit &k) { k.record.StartKey[2] = 100; k.record.EndKey[2] = 90; }, 2,
         Severity::Error, "START F6 is above END F#5"},
        {"START one above END", [](Kit &k) { k.record.StartKey[2] = 90; k.record.EndKey[2] = 90; }, 2,
         Severity::Error, "START G5 is above END F#5"},
        {"not audio", [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), "RIFF1234WAVEjunk"); }, 2,
         Severity::Error, "cannot be read as audio"},
        {"made-up short name",
         [](Kit &k) {
             // No file HIGHST~1.wav exists afterwards. The slot can be matched only by deriving a
             // short name from the long one, which is what the warning tells the user.
             std::rename(k.folder.Path("HIGH.wav").c_str(), k.folder.Path("High Strings.wav").c_str());
             std::copy_n("HIGHST~1", 8, k.record.SampleName[2].begin());
         },
         2, Severity::Warning, "found only as the made-up 8.3 name of \"High Strings.wav\""},
        {"letter case",
         [](Kit &k) { std::rename(k.folder.Path("HIGH.wav").c_str(), k.folder.Path("High.wav").c_str()); }, 2,
         Severity::Warning, "only by ignoring letter case"},
        {"same file twice",
         [](Kit &k) {
             // Slot 2 gives up keys 91 to 127 to the new slot. If it kept them, slot 3 would be
             // covered entirely and reported as never heard too.
             k.record.EndKey[2] = 90;
             AddSlot(k.record, "HIGH", {91, 127, 100});
         },
         3, Severity::Warning, "names the same file as slot 2"},
        {"KEY outside its range", [](Kit &k) { k.record.Pitch[2].Key = 40; }, 2, Severity::Warning,
         "KEY E1 is outside its range G2 to G8"},
        {"KEY above its range", [](Kit &k) { k.record.Pitch[1].Key = 60; }, 1, Severity::Warning,
         "KEY C3 is outside its range C#-2 to F#2"},
        {"overlap", [](Kit &k) { k.record.EndKey[1] = 60; }, 1, Severity::Warning,
         "its range C#-2 to C3 overlaps slot 2 on G2 to C3"},
        {"gap", [](Kit &k) { k.record.EndKey[1] = 50; }, 0, Severity::Warning, "no slot plays D#2 to F#2"},
        {"24-bit WAV", [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), Wav24()); }, 2,
         Severity::Warning,
         "\"HIGH.wav\" holds Signed 24 bit PCM at 44100 Hz, not 16-bit PCM: Export Kit to Folder can convert it "
         "(\"Convert samples to 16-bit 44.1 kHz PCM\", or --export --convert)"},
        {"16-bit at 48 kHz", [](Kit &k) { WriteToneAs(k, 48000, 1); }, 2, Severity::Warning,
         "\"HIGH.wav\" holds Signed 16 bit PCM at 48000 Hz, not 44100 Hz: Export Kit to Folder can convert it "
         "(\"Convert samples to 16-bit 44.1 kHz PCM\", or --export --convert)"},
        {"16-bit at 1 Hz", [](Kit &k) { WriteToneAs(k, 1, 1); }, 2, Severity::Warning,
         "\"HIGH.wav\" holds Signed 16 bit PCM at 1 Hz, not 44100 Hz: Export Kit to Folder can convert it"},
        {"6 channels", [](Kit &k) { WriteToneAs(k, 44100, 6); }, 2, Severity::Warning,
         "\"HIGH.wav\" has 6 channels: the instrument plays mono and stereo only"},
        {"names differing only in letter case",
         [](Kit &k) {
             k.record.EndKey[2] = 90;
             AddSlot(k.record, "high", {91, 127, 100});
             // This needs a file system that tells letter case apart: both HIGH.wav and high.wav
             // must exist, so that each slot finds its own file and only the clash of names is
             // left.
             wavfixtures::WriteFile(k.folder.Path("high.wav"), ToneWav(2637.02));  // E6, its KEY
         },
         3, Severity::Error,
         "the name \"high\" differs from slot 2's \"HIGH\" only in letter case: on a FAT stick, as the instrument "
         "reads it, both name one file"},
        {"empty data chunk", [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), wavfixtures::Wav({}, "")); },
         2, Severity::Error, "\"HIGH.wav\" plays nothing: it holds no sample frames"},
        {"one frame",
         [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), wavfixtures::Wav({}, wavfixtures::Samples({9000}))); },
         2, Severity::Error, "\"HIGH.wav\" plays nothing: it holds a single sample frame"},
        {"only silence",
         [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), wavfixtures::Wav({}, wavfixtures::Constant(0, 200000))); },
         2, Severity::Error, "\"HIGH.wav\" plays nothing: it holds only silence"},
        {"AIFF named .wav", [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), AiffTone()); }, 2,
         Severity::Error, "\"HIGH.wav\" is no WAV file: it is AIFF"},
        {"smpl note far from the pitch",
         [](Kit &k) { wavfixtures::WriteFile(k.folder.Path("HIGH.wav"), ToneWavWithSamplerChunk(440, 60)); }, 2,
         Severity::Warning, "the smpl chunk of \"HIGH.wav\" gives the root key C3, but it sounds near A3 (44"},
        {"loop past the end", [](Kit &k) { WriteLoopedTone(k, {0, 1000, 22050}); },
         2, Severity::Warning,
         "\"HIGH.wav\": its smpl loop from frame 1000 to 22050 runs past its last frame (22049); the note plays without it"},
        {"empty loop", [](Kit &k) { WriteLoopedTone(k, {0, 1000, 998}); },
         2, Severity::Warning, "\"HIGH.wav\": its smpl loop from frame 1000 to 998 is empty; the note plays without it"},
        {"alternating loop", [](Kit &k) { WriteLoopedTone(k, {1, 1000, 1999}); },
         2, Severity::Warning, "\"HIGH.wav\": its smpl loop from frame 1000 to 1999 is alternating; the kit player plays it forward"},
        {"backward loop", [](Kit &k) { WriteLoopedTone(k, {2, 1000, 1999}); },
         2, Severity::Warning, "is backward; the kit player plays it forward"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new kit and folder for every case keep one case's damage out of the next.
        Kit kit;
        c.damage(kit);
        const std::vector<Finding> findings = kit.Check();
        std::string lines;
        for (const Finding &f : findings) lines += FindingLine(f) + "\n";
        // ASSERT rather than EXPECT, because findings[0] below would be read from an empty vector
        // if nothing was found. It also ends the test at the first case with a wrong count; the
        // lines found are printed to show what came instead.
        ASSERT_EQ(findings.size(), 1u) << lines;
        EXPECT_EQ(findings[0].slot, c.slot);
        EXPECT_EQ(findings[0].severity, c.severity);
        EXPECT_NE(findings[0].text.find(c.text), std::string::npos) << findings[0].text;
    }
}

TEST(KitCheck, EdgesThatAreNoFault)
{
    // START equal to END: a range of one note.
    Kit single;
    // LOW now plays key 48 only, as the stored 47 means a first key of 48, and HIGH takes over
    // from 49. Keys 1 to 47 are left unplayed without a finding: a gap is reported between ranges,
    // not below the lowest one.
    single.record.StartKey[1] = 47;
    single.record.EndKey[1] = 48;
    single.record.StartKey[2] = 48;
    EXPECT_TRUE(single.Check().empty());

    // Every slot used: a note each, the last to the top.
    TempFolder folder;
    msp::MspRecord full = msp::NewRecord();
    for (int slot = 1; slot <= msp::SlotCount; ++slot) {
        const std::string name = "S" + std::to_string(slot);
        wavfixtures::WriteFile(folder.Path(name + ".wav"), ToneWav(440, 0.01));
        // Slots 1 to 63 play one key each and slot 64 plays 64 to 127, so the ranges adjoin all
        // the way up. Each KEY is the first key of its slot and thus inside the range.
        AddSlot(full, name, {slot, slot == msp::SlotCount ? 127 : slot, slot});
    }
    std::string lines;
    for (const Finding &f : CheckKit(full, folder.Path())) lines += FindingLine(f) + "\n";
    EXPECT_EQ(lines, "");
}

// A smpl root key is held against the pitch heard with some tolerance, and only if it is a note
// from 0 to 127. 440 × 1.03 Hz lies 0.51 of a semitone above A3 and passes. In the fraction case
// the chunk says 69.9 and the tone sounds at 70.1, only 0.2 apart; with the fraction ignored the
// distance would be 1.1.
TEST(KitCheck, SamplerChunksThatAgreeOrNameNoNoteAreNoFinding)
{
    // KEY is where each tone sounds, so that it raises no finding of its own.
    const std::tuple<const char *, std::string, int> cases[] = {
        {"the note it sounds", ToneWavWithSamplerChunk(440, 69), 69},
        {"within a semitone", ToneWavWithSamplerChunk(440 * 1.03, 69), 69},
        // 1.1 semitones above A3, and the chunk says A3 and 0.9 of a semitone (0xE6666666 / 2^32).
        {"its pitch fraction counted", ToneWavWithSamplerChunk(440 * std::pow(2.0, 1.1 / 12), 69, 0xE6666666u), 70},
        {"no note: 300", ToneWavWithSamplerChunk(440, 300), 69},
        {"no note: 128", ToneWavWithSamplerChunk(440, 128), 69},
        {"no pitch to hear", wavfixtures::Wav({}, NoiseWav().substr(44), wavfixtures::SamplerChunk(60)), 69},
        {"a forward loop up to the last frame", ToneWavWithLoop({0, 1000, 22049}), 69},
    };
    for (const auto &[what, bytes, key] : cases) {
        Kit kit;
        wavfixtures::WriteFile(kit.folder.Path("HIGH.wav"), bytes);
        kit.record.Pitch[2].Key = static_cast<std::uint8_t>(key);
        std::string lines;
        for (const Finding &f : kit.Check()) lines += FindingLine(f) + "\n";
        // Comparing the joined text with an empty string makes a failure print the unwanted
        // findings.
        EXPECT_EQ(lines, "") << what;
    }
}

// KEY against the pitch heard: the sound lies FINE cents below KEY, as an
// import writes it; a smpl chunk warned about already is not said again when
// KEY came from it.
TEST(KitCheck, KeyFarFromTheSoundIsAWarning)
{
    // C3 is note 60, and half a second is long enough for the pitch to be heard, unlike the short
    // tones of the plain Kit.
    const std::string c3 = wavfixtures::Wav({}, wavfixtures::Tone(261.63, 0.5, 44100, 12000));
    struct Case {
        const char *what;
        // The note expected is KEY minus FINE / 100. 61 with FINE 99 gives 60.01 and matches C3;
        // 62 with FINE 50 gives 61.5, still 1.5 semitones off, and is reported.
        int key, fine;
        std::string bytes;
        // The complete output in order. KEY 48 also leaves HIGH's range of 55 to 127, so that case
        // expects a second line, after the one about the pitch.
        std::vector<std::string> lines;
    };
    const std::string high = "slot 2: warning: KEY ";
    const Case cases[] = {
        {"on its note", 60, 0, c3, {}},
        {"FINE raises it back to KEY", 61, 99, c3, {}},
        {"an octave up", 72, 0, c3, {high + "C4 is not the note \"HIGH.wav\" sounds: it sounds near C3 (261.6 Hz), an octave below"}},
        {"an octave down", 48, 0, c3, {high + "C2 is not the note \"HIGH.wav\" sounds: it sounds near C3 (261.6 Hz), an octave above",
                                   high + "C2 is outside its range G2 to G8"}},
        {"a tone off", 62, 0, c3, {high + "D3 is not the note \"HIGH.wav\" sounds: it sounds near C3 (261.6 Hz)"}},
        {"FINE named", 62, 50, c3, {high + "D3 with FINE 50 is not the note \"HIGH.wav\" sounds: it sounds near C3 (261.6 Hz)"}},
        {"smpl chunk and KEY both off", 72, 0, ToneWavWithSamplerChunk(261.63, 72),
         {"slot 2: warning: the smpl chunk of \"HIGH.wav\" gives the root key C4, but it sounds near C3 (261.6 Hz)"}},
        {"smpl chunk off, KEY elsewhere", 62, 0, ToneWavWithSamplerChunk(261.63, 72),
         {"slot 2: warning: the smpl chunk of \"HIGH.wav\" gives the root key C4, but it sounds near C3 (261.6 Hz)",
          high + "D3 is not the note \"HIGH.wav\" sounds: it sounds near C3 (261.6 Hz)"}},
    };
    for (const Case &c : cases) {
        Kit kit;
        wavfixtures::WriteFile(kit.folder.Path("HIGH.wav"), c.bytes);
        kit.record.Pitch[2].Key = static_cast<std::uint8_t>(c.key);
        // The record holds FINE in an encoded form, so the cents pass through the codec. Its
        // result is used directly, which means a case may only name cents the codec can store.
        kit.record.Pitch[2].Fine = *msp::FineCodec.store(0, c.fine);
        std::vector<std::string> lines;
        for (const Finding &f : kit.Check()) lines.push_back(FindingLine(f));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

// A sample whose keys earlier samples all take is never heard: one finding
// for all such samples, and overlap findings only for those partly heard.
TEST(KitCheck, SamplesNeverHeardReadInOneLine)
{
    struct Case {
        const char *what;
        // Position decides who is heard: the first range becomes slot 1 and wins its keys over all
        // later ones. In the case covered by two, slot 3's keys 50 to 60 go to slot 1 and 61 to 70
        // to slot 2, so nothing of it is left.
        std::vector<Range> ranges;
        std::vector<std::string> lines;
    };
    const std::string hint = "; Kit > Map Keys splits the keyboard";
    const Case cases[] = {
        {"25 fresh samples", std::vector<Range>(25, Range{1, 127, 60}),
         {"kit: warning: slots 2 to 25 are never heard: slot 1, listed first, plays all their keys" + hint}},
        {"two inside the first", {{1, 127, 60}, {1, 127, 60}, {50, 60, 55}},
         {"kit: warning: slots 2 and 3 are never heard: slot 1, listed first, plays all their keys" + hint}},
        {"covered by two earlier", {{1, 60, 30}, {61, 127, 90}, {50, 70, 60}},
         {"kit: warning: slot 3 is never heard: slots 1 and 2, listed earlier, play all its keys" + hint}},
        {"runs and singles",
         {{1, 60, 30}, {1, 30, 20}, {61, 127, 90}, {70, 80, 75}, {1, 127, 60}, {1, 127, 60}, {1, 127, 60}},
         {"kit: warning: slots 2 and 4 to 7 are never heard: slots 1 and 3, listed earlier, play all their keys" + hint}},
        {"partly heard", {{1, 60, 30}, {50, 127, 90}},
         {"slot 1: warning: its range C#-2 to C3 overlaps slot 2 on D2 to C3"}},
        {"partly heard and never heard", {{1, 60, 30}, {50, 127, 90}, {1, 127, 60}},
         {"kit: warning: slot 3 is never heard: slots 1 and 2, listed earlier, play all its keys" + hint,
          "slot 1: warning: its range C#-2 to C3 overlaps slot 2 on D2 to C3"}},
    };
    for (const Case &c : cases) {
        TempFolder folder;
        msp::MspRecord record = msp::NewRecord();
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            // Distinct names keep the check for the same file used twice quiet, though the files
            // have equal contents.
            const std::string name = "S" + std::to_string(i + 1);
            wavfixtures::WriteFile(folder.Path(name + ".wav"), ToneWav(440, 0.01));
            AddSlot(record, name, c.ranges[i]);
        }
        std::vector<std::string> lines;
        for (const Finding &f : CheckKit(record, folder.Path())) lines.push_back(FindingLine(f));
        // Order counts here: the line for the kit comes before the overlap lines of the slots.
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST(KitCheck, CountAboveSlotsIsAnErrorOfTheKit)
{
    Kit kit;
    kit.record.SampleCount = 70;
    const std::vector<Finding> findings = kit.Check();
    // Other findings may follow, since slots beyond the two filled ones are now counted. Only the
    // first is compared, so the count has to be reported ahead of them.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(FindingLine(findings[0]), "kit: error: the sample count is 70, above the 64 slots a kit has");
    EXPECT_TRUE(HasError(findings));
}

TEST(KitCheck, FindingLines)
{
    // Slot 0 is printed as "kit", any other slot shown here by its number.
    EXPECT_EQ(FindingLine({3, Severity::Error, "text"}), "slot 3: error: text");
    EXPECT_EQ(FindingLine({0, Severity::Warning, "text"}), "kit: warning: text");
}
