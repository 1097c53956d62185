// Writes the seed corpora of the fuzz targets into the folder given:
// <folder>/msp_image/ and so on.
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
#include "support/EncodedWavs.h"
#include "support/WavFixtures.h"
#include "instrument/LibgigFiles.h"
#include "instrument/Sf2Writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Replaces any file already at the path, and an empty vector leaves an empty file. The stream
// creates no folders, so each seeding function has to create its folder first.
void Write(const fs::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the fixed-size image into a vector so that callers can cut or lengthen it.
std::vector<std::uint8_t> ImageOf(const msp::MspRecord &record)
{
    const msp::Image image = msp::ToImage(record);
    return {image.begin(), image.end()};
}

// Serves three targets that all start from an MSP image, so the seeds vary both the record's
// values and the file's length around the image size.
void MspSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    msp::MspRecord full = msp::NewRecord();
    full.SampleCount = 64;
    full.Effects = 0x88;
    full.Octave = 254;
    for (int slot = 1; slot <= msp::SlotCount; ++slot) {
        // The trailing spaces keep the text long enough for the copy below: slot 1 gives "SMP1"
        // and four spaces, 8 characters, and two-digit slots give 9.
        const std::string name = "SMP" + std::to_string(slot) + "    ";
        std::copy_n(name.begin(), msp::NameLength, full.SampleName[slot].begin());
        // Slot 1 gives 3, slot 32 gives 127, and the slots after it go past the MIDI keys; slot 64
        // would give 255, the most a byte holds.
        full.StartKey[slot] = static_cast<std::uint8_t>(slot * 4 - 1);
        // Wraps on purpose of the cast: slot 55 stores 255, slot 56 stores 0 and slot 64 would
        // store 8, so high and low bytes both occur.
        full.Attack[slot] = static_cast<std::uint8_t>(200 + slot);
    }
    Write(dir / "new.msp", ImageOf(msp::NewRecord()));
    Write(dir / "full.msp", ImageOf(full));
    auto shortFile = ImageOf(full);
    shortFile.resize(100);
    Write(dir / "short.msp", shortFile);
    auto longFile = ImageOf(full);
    // The 356 bytes past the 2644 of the image are what a save must keep in the msp_file target,
    // and the KEYs to map in the kit_record target, where 0xAA is 170, above the last key.
    longFile.resize(3000, 0xAA);
    Write(dir / "long.msp", longFile);
    Write(dir / "empty.msp", {});
}

void ShortNameSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    auto text = [](const std::string &s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // Two long names with the same start stand beside GRANDP~1.WAV, which already has the shape of
    // a made-up name, so a name made for them could collide with it.
    Write(dir / "piano.txt", text("Grand Piano 01.wav\nGrand Piano 02.wav\nGRANDP~1.WAV\nPIANO.WAV\n"));
    Write(dir / "odd.txt", text(".wav\nno extension\nsome.tar.gz\n\xc3\xa9t\xc3\xa9 chaud.wav\n a b .w a v\n"));
    std::string many;
    // These 120 names share their first 16 characters, so telling them apart by a number takes
    // more than two digits.
    for (int i = 0; i < 120; ++i) many += "Strings Section " + std::to_string(i) + ".wav\n";
    Write(dir / "many.txt", text(many));
}

void WavSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    const auto write = [&dir](const std::string &name, const std::string &bytes) {
        Write(dir / name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    };
    const std::string tone = wavfixtures::Tone(440, 0.01, 44100, 9000);
    write("44100-1-16.wav", wavfixtures::Wav({}, tone));
    // The chunk and the text after the samples give the preview a trailing part to show.
    write("44100-1-16-smpl.wav", wavfixtures::Wav({}, tone, wavfixtures::SamplerChunk() + "\r\nnotes\r\n"));
    // The sample bytes are those of the first seed; just the header differs, so the same data
    // divides into other frames.
    write("44100-2-16.wav", wavfixtures::Wav({44100, 2, 16, 1}, tone));
    write("header-only.wav", wavfixtures::Header({}, 0, 36));
    write("data-size-minus-45.wav", wavfixtures::Header({}, -45, 36) + "xyz");
    // Ends one byte before a plain 44-byte PCM header is complete.
    write("43-bytes.wav", wavfixtures::Wav({}, tone).substr(0, 43));
}

// Every kind of file playback decodes, and the damage streaming recorders leave.
void PlaybackSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    const auto write = [&dir](const std::string &name, const std::string &bytes) {
        Write(dir / name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    };
    // Encodes the sine with the same format that goes into the header, so the samples match what
    // the header says; `before` holds whole chunks to put ahead of the data chunk.
    const auto wav = [](const wavfixtures::Format &format, const std::string &before = {}) {
        const auto values = wavfixtures::Sine(440, 64, format.rate, format.channels);
        return wavfixtures::WavWithChunks(format, before, wavfixtures::Encode(format, values));
    };
    write("8-bit.wav", wav({22050, 1, 8, 1}));
    write("16-bit.wav", wav({}));
    write("24-bit-stereo.wav", wav({48000, 2, 24, 1}));
    write("32-bit.wav", wav({44100, 1, 32, 1}));
    write("float.wav", wav({96000, 1, 32, 3}));
    write("extensible.wav", wav({44100, 2, 16, 0xFFFE}));
    write("extensible-float.wav", wav({44100, 1, 32, 0xFFFE, true}));
    // RIFF pads a chunk of odd size, here 5 bytes, so a reader must round its step up to an even
    // number to find the chunk after it.
    write("chunks-before-data.wav",
          wav({}, wavfixtures::Chunk("LIST", "INFOISFT") + wavfixtures::Chunk("PAD ", std::string(5, '\0'))));
    // Both sizes have all bits set, far more than the short tone that follows, so the header
    // cannot tell where the sound ends.
    write("unsized.wav", wavfixtures::Header({}, 0xFFFFFFFF, 0xFFFFFFFF) + wavfixtures::Tone(440, 0.002, 44100, 9000));
}

}  // namespace

