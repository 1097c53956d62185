#include "instrument/Sf2Reader.h"

#include "instrument/PcmBytes.h"
#include "instrument/QuietLibgig.h"
#include "instrument/PinnedFile.h"
#include "instrument/Sf2Layout.h"
#include "instrument/Sf3Copy.h"
#include "instrument/VorbisStream.h"

#include <SF.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace instrument {

namespace {

constexpr int NoValue = 0x1ffffff;  // libgig's mark of a generator the zone does not set
constexpr std::uint16_t InstrumentGenerator = 41;
constexpr std::uint16_t AttenuationGenerator = 48;
constexpr std::uint16_t SampleGenerator = 53;
constexpr std::uint16_t ScaleTuningGenerator = 56;
// SoundFonts are voiced on players that take 0.4 of the stated attenuation,
// as the EMU chips they were made for did (FluidSynth does the same).
constexpr double AttenuationScale = 0.4;
// libgig gives pan from -64 (left) to 63 (right).
constexpr int LibgigPanRange = 64;
// Longer decoded samples are refused (about 25 minutes at 44.1 kHz).
constexpr std::size_t MaxDecodedPoints = std::size_t{1} << 26;

// libgig reads the generator lists but keeps some values to itself (the
// attenuation, the scale tuning); this gives them out for each zone libgig
// turned into a region.
class Sf2File : public sf2::File {
public:
    using sf2::File::File;

    // One entry a region of `instrument`, in libgig's order: the zone's value
    // of `generator`, or `unset`; empty when the zones do not line up with its regions.
    std::vector<int> InstrumentValues(sf2::Instrument &instrument, std::size_t bagEnd, std::uint16_t generator, int unset) const
    {
        return Values(InstBags, InstGenLists, instrument.InstBagNdx, bagEnd, SampleGenerator,
                      static_cast<std::size_t>(instrument.GetRegionCount()), generator, unset);
    }
    std::vector<int> PresetValues(sf2::Preset &preset, std::size_t bagEnd, std::uint16_t generator) const
    {
        return Values(PresetBags, PresetGenLists, preset.PresetBagNdx, bagEnd, InstrumentGenerator,
                      static_cast<std::size_t>(preset.GetRegionCount()), generator, 0);
    }
    std::size_t InstrumentBagCount() const { return InstBags.size(); }
    std::size_t PresetBagCount() const { return PresetBags.size(); }

private:
    // A zone whose generators end in `terminal` is a region; one before any
    // such zone without it is the global zone, whose value the others inherit.
    template <class Bag>
    static std::vector<int> Values(const std::vector<Bag> &bags, const std::vector<sf2::GenList> &gens, std::size_t first,
                                   std::size_t end, std::uint16_t terminal, std::size_t regions, std::uint16_t generator, int unset)
    {
        std::vector<int> result;
        int global = unset;
        end = std::min(end, bags.empty() ? 0 : bags.size() - 1);
        for (std::size_t bag = first; bag < end; ++bag) {
            const std::size_t from = GenIndex(bags[bag]), to = std::min<std::size_t>(GenIndex(bags[bag + 1]), gens.size());
            std::optional<int> value;
            bool isRegion = false;
            for (std::size_t g = from; g < to; ++g) {
                if (gens[g].GenOper == generator) value = gens[g].GenAmount.shAmount;
                if (gens[g].GenOper == terminal) isRegion = true;
            }
            if (isRegion) result.push_back(value.value_or(global));
            else if (bag == first) global = value.value_or(unset);
        }
        if (result.size() != regions) return {};
        return result;
    }
    static std::size_t GenIndex(const sf2::InstBag &bag) { return bag.InstGenNdx; }
    static std::size_t GenIndex(const sf2::PresetBag &bag) { return bag.GenNdx; }
};

// The parsed file, kept open for the samples to be read from.
struct OpenSf2 {
    std::unique_ptr<RIFF::File> riff;
    std::unique_ptr<Sf2File> file;
    std::map<const sf2::Sample *, SampleHeader> vorbis;  // the compressed samples' real headers
    std::map<const sf2::Sample *, std::optional<std::uint64_t>> streamPoints;  // their lengths, once read
    ~OpenSf2() { file.reset(); }
};

bool IsStereoHalf(const sf2::Sample &sample, int link)
{
    return (sample.SampleType & link) != 0;
}

// Why a sample of the file cannot be read, thrown from deep in its decoding.
struct SampleFault {
    kit::Message why;
};

class Sf2Source : public SampleSource {
public:
    Sf2Source(std::shared_ptr<OpenSf2> open, sf2::Sample *left, sf2::Sample *right)
        : open_(std::move(open)), left_(left), right_(right)
    {
    }

