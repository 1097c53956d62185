#include "instrument/Sf2Reader.h"

#include "instrument/PcmBytes.h"
#include "instrument/PinnedFile.h"
#include "instrument/RiffBytes.h"
#include "instrument/Sf2Layout.h"
#include "instrument/VorbisStream.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace instrument {

namespace {

constexpr int NoValue = 0x1ffffff;  // a key or velocity range the zone does not set
constexpr std::uint16_t StartOffsetGenerator = 0;
constexpr std::uint16_t EndOffsetGenerator = 1;
constexpr std::uint16_t StartLoopOffsetGenerator = 2;
constexpr std::uint16_t EndLoopOffsetGenerator = 3;
constexpr std::uint16_t StartCoarseOffsetGenerator = 4;
constexpr std::uint16_t EndCoarseOffsetGenerator = 12;
constexpr std::uint16_t PanGenerator = 17;
constexpr std::uint16_t InstrumentGenerator = 41;
constexpr std::uint16_t KeyRangeGenerator = 43;
constexpr std::uint16_t VelRangeGenerator = 44;
constexpr std::uint16_t StartLoopCoarseOffsetGenerator = 45;
constexpr std::uint16_t AttenuationGenerator = 48;
constexpr std::uint16_t EndLoopCoarseOffsetGenerator = 50;
constexpr std::uint16_t CoarseTuneGenerator = 51;
constexpr std::uint16_t FineTuneGenerator = 52;
constexpr std::uint16_t SampleGenerator = 53;
constexpr std::uint16_t SampleModesGenerator = 54;
constexpr std::uint16_t ScaleTuningGenerator = 56;
constexpr std::uint16_t RootKeyGenerator = 58;
// SoundFonts are voiced on players that take 0.4 of the stated attenuation,
// as the EMU chips they were made for did (FluidSynth does the same).
constexpr double AttenuationScale = 0.4;
// Pan is kept from -64 (left) to 63 (right), as libgig, which read these
// files before, gave it: the imports it made stay as they were.
constexpr int PanRange = 64;
// Longer decoded samples are refused (about 25 minutes at 44.1 kHz).
constexpr std::size_t MaxDecodedPoints = std::size_t{1} << 26;
constexpr std::uint16_t VorbisSample = 0x10;
constexpr std::uint16_t RightSample = 2, LeftSample = 4;
constexpr std::uint32_t CoarseStep = 32768;

// A generator's amount as the file stores it.
struct Amount {
    std::uint16_t word;
    std::int16_t Signed() const { return static_cast<std::int16_t>(word); }
    int Low() const { return word & 0xFF; }
    int High() const { return word >> 8; }
};

class BrokenFont : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a sample of the file cannot be read, thrown from deep in its decoding.
struct SampleFault {
    kit::Message why;
};

// A record's name: up to 20 bytes, to its first NUL.
std::string NameAt(const std::string &table, std::size_t at)
{
    const std::string name = table.substr(at, 20);
    return name.substr(0, name.find('\0'));
}

struct SampleRecord {
    std::string name;
    std::uint32_t start = 0, end = 0, loopStart = 0, loopEnd = 0, rate = 0;
    std::uint8_t pitch = 60;
    std::int8_t correction = 0;
    std::uint16_t link = 0, type = 0;
    bool vorbis = false;  // its bytes an Ogg Vorbis stream, start and end in bytes, its loop from its first decoded point
};

// A zone with its generators applied in order. Values stay as libgig, which
// read these files before, made them, so that imports come out as they did:
// ranges and tunings clamped, a loop's offsets summed until the sample is
// named, then measured from its first point.
struct Region {
    int loKey = NoValue, hiKey = NoValue, minVel = NoValue, maxVel = NoValue;
    int pan = 0, fineTune = 0, coarseTune = 0, rootKey = -1;
    std::uint16_t startOffset = 0, startCoarseOffset = 0, endCoarseOffset = 0;
    int endOffset = 0;
    bool hasLoop = false;
    std::uint32_t loopStart = 0, loopEnd = 0;
    std::optional<int> attenuation, scaleTuning;
    int sample = -1, instrument = -1;  // the terminal generator's target

