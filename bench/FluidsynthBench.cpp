// A preset's kit against FluidSynth playing the same SoundFont: for a few
// notes of each of six presets, the pitch, steady level and onset of the
// note as `fluidsynth` renders it and as the kit would sound it (the slot's
// WAV file played at the speed and gain kit::SoundForNote gives), a table row
// each. Run from anywhere: `build/bench/bench_fluidsynth`.
#include "audio/SoundReader.h"
#include "instrument/KitImport.h"
#include "instrument/ReadInstrument.h"
#include "kit/NoteSound.h"
#include "kit/PitchDetection.h"
#include "kit/SampleFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Rate = 44100;
constexpr int Velocity = 100;
constexpr double NoteSeconds = 1.5;   // held
constexpr double SpacingSeconds = 2.5;  // from one note's start to the next
const std::vector<int> Notes{48, 60, 72};

// A SoundFont file and the presets to compare from it, named exactly as the font names them.
struct Font {
    std::string path;
    std::vector<std::string> presets;
};

// A type-0 MIDI file: the preset's bank and program, then each note held
// NoteSeconds, one every SpacingSeconds (480 ticks a quarter at 120 bpm: a
// tick is 1/960 s).
void WriteMidi(const fs::path &path, int bank, int program)
{
    std::string track;
    // Appends a MIDI variable-length number: seven bits a byte, highest first, with the top bit
    // set on all but the last. A held note's 1440 ticks become 0x8B 0x20 (11 * 128 + 32).
    const auto delta = [&](std::uint32_t ticks) {
        std::string bytes(1, static_cast<char>(ticks & 0x7F));
        for (ticks >>= 7; ticks > 0; ticks >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
        track += bytes;
    };
    const auto event = [&](std::uint32_t ticks, std::initializer_list<int> bytes) {
        delta(ticks);
        for (int b : bytes) track += static_cast<char>(b);
    };
    // The bank select has to precede the program change, which is what makes the synthesizer pick
    // a preset from that bank.
    event(0, {0xB0, 0, bank & 0x7F});
    event(0, {0xC0, program & 0x7F});
    // Track times count from the event before, so the end of the last note is kept: the first note
    // ends at tick 1440 and the second starts at 2400, a delta of 960.
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        const auto on = static_cast<std::uint32_t>(i * SpacingSeconds * 960), off = on + static_cast<std::uint32_t>(NoteSeconds * 960);
        event(on - last, {0x90, Notes[i], Velocity});
        event(off - on, {0x80, Notes[i], 0});
        last = off;
    }
    // The end-of-track event comes a second after the last note's release.
    event(960, {0xFF, 0x2F, 0});
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    std::ofstream out(path, std::ios::binary);
    // The length 6 is given because the literal starts with a zero byte, where a C string would
    // end. It holds format 0, one track and 0x01E0 = 480 ticks a quarter. With no tempo event in
    // the track, MIDI's default of 120 bpm applies.
    out << "MThd" << be32(6) << std::string("\0\0\0\1\1\xE0", 6) << "MTrk" << be32(static_cast<std::uint32_t>(track.size())) << track;
}

// The whole file, mixed to mono.
std::vector<float> Mono(const fs::path &path, int &rate)
{
    audio::SoundReader reader(path.string());
    rate = reader.Rate();
    std::vector<float> frames(reader.Frames() * static_cast<std::size_t>(std::max(reader.Channels(), 1)));
    // Cut to the frames really read, so that a short read leaves no false silence at the end.
    frames.resize(reader.Read(frames.data(), reader.Frames()) * static_cast<std::size_t>(std::max(reader.Channels(), 1)));
    if (reader.Channels() != 2) return frames;
    std::vector<float> mono(frames.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (frames[2 * i] + frames[2 * i + 1]) / 2;
    return mono;
}

// The stretch between two times in seconds, clipped to the sound: one that starts past the end
// comes back empty.
std::vector<float> Part(const std::vector<float> &sound, double from, double to, int rate)
{
    const auto first = std::min(sound.size(), static_cast<std::size_t>(from * rate));
    const auto end = std::min(sound.size(), static_cast<std::size_t>(to * rate));
    return {sound.begin() + static_cast<long>(first), sound.begin() + static_cast<long>(std::max(first, end))};
}

// The RMS level after `gain`, relative to full scale: a steady 0.5 at gain 1 is about -6 dB.
// Silent and empty parts give -120, which avoids the logarithm of zero.
double Decibels(const std::vector<float> &part, double gain)
{
    double sum = 0;
    for (float v : part) sum += static_cast<double>(v) * v;
    return part.empty() || sum == 0 ? -120.0 : 20 * std::log10(std::sqrt(sum / part.size()) * gain);
}

// Milliseconds to the first value within 20 dB of the part's peak.
double OnsetMs(const std::vector<float> &part, int rate)
{
    float peak = 0;
    for (float v : part) peak = std::max(peak, std::abs(v));
    for (std::size_t i = 0; i < part.size(); ++i)
        if (std::abs(part[i]) >= peak / 10) return 1000.0 * i / rate;
    // Reached for an empty part; otherwise the peak itself meets the test above.
    return NAN;
}

std::string Hz(const std::optional<double> &hz)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", hz.value_or(0.0));
    return hz ? text : "-";
}