    SampleAudio Read() const override
    {
        SampleAudio result;
        result.error = RateProblem(left_->SampleRate);
        if (!result.error.Empty()) return result;
        try {
            std::vector<float> left = Samples(*left_, result.pcm.bits);
            if (right_) {
                std::vector<float> right = Samples(*right_, result.pcm.bits);
                const std::size_t frames = std::min(left.size(), right.size());
                result.pcm.samples.resize(2 * frames);
                for (std::size_t i = 0; i < frames; ++i) {
                    result.pcm.samples[2 * i] = left[i];
                    result.pcm.samples[2 * i + 1] = right[i];
                }
                result.pcm.channels = 2;
            } else {
                result.pcm.samples = std::move(left);
                result.pcm.channels = 1;
            }
            result.pcm.rate = static_cast<int>(left_->SampleRate);
        } catch (const SampleFault &e) {
            result = SampleAudio{};
            result.error = e.why;
        } catch (const RIFF::Exception &e) {
            result = SampleAudio{};
            result.error = e.Message;
        } catch (const std::exception &e) {
            result = SampleAudio{};
            result.error = e.what();
        }
        return result;
    }

private:
    // The sample's points from the file's sample data: 16-bit, or 24-bit when
    // the file has the extra byte of each point.
    std::vector<float> Samples(sf2::Sample &sample, int &bits) const
    {
        if (const auto vorbis = open_->vorbis.find(&sample); vorbis != open_->vorbis.end()) {
            bits = 16;
            return Decoded(sample, vorbis->second);
        }
        RIFF::Chunk *data = sample.pCkSmpl;
        const std::uint64_t points = data ? data->GetSize() / 2 : 0;
        if (sample.End <= sample.Start || sample.End > points)
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its points %1 to %2 lie outside the file's sample data"),
                                        {std::to_string(sample.Start), std::to_string(sample.End)})};
        const std::size_t count = sample.End - sample.Start;
        std::vector<std::uint8_t> bytes(count * 3);
        std::vector<std::uint8_t> high(count * 2);
        data->SetPos(sample.Start * 2);
        if (data->Read(high.data(), count, 2) != count)
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample data is cut short"))};
        RIFF::Chunk *low = sample.pCkSm24;
        std::vector<std::uint8_t> lows(count, 0);
        bool deep = low && low->GetSize() >= sample.End;
        if (deep) {
            low->SetPos(sample.Start);
            deep = low->Read(lows.data(), count, 1) == count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            bytes[3 * i] = lows[i];
            bytes[3 * i + 1] = high[2 * i];
            bytes[3 * i + 2] = high[2 * i + 1];
        }
        bits = deep ? 24 : 16;
        return FloatsOfPcm(bytes.data(), bytes.size(), 24);
    }

    // A SoundFont 3 sample: its start and end count bytes of the sample data.
    static std::vector<float> Decoded(sf2::Sample &sample, const SampleHeader &header)
    {
        RIFF::Chunk *data = sample.pCkSmpl;
        const std::uint64_t size = data ? data->GetSize() : 0;
        if (header.end <= header.start || header.end > size)
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its bytes %1 to %2 lie outside the file's sample data"),
                                        {std::to_string(header.start), std::to_string(header.end)})};
        std::vector<std::uint8_t> bytes(header.end - header.start);
        data->SetPos(header.start);
        if (data->Read(bytes.data(), bytes.size(), 1) != bytes.size())
            throw SampleFault{kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample data is cut short"))};
        DecodedStream decoded = DecodeVorbis(bytes.data(), bytes.size(), MaxDecodedPoints);
        if (!decoded.error.Empty()) throw SampleFault{decoded.error};
        return std::move(decoded.points);
    }

    std::shared_ptr<OpenSf2> open_;
    sf2::Sample *left_;
    sf2::Sample *right_;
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