    // What a preset zone adds to the zones of its instrument.
    int PanWith(const Region &preset) const { return std::clamp(preset.pan + pan, -PanRange, PanRange - 1); }
    int FineWith(const Region &preset) const { return std::clamp(preset.fineTune + fineTune, -99, 99); }
    int CoarseWith(const Region &preset) const { return std::clamp(preset.coarseTune + coarseTune, -120, 120); }
};

// The zones of one preset or instrument: the first zone without the
// terminal generator is the global one, whose values the others start
// from (a preset's keys and velocities excepted); other zones without it
// are passed over.
class Zones {
public:
    Zones(const std::map<std::string, std::string> &tables, const std::vector<SampleRecord> &samples)
        : tables_(tables), samples_(samples)
    {
    }

    std::vector<Region> Of(std::size_t index, bool preset) const
    {
        const std::string &headers = tables_.at(preset ? "phdr" : "inst"), &bags = tables_.at(preset ? "pbag" : "ibag");
        const std::string &gens = tables_.at(preset ? "pgen" : "igen");
        const std::size_t record = preset ? 38 : 22, bagAt = preset ? 24 : 20;
        const std::size_t first = Le(headers, index * record + bagAt, 2), end = Le(headers, (index + 1) * record + bagAt, 2);
        const std::uint16_t terminal = preset ? InstrumentGenerator : SampleGenerator;
        std::vector<Region> regions;
        Region global;
        for (std::size_t bag = first; bag < end; ++bag) {
            Region region = global;
            if (preset) region.loKey = region.hiKey = region.minVel = region.maxVel = NoValue;
            bool terminated = false;
            for (std::size_t g = Le(bags, bag * 4, 2); g < Le(bags, bag * 4 + 4, 2); ++g) {
                const std::uint16_t oper = static_cast<std::uint16_t>(Le(gens, g * 4, 2));
                Apply(region, oper, Amount{static_cast<std::uint16_t>(Le(gens, g * 4 + 2, 2))});
                terminated |= oper == terminal;
            }
            if (terminated) regions.push_back(region);
            else if (bag == first) global = region;
        }
        return regions;
    }

private:
    void Apply(Region &region, std::uint16_t oper, Amount amount) const
    {
        switch (oper) {
        case StartOffsetGenerator: region.startOffset = amount.word; break;
        case EndOffsetGenerator:
            if (amount.Signed() <= 0) region.endOffset = amount.Signed();
            break;
        case StartLoopOffsetGenerator: region.loopStart += static_cast<std::uint32_t>(amount.Signed()); break;
        case EndLoopOffsetGenerator: region.loopEnd += static_cast<std::uint32_t>(amount.Signed()); break;
        case StartCoarseOffsetGenerator: region.startCoarseOffset = amount.word; break;
        case EndCoarseOffsetGenerator: region.endCoarseOffset = amount.word; break;
        case PanGenerator:
            region.pan = std::clamp(std::clamp<int>(amount.Signed(), -500, 500) * PanRange / 500, -PanRange, PanRange - 1);
            break;
        case InstrumentGenerator: region.instrument = amount.word; break;
        case KeyRangeGenerator:
            region.loKey = std::min(amount.Low(), 127), region.hiKey = std::min(amount.High(), 127);
            break;
        case VelRangeGenerator:
            region.minVel = std::min(amount.Low(), 127), region.maxVel = std::min(amount.High(), 127);
            break;
        case StartLoopCoarseOffsetGenerator: region.loopStart += amount.word * CoarseStep; break;
        case AttenuationGenerator: region.attenuation = amount.Signed(); break;
        case EndLoopCoarseOffsetGenerator: region.loopEnd += amount.word * CoarseStep; break;
        case CoarseTuneGenerator: region.coarseTune = std::clamp<int>(amount.Signed(), -120, 120); break;
        case FineTuneGenerator: region.fineTune = std::clamp<int>(amount.Signed(), -99, 99); break;
        case SampleGenerator: Sample(region, amount.word); break;
        case SampleModesGenerator: region.hasLoop = (amount.word & 1) != 0; break;
        case ScaleTuningGenerator: region.scaleTuning = amount.Signed(); break;
        case RootKeyGenerator: region.rootKey = std::clamp<int>(amount.Signed(), -1, 127); break;
        default: break;
        }
    }