// Prints one row per note, or nothing if the font can't be read or lacks the preset. FluidSynth's
// side is cut from a single render of all the notes, the kit's from each slot's own WAV file.
void Compare(const std::string &font, const std::string &presetName, const fs::path &work)
{
    const instrument::ReadResult read = instrument::ReadInstrument(font);
    if (!read.instrument) return;
    const auto &presets = read.instrument->presets;
    const auto found = std::find_if(presets.begin(), presets.end(), [&](const auto &p) { return p.name == presetName; });
    if (found == presets.end()) return;
    const fs::path kitFolder = work / "kit";
    // Emptied for each preset, so that no sample of the one before remains among this kit's files.
    fs::remove_all(kitFolder);
    fs::create_directories(kitFolder);
    const instrument::KitImport kit = instrument::ImportKit(*read.instrument, static_cast<std::size_t>(found - presets.begin()), kitFolder.string());
    WriteMidi(work / "notes.mid", found->bank, found->program);
    // Reverb and chorus are turned off (-R 0 -C 0), so that neither colours the level or pitch
    // measured; -F renders to a file instead of a sound device.
    const std::string command = "fluidsynth -ni -q -R 0 -C 0 -g 1 -r 44100 -F '" + (work / "fluid.wav").string() + "' '" + font +
                                "' '" + (work / "notes.mid").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::printf("| %s | fluidsynth failed | | | | | | | |\n", presetName.c_str());
        return;
    }
    int fluidRate = Rate;
    const std::vector<float> fluid = Mono(work / "fluid.wav", fluidRate);
    for (std::size_t i = 0; i < Notes.size(); ++i) {
        const double start = i * SpacingSeconds;
        const std::vector<float> played = Part(fluid, start, start + NoteSeconds, fluidRate);
        const std::optional<kit::NoteSound> sound = kit::SoundForNote(kit.record, Notes[i], Velocity);
        // A note for which the kit has no sound gets no row.
        if (!sound) continue;
        int wavRate = Rate;
        msp::WavLookup lookup;
        const std::vector<float> wav = Mono(kit::SampleWavFile(kit.record, sound->slot, kit.mspPath, lookup), wavRate);
        // Played at `ratio`, the kit's second t is the WAV's t * ratio.
        const double r = sound->ratio;
        const std::optional<double> fluidHz = kit::DetectPitch(Part(played, 0.1, 1.0, fluidRate), fluidRate);
        // At ratio 2 the kit's 0.1 to 1.0 s is the WAV's 0.2 to 2.0 s, and a pitch of 220 Hz found
        // there sounds at 440, hence the multiplication below.
        std::optional<double> kitHz = kit::DetectPitch(Part(wav, 0.1 * r, 1.0 * r, wavRate), wavRate);
        if (kitHz) *kitHz *= r;
        // Positive where the kit is sharp: 445 Hz against 440 is about +20 cents. If either pitch
        // is missing, the result is NAN.
        const double cents = fluidHz && kitHz ? 1200 * std::log2(*kitHz / *fluidHz) : NAN;
        // Measured from 0.3 to 0.8 s, well before the release at 1.5 s. The render already carries
        // FluidSynth's own gain, so only the kit's side is scaled.
        const double fluidDb = Decibels(Part(played, 0.3, 0.8, fluidRate), 1.0);
        const double kitDb = Decibels(Part(wav, 0.3 * r, 0.8 * r, wavRate), sound->gain);
        // The kit's onset is found in WAV time and divided by the ratio to give the time heard.
        std::printf("| %s | %d | %s | %s | %+.0f | %.1f | %.1f | %+.1f | %.1f | %.1f |\n", presetName.c_str(), Notes[i],
                    Hz(fluidHz).c_str(), Hz(kitHz).c_str(), cents, fluidDb, kitDb, kitDb - fluidDb, OnsetMs(played, fluidRate),
                    OnsetMs(Part(wav, 0, 1.0 * r, wavRate), wavRate) / r);
    }
}

}  // namespace

int main()
{
    const std::vector<Font> fonts{{"/usr/share/sounds/sf2/FluidR3_GM.sf2", {"Yamaha Grand Piano", "Strings", "Flute"}},
                                  {"/usr/share/sounds/sf2/TimGM6mb.sf2", {"Piano 1", "Strings CLP", "Flute TB"}}};
    const fs::path work = fs::temp_directory_path() / "quorvel-fluidsynth-bench";
    // The folder's name is fixed, so whatever an interrupted run left there is cleared first.
    fs::remove_all(work);
    fs::create_directories(work);
    std::printf("| Preset | Note | FluidSynth Hz | Kit Hz | Cents | FluidSynth dB | Kit dB | Difference dB | FluidSynth onset ms | Kit onset ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Font &font : fonts)
        for (const std::string &preset : font.presets)
            if (fs::exists(font.path)) Compare(font.path, preset, work);
    fs::remove_all(work);
}