// A zone and the samples it was made from, for pairing stereo halves.
struct RawZone {
    Zone zone;
    sf2::Sample *sample = nullptr;
};

// One source a sample (or stereo pair) of the file, so that zones sharing it,
// in any preset, share its file.
using Sf2Sources = std::map<std::pair<sf2::Sample *, sf2::Sample *>, std::shared_ptr<const SampleSource>>;

class PresetReader {
public:
    PresetReader(const std::shared_ptr<OpenSf2> &open, std::size_t presetIndex, Sf2Sources &sources)
        : open_(open), file_(*open->file), presetIndex_(presetIndex), sources_(sources)
    {
    }

    Preset Read()
    {
        sf2::Preset &preset = *file_.GetPreset(static_cast<int>(presetIndex_));
        Preset result{preset.Name, preset.Bank, preset.PresetNum, {}};
        const std::size_t bagEnd = NextBag(presetIndex_ + 1, true);
        const std::vector<int> attenuation = file_.PresetValues(preset, bagEnd, AttenuationGenerator);
        const std::vector<int> scaleTuning = file_.PresetValues(preset, bagEnd, ScaleTuningGenerator);
        for (int p = 0; p < preset.GetRegionCount(); ++p) {
            sf2::Region &presetRegion = *preset.GetRegion(p);
            if (!presetRegion.pInstrument) continue;
            Instrument(presetRegion, {At(attenuation, p, 0), At(scaleTuning, p, 0)});
        }
        result.zones = Paired();
        return result;
    }

private:
    // The first bag of the preset or instrument after `index`: the end of this one's bags.
    std::size_t NextBag(std::size_t index, bool preset) const
    {
        if (preset) {
            if (index < static_cast<std::size_t>(file_.GetPresetCount())) return file_.GetPreset(static_cast<int>(index))->PresetBagNdx;
            return file_.PresetBagCount() - 1;
        }
        if (index < static_cast<std::size_t>(file_.GetInstrumentCount())) return file_.GetInstrument(static_cast<int>(index))->InstBagNdx;
        return file_.InstrumentBagCount() - 1;
    }

    std::size_t IndexOf(sf2::Instrument *instrument) const
    {
        for (int i = 0; i < file_.GetInstrumentCount(); ++i)
            if (file_.GetInstrument(i) == instrument) return static_cast<std::size_t>(i);
        return 0;
    }

    // What a preset zone adds to each of its instrument's zones, beyond what libgig gives.
    struct Added {
        int attenuation = 0, scaleTuning = 0;
    };

    static int At(const std::vector<int> &values, int index, int unset)
    {
        return values.empty() ? unset : values[static_cast<std::size_t>(index)];
    }

