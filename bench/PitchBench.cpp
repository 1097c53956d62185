// Octave errors of the pitch detector over the melodic samples of SoundFonts:
// the first second of each sample (its first channel, from the zone's start)
// against the root key its zone gives. Drum kits (bank 128) are left out;
// a sample played by several zones with one root key counts once.
//
//   bench_pitch [-v] [FONT.sf2 ...]   (Debian's FluidR3_GM and TimGM6mb by default)
#include "instrument/ReadInstrument.h"
#include "kit/PitchDetection.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int DrumBank = 128;

struct Tally {
    int samples = 0, unclear = 0, octaveOff = 0, semitoneOff = 0;
};

std::vector<float> FirstSecond(const instrument::SampleAudio &audio, std::uint64_t offset)
{
    const auto channels = static_cast<std::size_t>(audio.pcm.channels);
    const std::size_t frames = audio.pcm.Frames();
    std::vector<float> first;
    for (std::size_t f = offset; f < frames && first.size() < static_cast<std::size_t>(audio.pcm.rate); ++f)
        first.push_back(audio.pcm.samples[f * channels]);
    return first;
}

void Measure(const instrument::Zone &zone, const std::string &preset, bool verbose, Tally &tally)
{
    const instrument::SampleAudio audio = zone.sample->Read();
    if (!audio.error.empty()) return;
    ++tally.samples;
    const auto pitch = kit::DetectPitch(FirstSecond(audio, zone.offset), audio.pcm.rate);
    if (!pitch) {
        ++tally.unclear;
        return;
    }
    const double root = zone.rootKey - zone.tuneCents / 100.0;
    const double heard = 69 + 12 * std::log2(*pitch / 440.0);
    const double off = std::abs(heard - root);
    if (std::lround(off) >= 12) ++tally.octaveOff;
    else if (off > 1.0) ++tally.semitoneOff;
    if (verbose && off > 1.0)
        std::printf("  %-20s %-20s root %5.1f heard %5.1f (%.1f Hz)\n", preset.c_str(), zone.sampleName.c_str(), root,
                    heard, *pitch);
}

bool MeasureFont(const std::string &path, bool verbose)
{
    const instrument::ReadResult read = instrument::ReadInstrument(path);
    if (!read.instrument) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), read.error.c_str());
        return false;
    }
    Tally tally;
    std::set<std::pair<std::string, int>> seen;
    for (const instrument::Preset &preset : read.instrument->presets) {
        if (preset.bank == DrumBank) continue;
        for (const instrument::Zone &zone : preset.zones) {
            if (!zone.sample || !zone.problem.empty()) continue;
            if (!seen.insert({zone.sampleName, zone.rootKey}).second) continue;
            Measure(zone, preset.name, verbose, tally);
        }
    }
    std::printf("%s: %d melodic samples, %d without a clear pitch, %d an octave or more from their root, "
                "%d more than a semitone but less than an octave\n",
                path.c_str(), tally.samples, tally.unclear, tally.octaveOff, tally.semitoneOff);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    bool verbose = false;
    std::vector<std::string> fonts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0) verbose = true;
        else fonts.emplace_back(argv[i]);
    }
    if (fonts.empty()) fonts = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    bool all = true;
    for (const std::string &font : fonts) all = MeasureFont(font, verbose) && all;
    return all ? 0 : 2;
}
