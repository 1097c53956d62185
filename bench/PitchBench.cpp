// Octave errors of the pitch detector over the melodic samples of SoundFonts:
// the first second of each sample (its first channel, from the zone's start)
// against the root key its zone gives, beside aubio's detectors on the same
// input. Drum kits (bank 128) are left out; a sample played by several zones
// with one root key counts once.
//
//   bench_pitch [-v] [FONT.sf2 ...]   (Debian's FluidR3_GM and TimGM6mb by default)
#include "instrument/ReadInstrument.h"
#include "kit/PitchDetection.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int DrumBank = 128;

using Detector = std::function<std::optional<double>(const std::vector<float> &, int)>;

struct Tally {
    int samples = 0, unclear = 0, octaveOff = 0, semitoneOff = 0;
    int plausible = 0, plausibleOctaveOff = 0;
    double seconds = 0;
};

// A root is taken as plausible when every zone playing the sample gives it
// that root and the sample lasts a quarter of a second: a sample given
// several roots (a synth wave reused a fifth or an octave apart) or a short
// click tells nothing about the detector.
constexpr double PlausibleSeconds = 0.25;

// aubio's `method` over frames of 4096 samples (enough for A-1's period at
// 48 kHz) every 1024: the median of the frames whose confidence reaches
// `confident`, nothing when fewer than half of them do.
std::optional<double> Aubio(const char *method, double confident, const std::vector<float> &x, int rate)
{
    constexpr uint_t Size = 4096, Hop = 1024;
    // mcomb's C-weighting filter knows only the common rates.
    const std::set<int> weighted{8000, 11025, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000, 192000};
    if (std::strcmp(method, "mcomb") == 0 && !weighted.count(rate)) return std::nullopt;
    aubio_pitch_t *pitch = new_aubio_pitch(method, Size, Hop, static_cast<uint_t>(rate));
    if (!pitch) return std::nullopt;
    aubio_pitch_set_unit(pitch, "Hz");
    fvec_t *in = new_fvec(Hop), *out = new_fvec(1);
    std::vector<double> found;
    int frames = 0;
    for (std::size_t at = 0; at + Hop <= x.size(); at += Hop) {
        std::copy_n(x.begin() + static_cast<long>(at), Hop, in->data);
        aubio_pitch_do(pitch, in, out);
        if (at + Hop < Size) continue;  // the buffer is not yet full
        ++frames;
        if (aubio_pitch_get_confidence(pitch) >= confident && out->data[0] > 0) found.push_back(out->data[0]);
    }
    del_fvec(in);
    del_fvec(out);
    del_aubio_pitch(pitch);
    if (found.empty() || found.size() * 2 <= static_cast<std::size_t>(frames)) return std::nullopt;
    std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
    return found[found.size() / 2];
}

struct Contender {
    const char *name;
    Detector detect;
    Tally tally;
};

std::vector<Contender> Contenders()
{
    using namespace std::placeholders;
    return {{"quorvel", kit::DetectPitch, {}},
            {"aubio yinfft", std::bind(Aubio, "yinfft", 0.8, _1, _2), {}},
            {"aubio yinfft .5", std::bind(Aubio, "yinfft", 0.5, _1, _2), {}},
            {"aubio yinfft 0", std::bind(Aubio, "yinfft", 0.0, _1, _2), {}},
            {"aubio yin", std::bind(Aubio, "yin", 0.8, _1, _2), {}},
            {"aubio mcomb", std::bind(Aubio, "mcomb", 0.0, _1, _2), {}}};
}

std::vector<float> FirstSecond(const instrument::SampleAudio &audio, std::uint64_t offset)
{
    const auto channels = static_cast<std::size_t>(audio.pcm.channels);
    const std::size_t frames = audio.pcm.Frames();
    std::vector<float> first;
    for (std::size_t f = offset; f < frames && first.size() < static_cast<std::size_t>(audio.pcm.rate); ++f)
        first.push_back(audio.pcm.samples[f * channels]);
    return first;
}

void Measure(const instrument::Zone &zone, const std::string &preset, bool oneRoot, bool verbose,
             std::vector<Contender> &all)
{
    const instrument::SampleAudio audio = zone.sample->Read();
    if (!audio.error.Empty()) return;
    const std::vector<float> first = FirstSecond(audio, zone.offset);
    const double root = zone.rootKey - zone.tuneCents / 100.0;
    const bool plausible = oneRoot && double(first.size()) >= PlausibleSeconds * audio.pcm.rate;
    for (Contender &c : all) {
        Tally &tally = c.tally;
        ++tally.samples;
        tally.plausible += plausible;
        const auto start = std::chrono::steady_clock::now();
        const auto pitch = c.detect(first, audio.pcm.rate);
        tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!pitch) {
            ++tally.unclear;
            continue;
        }
        const double heard = 69 + 12 * std::log2(*pitch / 440.0);
        const double off = std::abs(heard - root);
        if (std::lround(off) >= 12) {
            ++tally.octaveOff;
            tally.plausibleOctaveOff += plausible;
        }
        else if (off > 1.0) ++tally.semitoneOff;
        if (verbose && off > 1.0)
            std::printf("  %-12s %-20s %-20s root %5.1f heard %5.1f (%.1f Hz, %.2f s)\n", c.name, preset.c_str(),
                        zone.sampleName.c_str(), root, heard, *pitch, double(first.size()) / audio.pcm.rate);
    }
}

bool MeasureFont(const std::string &path, bool verbose)
{
    const instrument::ReadResult read = instrument::ReadInstrument(path);
    if (!read.instrument) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), read.error.English().c_str());
        return false;
    }
    std::vector<Contender> all = Contenders();
    std::map<std::string, std::set<int>> roots;
    for (const instrument::Preset &preset : read.instrument->presets)
        for (const instrument::Zone &zone : preset.zones)
            if (preset.bank != DrumBank && zone.sample && zone.problem.Empty()) roots[zone.sampleName].insert(zone.rootKey);
    std::set<std::pair<std::string, int>> seen;
    for (const instrument::Preset &preset : read.instrument->presets) {
        if (preset.bank == DrumBank) continue;
        for (const instrument::Zone &zone : preset.zones) {
            if (!zone.sample || !zone.problem.Empty()) continue;
            if (!seen.insert({zone.sampleName, zone.rootKey}).second) continue;
            Measure(zone, preset.name, roots[zone.sampleName].size() == 1, verbose, all);
        }
    }
    for (const Contender &c : all)
        std::printf("%s, %s: %d melodic samples, %d without a clear pitch, %d an octave or more from their root, "
                    "%d more than a semitone but less than an octave; %d an octave off of the %d with a plausible "
                    "root; %.2f ms a sample\n",
                    path.c_str(), c.name, c.tally.samples, c.tally.unclear, c.tally.octaveOff, c.tally.semitoneOff,
                    c.tally.plausibleOctaveOff, c.tally.plausible, 1000 * c.tally.seconds / std::max(1, c.tally.samples));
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