    void Instrument(sf2::Region &presetRegion, Added added)
    {
        sf2::Instrument &instrument = *presetRegion.pInstrument;
        const std::size_t bagEnd = NextBag(IndexOf(&instrument) + 1, false);
        const std::vector<int> attenuation = file_.InstrumentValues(instrument, bagEnd, AttenuationGenerator, 0);
        const std::vector<int> scaleTuning = file_.InstrumentValues(instrument, bagEnd, ScaleTuningGenerator, 100);
        const Range presetKeys = RangeOf(presetRegion.loKey, presetRegion.hiKey);
        const Range presetVels = RangeOf(presetRegion.minVel, presetRegion.maxVel);
        for (int i = 0; i < instrument.GetRegionCount(); ++i) {
            sf2::Region &region = *instrument.GetRegion(i);
            RawZone raw;
            Zone &zone = raw.zone;
            zone.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "zone %1 (instrument \"%2\")"),
                                   {std::to_string(zones_.size() + 1), instrument.Name});
            const Range keys = Intersection(presetKeys, RangeOf(region.loKey, region.hiKey));
            const Range vels = Intersection(presetVels, RangeOf(region.minVel, region.maxVel));
            if (keys.lo > keys.hi || vels.lo > vels.hi) continue;
            zone.loKey = keys.lo, zone.hiKey = keys.hi, zone.loVel = vels.lo, zone.hiVel = vels.hi;
            zone.attenuationDb = (added.attenuation + At(attenuation, i, 0)) * AttenuationScale / 10.0;
            // Scale tuning 0 (cents a key): the zone sounds the same on every key.
            zone.fixedPitch = added.scaleTuning + At(scaleTuning, i, 100) == 0;
            zone.pan = region.GetPan(&presetRegion) * 100 / LibgigPanRange;
            sf2::Sample *sample = region.GetSample();
            if (!sample) {
                zone.problem = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it names no sample"));
            } else {
                raw.sample = sample;
                zone.sampleName = sample->Name;
                const int root = region.GetUnityNote();
                zone.rootKey = root >= 0 && root <= 127 ? root : 60;
                zone.tuneCents = region.GetCoarseTune(&presetRegion) * 100 + region.GetFineTune(&presetRegion) +
                                 static_cast<std::int8_t>(sample->PitchCorrection);
                // libgig gives the loop from the sample's first point. A SoundFont 3
                // sample's header does so itself; libgig moved the copy's stand-in
                // loop by the zone's loop offsets, which are added to it.
                std::int64_t loopStart = region.LoopStart, loopEnd = region.LoopEnd;
                if (const auto vorbis = open_->vorbis.find(sample); vorbis != open_->vorbis.end()) {
                    const SampleHeader &header = vorbis->second;
                    loopStart += std::int64_t{header.loopStart} - header.shownLoopStart;
                    loopEnd += std::int64_t{header.loopEnd} - header.shownLoopEnd;
                }
                if (region.HasLoop && loopStart >= 0 && loopEnd > loopStart)
                    zone.loop = audio::LoopFrames{static_cast<std::uint64_t>(loopStart), static_cast<std::uint64_t>(loopEnd)};
                Offsets(region, *sample, zone);
            }
            zones_.push_back(std::move(raw));
        }
    }

    // A compressed sample's length, which its header (counting bytes) does
    // not give: from its stream's last page, read once for all its zones.
    std::optional<std::uint64_t> StreamPoints(const sf2::Sample &sample) const
    {
        constexpr std::uint32_t TailBytes = 65536;  // more than an Ogg page holds
        const auto vorbis = open_->vorbis.find(&sample);
        if (vorbis == open_->vorbis.end()) return std::nullopt;
        const auto [known, fresh] = open_->streamPoints.try_emplace(&sample);
        if (!fresh) return known->second;
        const SampleHeader &header = vorbis->second;
        RIFF::Chunk *data = sample.pCkSmpl;
        if (!data || header.end <= header.start || header.end > data->GetSize()) return std::nullopt;
        std::vector<std::uint8_t> tail(std::min(TailBytes, header.end - header.start));
        data->SetPos(header.end - tail.size());
        if (data->Read(tail.data(), tail.size(), 1) == tail.size()) known->second = OggStreamPoints(tail.data(), tail.size());
        return known->second;
    }

    // Where the zone starts and ends in its sample, moved by the offset
    // generators (the loop's are in libgig's loop already); the write keeps
    // them within the sample. A compressed sample's length is known only
    // once decoded, so its end stays there.
    void Offsets(const sf2::Region &region, const sf2::Sample &sample, Zone &zone) const
    {
        const auto shift = [](int fine, int coarse) {
            return static_cast<std::int64_t>(static_cast<std::int16_t>(fine)) + 32768 * static_cast<std::int16_t>(coarse);
        };
        zone.offset = static_cast<std::uint64_t>(std::max<std::int64_t>(0, shift(region.startAddrsOffset, region.startAddrsCoarseOffset)));
        const std::int64_t end = shift(region.endAddrsOffset, region.endAddrsCoarseOffset);
        const bool plain = !open_->vorbis.count(&sample) && sample.End > sample.Start;
        if (plain) zone.frames = sample.End - sample.Start;
        else zone.frames = StreamPoints(sample);
        if (end != 0 && plain)
            zone.end = static_cast<std::uint64_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(sample.End - sample.Start) + end));
    }

    // A left half whose linked right half plays over the same keys and
    // velocities becomes one stereo zone, and the right half's zone goes.
    std::vector<Zone> Paired()
    {
        std::vector<Zone> zones;
        for (RawZone &raw : zones_) {
            if (raw.sample && IsStereoHalf(*raw.sample, sf2::Sample::RIGHT_SAMPLE) && Partner(raw, sf2::Sample::LEFT_SAMPLE))
                continue;
            const RawZone *right = raw.sample && IsStereoHalf(*raw.sample, sf2::Sample::LEFT_SAMPLE)
                                       ? Partner(raw, sf2::Sample::RIGHT_SAMPLE)
                                       : nullptr;
            if (raw.sample) raw.zone.sample = Source(raw.sample, right ? right->sample : nullptr);
            zones.push_back(std::move(raw.zone));
        }
        return zones;
    }

    // The zone of the other half of `raw`'s stereo sample, over the same ranges.
    const RawZone *Partner(const RawZone &raw, int half) const
    {
        if (raw.sample->SampleLink >= file_.GetSampleCount()) return nullptr;
        sf2::Sample *linked = file_.GetSample(raw.sample->SampleLink);
        for (const RawZone &other : zones_)
            if (&other != &raw && other.sample && other.sample == linked && IsStereoHalf(*other.sample, half) &&
                SameRanges(raw.zone, other.zone))
                return &other;
        return nullptr;
    }

    std::shared_ptr<const SampleSource> Source(sf2::Sample *left, sf2::Sample *right)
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
    Sf2File &file_;
    std::size_t presetIndex_;
    std::vector<RawZone> zones_;
    Sf2Sources &sources_;
};

}  // namespace