    // The loop's offsets now count from the sample's own loop, and the loop
    // from the sample's first point; a compressed sample's loop is so already.
    void Sample(Region &region, std::uint16_t index) const
    {
        // The layout check bounds instrument zones' samples; a preset zone may name any.
        if (index >= samples_.size()) throw BrokenFont("Broken SF2 file (missing samples)");
        region.sample = index;
        const SampleRecord &sample = samples_[index];
        if (!region.hasLoop || sample.vorbis) return;
        region.loopStart += sample.loopStart, region.loopEnd += sample.loopEnd;
        if (region.loopStart < sample.start || region.loopStart > sample.end || region.loopStart > region.loopEnd ||
            region.loopEnd > sample.end)
            throw BrokenFont("Broken SF2 file (invalid loops)");
        region.loopStart -= sample.start, region.loopEnd -= sample.start;
    }

    const std::map<std::string, std::string> &tables_;
    const std::vector<SampleRecord> &samples_;
};

bool KnownType(std::uint16_t type)
{
    for (const std::uint16_t known : {0, 1, 2, 4, 8, 0x8001, 0x8002, 0x8004, 0x8008})
        if (type == known) return true;
    return false;
}

// Every sample header but the terminal one.
std::vector<SampleRecord> Samples(const Sf2Layout &layout)
{
    const std::string &shdr = layout.tables.at("shdr");
    std::vector<SampleRecord> samples;
    for (std::size_t at = 0; at + 2 * 46 <= shdr.size(); at += 46) {
        SampleRecord sample{NameAt(shdr, at), Le(shdr, at + 20, 4), Le(shdr, at + 24, 4), Le(shdr, at + 28, 4), Le(shdr, at + 32, 4),
                            Le(shdr, at + 36, 4), static_cast<std::uint8_t>(Le(shdr, at + 40, 1)),
                            static_cast<std::int8_t>(Le(shdr, at + 41, 1)), static_cast<std::uint16_t>(Le(shdr, at + 42, 2)),
                            static_cast<std::uint16_t>(Le(shdr, at + 44, 2)), false};
        sample.vorbis = layout.major >= 3 && (sample.type & VorbisSample) != 0;
        if (sample.vorbis) sample.type &= static_cast<std::uint16_t>(~VorbisSample);
        if (!KnownType(sample.type) || (!sample.vorbis && sample.start > sample.end))
            throw BrokenFont("Broken SF2 file (invalid sample info)");
        samples.push_back(std::move(sample));
    }
    return samples;
}

// The file, held open from its layout check for the samples to be read from.
struct OpenSf2 {
    explicit OpenSf2(const std::string &path) : file(path) {}
    PinnedFile file;
    Sf2Layout layout;
    std::vector<SampleRecord> samples;
    std::map<std::size_t, std::optional<std::uint64_t>> streamPoints;  // compressed samples' lengths, once read

    // `size` bytes from `at` of the chunk `place`, read with one call; false
    // when the file holds fewer.
    bool Read(const std::optional<ChunkPlace> &place, std::uint64_t at, std::size_t size, std::string &out) const
    {
        return place && at + size <= place->size &&
               file.File().ReadAt(static_cast<std::int64_t>(place->at + at), size, out) && out.size() == size;
    }
};

bool IsStereoHalf(const SampleRecord &sample, int link) { return (sample.type & link) != 0; }

class Sf2Source : public SampleSource {
public:
    Sf2Source(std::shared_ptr<const OpenSf2> open, std::size_t left, std::optional<std::size_t> right)
        : open_(std::move(open)), left_(left), right_(right)
    {
    }

