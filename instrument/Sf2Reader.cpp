#include "instrument/Sf2Reader.h"

#include "instrument/PcmBytes.h"
#include "instrument/QuietLibgig.h"
#include "instrument/Sf2Layout.h"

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
// SoundFonts are voiced on players that take 0.4 of the stated attenuation,
// as the EMU chips they were made for did (FluidSynth does the same).
constexpr double AttenuationScale = 0.4;

// libgig reads the generator lists but keeps the attenuation to itself; this
// gives it out, in centibels, for each zone libgig turned into a region.
class Sf2File : public sf2::File {
public:
    using sf2::File::File;

    // One entry a region of `instrument`, in libgig's order; empty when the
    // zones do not line up with its regions.
    std::vector<int> InstrumentAttenuation(sf2::Instrument &instrument, std::size_t bagEnd) const
    {
        return Attenuation(InstBags, InstGenLists, instrument.InstBagNdx, bagEnd, SampleGenerator,
                           static_cast<std::size_t>(instrument.GetRegionCount()));
    }
    std::vector<int> PresetAttenuation(sf2::Preset &preset, std::size_t bagEnd) const
    {
        return Attenuation(PresetBags, PresetGenLists, preset.PresetBagNdx, bagEnd, InstrumentGenerator,
                           static_cast<std::size_t>(preset.GetRegionCount()));
    }
    std::size_t InstrumentBagCount() const { return InstBags.size(); }
    std::size_t PresetBagCount() const { return PresetBags.size(); }

private:
    // A zone whose generators end in `terminal` is a region; one before any
    // such zone without it is the global zone, whose value the others inherit.
    template <class Bag>
    static std::vector<int> Attenuation(const std::vector<Bag> &bags, const std::vector<sf2::GenList> &gens,
                                        std::size_t first, std::size_t end, std::uint16_t terminal, std::size_t regions)
    {
        std::vector<int> result;
        int global = 0;
        end = std::min(end, bags.empty() ? 0 : bags.size() - 1);
        for (std::size_t bag = first; bag < end; ++bag) {
            const std::size_t from = GenIndex(bags[bag]), to = std::min<std::size_t>(GenIndex(bags[bag + 1]), gens.size());
            std::optional<int> attenuation;
            bool isRegion = false;
            for (std::size_t g = from; g < to; ++g) {
                if (gens[g].GenOper == AttenuationGenerator) attenuation = gens[g].GenAmount.shAmount;
                if (gens[g].GenOper == terminal) isRegion = true;
            }
            if (isRegion) result.push_back(attenuation.value_or(global));
            else if (bag == first) global = attenuation.value_or(0);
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
    ~OpenSf2() { file.reset(); }
};

bool IsStereoHalf(const sf2::Sample &sample, int link)
{
    return (sample.SampleType & link) != 0;
}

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
        if (!result.error.empty()) return result;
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
    static std::vector<float> Samples(sf2::Sample &sample, int &bits)
    {
        RIFF::Chunk *data = sample.pCkSmpl;
        const std::uint64_t points = data ? data->GetSize() / 2 : 0;
        if (sample.End <= sample.Start || sample.End > points)
            throw RIFF::Exception("its points " + std::to_string(sample.Start) + " to " + std::to_string(sample.End) +
                                  " lie outside the file's sample data");
        const std::size_t count = sample.End - sample.Start;
        std::vector<std::uint8_t> bytes(count * 3);
        std::vector<std::uint8_t> high(count * 2);
        data->SetPos(sample.Start * 2);
        if (data->Read(high.data(), count, 2) != count) throw RIFF::Exception("its sample data is cut short");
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

class PresetReader {
public:
    PresetReader(const std::shared_ptr<OpenSf2> &open, std::size_t presetIndex)
        : open_(open), file_(*open->file), presetIndex_(presetIndex)
    {
    }

    Preset Read()
    {
        sf2::Preset &preset = *file_.GetPreset(static_cast<int>(presetIndex_));
        Preset result{preset.Name, preset.Bank, preset.PresetNum, {}};
        const std::vector<int> presetAttenuation = file_.PresetAttenuation(preset, NextBag(presetIndex_ + 1, true));
        for (int p = 0; p < preset.GetRegionCount(); ++p) {
            sf2::Region &presetRegion = *preset.GetRegion(p);
            if (!presetRegion.pInstrument) continue;
            const int extra = presetAttenuation.empty() ? 0 : presetAttenuation[static_cast<std::size_t>(p)];
            Instrument(presetRegion, extra);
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

    void Instrument(sf2::Region &presetRegion, int presetAttenuation)
    {
        sf2::Instrument &instrument = *presetRegion.pInstrument;
        const std::vector<int> attenuation = file_.InstrumentAttenuation(instrument, NextBag(IndexOf(&instrument) + 1, false));
        const Range presetKeys = RangeOf(presetRegion.loKey, presetRegion.hiKey);
        const Range presetVels = RangeOf(presetRegion.minVel, presetRegion.maxVel);
        for (int i = 0; i < instrument.GetRegionCount(); ++i) {
            sf2::Region &region = *instrument.GetRegion(i);
            RawZone raw;
            Zone &zone = raw.zone;
            zone.where = "zone " + std::to_string(zones_.size() + 1) + " (instrument \"" + instrument.Name + "\")";
            const Range keys = Intersection(presetKeys, RangeOf(region.loKey, region.hiKey));
            const Range vels = Intersection(presetVels, RangeOf(region.minVel, region.maxVel));
            if (keys.lo > keys.hi || vels.lo > vels.hi) continue;
            zone.loKey = keys.lo, zone.hiKey = keys.hi, zone.loVel = vels.lo, zone.hiVel = vels.hi;
            const int centibels = presetAttenuation + (attenuation.empty() ? 0 : attenuation[static_cast<std::size_t>(i)]);
            zone.attenuationDb = centibels * AttenuationScale / 10.0;
            sf2::Sample *sample = region.GetSample();
            if (!sample) {
                zone.problem = "it names no sample";
            } else {
                raw.sample = sample;
                zone.sampleName = sample->Name;
                const int root = region.GetUnityNote();
                zone.rootKey = root >= 0 && root <= 127 ? root : 60;
                zone.tuneCents = region.GetCoarseTune(&presetRegion) * 100 + region.GetFineTune(&presetRegion) +
                                 static_cast<std::int8_t>(sample->PitchCorrection);
                // libgig gives the loop from the sample's first point.
                if (region.HasLoop && region.LoopEnd > region.LoopStart)
                    zone.loop = audio::LoopFrames{region.LoopStart, region.LoopEnd};
            }
            zones_.push_back(std::move(raw));
        }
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

    // One source a sample (or stereo pair), so that zones sharing it share its file.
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
    std::map<std::pair<sf2::Sample *, sf2::Sample *>, std::shared_ptr<const SampleSource>> sources_;
};

}  // namespace

ReadResult ReadSf2(const std::string &path)
{
    if (const std::string problem = Sf2LayoutProblem(path); !problem.empty())
        return {std::nullopt, "it is no readable SoundFont: " + problem};
    auto open = std::make_shared<OpenSf2>();
    Instrument instrument;
    const QuietLibgig quiet;
    try {
        open->riff = std::make_unique<RIFF::File>(path);
        open->file = std::make_unique<Sf2File>(open->riff.get());
        instrument.name = open->file->pInfo && !open->file->pInfo->BankName.empty() ? open->file->pInfo->BankName
                                                                                    : std::filesystem::path(path).stem().string();
        for (int i = 0; i < open->file->GetPresetCount(); ++i)
            instrument.presets.push_back(PresetReader(open, static_cast<std::size_t>(i)).Read());
    } catch (const RIFF::Exception &e) {
        return {std::nullopt, "it is no readable SoundFont: " + e.Message};
    } catch (const std::exception &e) {
        return {std::nullopt, std::string("it is no readable SoundFont: ") + e.what()};
    }
    if (instrument.presets.empty()) return {std::nullopt, "it holds no preset"};
    // As players list them: by bank, then program.
    std::stable_sort(instrument.presets.begin(), instrument.presets.end(), [](const Preset &a, const Preset &b) {
        return std::pair(a.bank, a.program) < std::pair(b.bank, b.program);
    });
    return {std::move(instrument), {}};
}

}  // namespace instrument
