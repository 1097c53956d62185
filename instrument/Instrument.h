#pragma once

// A sampler instrument as read from any of the formats: presets made of
// zones, each zone a part of a sample played over a key and velocity range.
// What it says to a person is a kit::Message in context "Import": the window
// shows it in the user's language, the command line in English.

#include "audio/WavWriter.h"
#include "kit/Message.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace instrument {

// Sample rates outside 1 Hz to this are no recording to play, but a damaged header.
constexpr std::uint64_t HighestRate = 384000;

// Why a sample at `rate` Hz cannot be imported, or an empty text.
inline kit::Message RateProblem(std::uint64_t rate)
{
    if (rate >= 1 && rate <= HighestRate) return {};
    return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample rate of %1 Hz lies outside 1 Hz to 384 kHz"),
                     {std::to_string(rate)});
}

// Samples of more values than this are refused rather than read into memory
// (about 12 minutes of 44.1 kHz stereo).
constexpr std::uint64_t MostValues = std::uint64_t{1} << 26;

// A sample's sound, decoded when needed; its loop, when the file names one,
// in frames from its first frame.
struct SampleAudio {
    audio::PcmBuffer pcm;
    std::optional<audio::LoopFrames> loop;
    kit::Message error;  // what kept it from being read; the rest is empty then
};

// Where a zone's sound comes from: a file beside an SFZ, or a sample stored
// in a SoundFont, DLS or GigaStudio file.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual SampleAudio Read() const = 0;
    // Sources of one identity read the same sound: a source made of others
    // for one kit (a sound's two halves) gives theirs, which last as long as
    // the instrument, any other itself.
    using Identity = std::pair<const SampleSource *, const SampleSource *>;
    virtual Identity IdentityOf() const { return {this, nullptr}; }
};

enum class Trigger { Attack, Release, First, Legato };

struct Zone {
    std::shared_ptr<const SampleSource> sample;  // null: the zone names no sample
    std::string sampleName;                       // for the report
    kit::Message where;                           // "region at line 12", "zone 3", ...
    kit::Message problem;                         // why the zone cannot be imported; empty when it can
    int loKey = 0, hiKey = 127;
    int loVel = 1, hiVel = 127;
    int rootKey = 60;
    int tuneCents = 0;           // pitch added on playback
    double attenuationDb = 0.0;  // level taken off on playback
    bool fixedPitch = false;     // plays at its own pitch on every key
    int pan = 0;                 // -100 hard left to 100 hard right
    // The sample's length in frames, where the file's header gives it
    // without decoding the sample.
    std::optional<std::uint64_t> frames;
    // In frames from the sample's first frame; the end one past the last.
    std::uint64_t offset = 0;
    std::optional<std::uint64_t> end;
    std::optional<audio::LoopFrames> loop;
    bool loopFromFile = false;  // loop over the sample file's own loop, if it has one
    Trigger trigger = Trigger::Attack;
    int seqLength = 1, seqPosition = 1;
    // Zones sounding with this one on its keys, mixed into its slot: each
    // plays its own part at its own pitch, level and pan.
    std::vector<Zone> layers;
};

// The zone where the file has it, with its sample's name when it names one:
// "zone 3 (instrument "Piano") (PIANO C4)".
inline kit::Message NamedZone(const Zone &zone)
{
    if (zone.sampleName.empty()) return zone.where;
    return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 (%2)"), {zone.where, zone.sampleName});
}

struct Preset {
    std::string name;
    int bank = 0;
    int program = 0;
    std::vector<Zone> zones;
};

struct Instrument {
    std::string name;
    std::vector<Preset> presets;
    std::vector<kit::Message> notes;  // what the reading left out, once each
};

// An instrument, or why none could be read.
struct ReadResult {
    std::optional<Instrument> instrument;
    kit::Message error;
};

}  // namespace instrument