    SampleAudio Read() const override
    {
        const SampleRecord &left = open_->samples[left_];
        SampleAudio result;
        result.error = RateProblem(left.rate);
        if (!result.error.Empty()) return result;
        try {
            std::vector<float> leftPoints = Points(left, result.pcm.bits);
            if (right_) {
                std::vector<float> right = Points(open_->samples[*right_], result.pcm.bits);
                const std::size_t frames = std::min(leftPoints.size(), right.size());
                result.pcm.samples.resize(2 * frames);
                for (std::size_t i = 0; i < frames; ++i) {
                    result.pcm.samples[2 * i] = leftPoints[i];
                    result.pcm.samples[2 * i + 1] = right[i];
                }
                result.pcm.channels = 2;
            } else {
                result.pcm.samples = std::move(leftPoints);
                result.pcm.channels = 1;
            }
            result.pcm.rate = static_cast<int>(left.rate);
        } catch (const SampleFault &e) {
            result = SampleAudio{};
            result.error = e.why;
        } catch (const std::exception &e) {
            result = SampleAudio{};
            result.error = e.what();
        }
        return result;
    }

private:
    // The sample's points from the file's sample data, each range read with
    // one call: 16-bit, or 24-bit when the file has the extra byte of each point.
    std::vector<float> Points(const SampleRecord &sample, int &bits) const
    {
        if (sample.vorbis) {
            bits = 16;
            return Decoded(sample);
        }
        const std::uint64_t points = open_->layout.samples ? open_->layout.samples->size / 2 : 0;
        if (sample.end <= sample.start || sample.end > points)
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its points %1 to %2 lie outside the file's sample data"),
                                        {std::to_string(sample.start), std::to_string(sample.end)})};
        const std::size_t count = sample.end - sample.start;
        std::string high;
        if (!open_->Read(open_->layout.samples, std::uint64_t{sample.start} * 2, count * 2, high))
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample data is cut short"))};
        const auto *highBytes = reinterpret_cast<const std::uint8_t *>(high.data());
        std::string lows;
        if (!open_->Read(open_->layout.lowBytes, sample.start, count, lows)) {
            bits = 16;
            return FloatsOfPcm(highBytes, high.size(), 16);
        }
        std::vector<std::uint8_t> bytes(count * 3);
        for (std::size_t i = 0; i < count; ++i) {
            bytes[3 * i] = static_cast<std::uint8_t>(lows[i]);
            bytes[3 * i + 1] = highBytes[2 * i];
            bytes[3 * i + 2] = highBytes[2 * i + 1];
        }
        bits = 24;
        return FloatsOfPcm(bytes.data(), bytes.size(), 24);
    }

    // A SoundFont 3 sample: its start and end count bytes of the sample data.
    std::vector<float> Decoded(const SampleRecord &sample) const
    {
        const std::uint64_t size = open_->layout.samples ? open_->layout.samples->size : 0;
        if (sample.end <= sample.start || sample.end > size)
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its bytes %1 to %2 lie outside the file's sample data"),
                                        {std::to_string(sample.start), std::to_string(sample.end)})};
        std::string bytes;
        if (!open_->Read(open_->layout.samples, sample.start, sample.end - sample.start, bytes))
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample data is cut short"))};
        DecodedStream decoded = DecodeVorbis(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size(), MaxDecodedPoints);
        if (!decoded.error.Empty()) throw SampleFault{decoded.error};
        return std::move(decoded.points);
    }

    std::shared_ptr<const OpenSf2> open_;
    std::size_t left_;
    std::optional<std::size_t> right_;
};

struct Range {
    int lo = 0, hi = 127;
};

Range RangeOf(int lo, int hi, Range defaults = {})
{
    if (lo == NoValue || hi == NoValue || lo < 0 || hi > 127) return defaults;
    return {lo, hi};
}