// The WAV seeds, and a file of each kind that is decoded for the waveform.
void WavFileSeeds(const fs::path &dir)
{
    // Must come first, since it also creates the folder that the loop below writes into.
    WavSeeds(dir);
    std::vector<std::int16_t> sound(300);
    // The ramp wraps into negative values: i = 155 gives 32705, i = 156 gives 32916, stored as
    // -32620.
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<std::int16_t>(i * 211);
    for (const encodedwavs::Kind &kind : encodedwavs::OtherKinds()) {
        const std::string bytes = encodedwavs::Wav(kind, sound);
        Write(dir / (std::string(kind.name) + ".wav"), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
}

void SfzSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    // The target splits its input at the first NUL and takes the rest as inc.sfz. The second text
    // has no NUL, so its include finds an empty file; the third adds the NUL as a char, because a
    // literal would end there when converted to a string.
    const std::vector<std::string> texts{
        "<control> default_path=Samples\\Grand Piano\\\n#define $ROOT 60\n<global> volume=-6\n<master> lokey=0\n"
        "<group> pitch_keycenter=$ROOT tune=-30 seq_length=2\n<region> sample=a b.wav hikey=c4 seq_position=1 // note\n"
        "<region> sample=b.wav lokey=c#4 hikey=127 lovel=1 hivel=90 trigger=release cutoff=300\n/* block */\n",
        "<region> sample=a.wav key=60 offset=100 end=599 loop_mode=loop_continuous loop_start=200 loop_end=399\n"
        "#include \"inc.sfz\"\n",
        std::string("<group> lokey=40 hikey=80\n#include \"inc.sfz\"\n") + '\0' + "<region> sample=x.wav pitch_keycenter=d4\n",
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        Write(dir / ("seed" + std::to_string(i) + ".sfz"), std::vector<std::uint8_t>(texts[i].begin(), texts[i].end()));
}

void Sf2Seeds(const fs::path &dir)
{
    using namespace sf2fixture;
    fs::create_directories(dir);
    Font font;
    std::vector<std::int16_t> points(200);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = static_cast<std::int16_t>(i * 150);
    font.samples = {Sample{"left", points, 44100, 60, 0, 10, 100, 4, 1}, Sample{"right", points, 44100, 60, 0, 10, 100, 2, 0},
                    Sample{"mono", points, 22050, 72, -5}};
    // Two zones cover the same keys 0 to 59 and velocities 0 to 90, and another takes keys 60 to
    // 127, so choosing zones meets both a full overlap and a plain split.
    font.zones = {Zone{{{Attenuation, 30}}, 0, true},
                  Zone{{{KeyRange, Range(0, 59)}, {VelRange, Range(0, 90)}, {SampleModes, 1}}, 0},
                  Zone{{{KeyRange, Range(0, 59)}, {VelRange, Range(0, 90)}}, 1},
                  Zone{{{KeyRange, Range(60, 127)}, {RootKey, 70}, {FineTune, 20}}, 2}};
    const std::string bytes = Bytes(font);
    Write(dir / "font.sf2", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The whole files, and each of them damaged as libgig once could not bear.
void DlsSeeds(const fs::path &dir)
{
    fs::create_directories(dir);
    const std::string dls = libgigfiles::Bytes(libgigfiles::WriteDls, (dir / "keys.dls").string());
    const std::string gig = libgigfiles::Bytes(libgigfiles::WriteGig, (dir / "keys.gig").string());
    for (const libgigfiles::Damage &damage : libgigfiles::Hostile()) {
        // Each damage works in place on a fresh copy, so the damages do not add up.
        std::string bytes = damage.extension == std::string(".gig") ? gig : dls;
        damage.apply(bytes);
        Write(dir / (std::string(damage.name) + damage.extension), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
}

// Without an argument the corpora go into "corpus" under the working directory. A target's folder
// bears its name without the prefix, such as msp_image for fuzz_msp_image.
int main(int argc, char *argv[])
{
    const fs::path root = argc > 1 ? argv[1] : "corpus";
    MspSeeds(root / "msp_image");
    MspSeeds(root / "kit_record");
    ShortNameSeeds(root / "short_names");
    WavSeeds(root / "wav_preview");
    PlaybackSeeds(root / "wav_playback");
    WavFileSeeds(root / "wav_file");
    MspSeeds(root / "msp_file");
    SfzSeeds(root / "sfz_import");
    Sf2Seeds(root / "sf2_import");
    DlsSeeds(root / "dls_import");
    return 0;
}