ReadResult ReadSf2(const std::string &path)
{
    const PinnedFile checked(path);
    if (!checked.IsOpen()) return {std::nullopt, checked.Error()};
    const auto unreadable = [](const kit::Message &why) {
        return ReadResult{std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no readable SoundFont: %1"), {why})};
    };
    if (kit::Message problem = Sf2LayoutProblem(checked.Path()); !problem.Empty()) return unreadable(problem);
    auto open = std::make_shared<OpenSf2>();
    Instrument instrument;
    const QuietLibgig quiet;
    Sf3Copy copy = CopyOfSf3(checked.Path());
    if (!copy.error.Empty()) return {std::nullopt, copy.error};
    try {
        // The copy is needed only until libgig has it open.
        open->riff = std::make_unique<RIFF::File>(copy.path.empty() ? checked.Path() : copy.path);
        if (!copy.path.empty()) std::filesystem::remove(copy.path);
        open->file = std::make_unique<Sf2File>(open->riff.get());
        for (int i = 0; i < open->file->GetSampleCount() && static_cast<std::size_t>(i) < copy.headers.size(); ++i)
            if (copy.headers[static_cast<std::size_t>(i)].vorbis) open->vorbis[open->file->GetSample(i)] = copy.headers[static_cast<std::size_t>(i)];
        instrument.name = open->file->pInfo && !open->file->pInfo->BankName.empty() ? open->file->pInfo->BankName
                                                                                    : std::filesystem::path(path).stem().string();
        Sf2Sources sources;
        for (int i = 0; i < open->file->GetPresetCount(); ++i)
            instrument.presets.push_back(PresetReader(open, static_cast<std::size_t>(i), sources).Read());
    } catch (const RIFF::Exception &e) {
        if (!copy.path.empty()) std::filesystem::remove(copy.path);
        return unreadable(e.Message);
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