Range Intersection(Range a, Range b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// A zone and the sample it was made from, for pairing stereo halves.
struct RawZone {
    Zone zone;
    std::optional<std::size_t> sample;
};

// One source a sample (or stereo pair) of the file, so that zones sharing it,
// in any preset, share its file.
using Sf2Sources = std::map<std::pair<std::size_t, std::optional<std::size_t>>, std::shared_ptr<const SampleSource>>;

class PresetReader {
public:
    PresetReader(const std::shared_ptr<OpenSf2> &open, const Zones &zones, Sf2Sources &sources)
        : open_(open), zones_(zones), sources_(sources)
    {
    }

    Preset Read(std::size_t index)
    {
        const std::string &phdr = open_->layout.tables.at("phdr");
        Preset result{NameAt(phdr, index * 38), static_cast<int>(Le(phdr, index * 38 + 22, 2)),
                      static_cast<int>(Le(phdr, index * 38 + 20, 2)), {}};
        for (const Region &region : zones_.Of(index, true)) Instrument(region);
        result.zones = Paired();
        return result;
    }

private:
    void Instrument(const Region &preset)
    {
        const auto instrument = static_cast<std::size_t>(preset.instrument);
        const std::string name = NameAt(open_->layout.tables.at("inst"), instrument * 22);
        const Range presetKeys = RangeOf(preset.loKey, preset.hiKey);
        const Range presetVels = RangeOf(preset.minVel, preset.maxVel);
        for (const Region &region : zones_.Of(instrument, false)) {
            RawZone raw;
            Zone &zone = raw.zone;
            zone.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "zone %1 (instrument \"%2\")"),
                                   {std::to_string(raw_.size() + 1), name});
            const Range keys = Intersection(presetKeys, RangeOf(region.loKey, region.hiKey));
            const Range vels = Intersection(presetVels, RangeOf(region.minVel, region.maxVel));
            if (keys.lo > keys.hi || vels.lo > vels.hi) continue;
            zone.loKey = keys.lo, zone.hiKey = keys.hi, zone.loVel = vels.lo, zone.hiVel = vels.hi;
            zone.attenuationDb = (preset.attenuation.value_or(0) + region.attenuation.value_or(0)) * AttenuationScale / 10.0;
            // Scale tuning 0 (cents a key): the zone sounds the same on every key.
            zone.fixedPitch = preset.scaleTuning.value_or(0) + region.scaleTuning.value_or(100) == 0;
            zone.pan = region.PanWith(preset) * 100 / PanRange;
            const auto index = static_cast<std::size_t>(region.sample);
            const SampleRecord &sample = open_->samples.at(index);
            raw.sample = index;
            zone.sampleName = sample.name;
            const int root = region.rootKey != -1 ? region.rootKey : sample.pitch;
            zone.rootKey = root >= 0 && root <= 127 ? root : 60;
            zone.tuneCents = region.CoarseWith(preset) * 100 + region.FineWith(preset) + sample.correction;
            Loop(region, sample, zone);
            Offsets(region, index, zone);
            raw_.push_back(std::move(raw));
        }
    }

    // A compressed sample's loop counts from its first decoded point; the
    // zone's loop offsets are added to it.
    static void Loop(const Region &region, const SampleRecord &sample, Zone &zone)
    {
        std::int64_t loopStart = region.loopStart, loopEnd = region.loopEnd;
        if (sample.vorbis) {
            loopStart = std::int64_t{sample.loopStart} + static_cast<std::int32_t>(region.loopStart);
            loopEnd = std::int64_t{sample.loopEnd} + static_cast<std::int32_t>(region.loopEnd);
        }
        if (region.hasLoop && loopStart >= 0 && loopEnd > loopStart)
            zone.loop = audio::LoopFrames{static_cast<std::uint64_t>(loopStart), static_cast<std::uint64_t>(loopEnd)};
    }

    // A compressed sample's length, which its header (counting bytes) does
    // not give: from its stream's last page, read once for all its zones.
    std::optional<std::uint64_t> StreamPoints(std::size_t index) const
    {
        constexpr std::uint32_t TailBytes = 65536;  // more than an Ogg page holds
        const SampleRecord &sample = open_->samples[index];
        const auto [known, fresh] = open_->streamPoints.try_emplace(index);
        if (!fresh) return known->second;
        const std::uint64_t size = open_->layout.samples ? open_->layout.samples->size : 0;
        if (sample.end <= sample.start || sample.end > size) return std::nullopt;
        const std::uint32_t tailSize = std::min(TailBytes, sample.end - sample.start);
        std::string tail;
        if (open_->Read(open_->layout.samples, sample.end - tailSize, tailSize, tail))
            known->second = OggStreamPoints(reinterpret_cast<const std::uint8_t *>(tail.data()), tail.size());
        return known->second;
    }

    // Where the zone starts and ends in its sample, moved by the offset
    // generators (the loop's are in its loop already); the write keeps them
    // within the sample. A compressed sample's length is known only once
    // decoded, so its end stays there.
    void Offsets(const Region &region, std::size_t index, Zone &zone) const
    {
        const SampleRecord &sample = open_->samples[index];
        const auto shift = [](int fine, int coarse) {
            return static_cast<std::int64_t>(static_cast<std::int16_t>(fine)) + 32768 * static_cast<std::int16_t>(coarse);
        };
        zone.offset = static_cast<std::uint64_t>(std::max<std::int64_t>(0, shift(region.startOffset, region.startCoarseOffset)));
        const std::int64_t end = shift(region.endOffset, region.endCoarseOffset);
        const bool plain = !sample.vorbis && sample.end > sample.start;
        if (plain) zone.frames = sample.end - sample.start;
        else zone.frames = StreamPoints(index);
        if (end != 0 && plain)
            zone.end = static_cast<std::uint64_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(sample.end - sample.start) + end));
    }

    // A left half whose linked right half plays over the same keys and
    // velocities becomes one stereo zone, and the right half's zone goes.
    std::vector<Zone> Paired()
    {
        std::vector<Zone> zones;
        for (RawZone &raw : raw_) {
            const SampleRecord &sample = open_->samples[*raw.sample];
            if (IsStereoHalf(sample, RightSample) && Partner(raw, LeftSample)) continue;
            const RawZone *right = IsStereoHalf(sample, LeftSample) ? Partner(raw, RightSample) : nullptr;
            raw.zone.sample = Source(*raw.sample, right ? right->sample : std::nullopt);
            zones.push_back(std::move(raw.zone));
        }
        return zones;
    }

    // The zone of the other half of `raw`'s stereo sample, over the same ranges.
    const RawZone *Partner(const RawZone &raw, int half) const
    {
        const std::size_t linked = open_->samples[*raw.sample].link;
        if (linked >= open_->samples.size()) return nullptr;
        for (const RawZone &other : raw_)
            if (&other != &raw && other.sample == linked && IsStereoHalf(open_->samples[linked], half) &&
                SameRanges(raw.zone, other.zone))
                return &other;
        return nullptr;
    }

    std::shared_ptr<const SampleSource> Source(std::size_t left, std::optional<std::size_t> right)
    {
        auto &source = sources_[{left, right}];
        if (!source) source = std::make_shared<Sf2Source>(open_, left, right);
        return source;
    }

    static bool SameRanges(const Zone &a, const Zone &b)
    {
        return a.loKey == b.loKey && a.hiKey == b.hiKey && a.loVel == b.loVel && a.hiVel == b.hiVel;
    }

    std::shared_ptr<OpenSf2> open_;
    const Zones &zones_;
    std::vector<RawZone> raw_;
    Sf2Sources &sources_;
};

}  // namespace

ReadResult ReadSf2(const std::string &path)
{
    auto open = std::make_shared<OpenSf2>(path);
    if (!open->file.IsOpen()) return {std::nullopt, open->file.Error()};
    open->layout = ReadSf2Layout(open->file.Path());
    const auto unreadable = [](const kit::Message &why) {
        return ReadResult{std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no readable SoundFont: %1"), {why})};
    };
    if (!open->layout.problem.Empty()) return unreadable(open->layout.problem);
    Instrument instrument;
    try {
        open->samples = Samples(open->layout);
        instrument.name = !open->layout.bankName.empty() ? open->layout.bankName : std::filesystem::path(path).stem().string();
        const Zones zones(open->layout.tables, open->samples);
        Sf2Sources sources;
        const std::size_t presets = open->layout.tables.at("phdr").size() / 38 - 1;
        for (std::size_t i = 0; i < presets; ++i) instrument.presets.push_back(PresetReader(open, zones, sources).Read(i));
    } catch (const std::exception &e) {
        return unreadable(e.what());
    }
    if (instrument.presets.empty()) return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it holds no preset"))};
    // As players list them: by bank, then program.
    std::stable_sort(instrument.presets.begin(), instrument.presets.end(), [](const Preset &a, const Preset &b) {
        return std::pair(a.bank, a.program) < std::pair(b.bank, b.program);
    });
    return {std::move(instrument), {}};
}

}  // namespace instrument
