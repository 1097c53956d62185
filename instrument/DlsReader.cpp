/*
 * Turns DLS and GigaStudio files into an Instrument through libgig. Both readers go through
 * ReadWith, which has the chunk layout checked before libgig parses the file, then hands each
 * instrument in turn to a preset maker. The makers walk the regions and fill one zone for each,
 * noting a problem in the zone where a region names no sample. A zone carries no audio but a
 * source that reads its sample on demand. Each source shares ownership of the open file, so the
 * parsed file lives as long as some zone still needs it.
 */
#include "instrument/DlsReader.h"

#include "instrument/DlsLayout.h"
#include "instrument/DlsPan.h"
#include "instrument/PcmBytes.h"
#include "instrument/PinnedFile.h"
#include "instrument/QuietLibgig.h"

#include <gig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <type_traits>

namespace instrument {

namespace {

// The parsed file, kept open for the samples to be read from.
template <class File>
struct OpenFile {
    // `file` is built on the raw pointer to `riff`, so `riff` has to outlive it.
    std::unique_ptr<RIFF::File> riff;
    std::unique_ptr<File> file;
    // Drops the parser before the RIFF tree it points into.
    ~OpenFile() { file.reset(); }
};

// A sample of the file, read as the integer PCM it holds (gig's compressed
// samples are unpacked by libgig's Read).
template <class File, class Sample>
class LibgigSource : public SampleSource {
public:
    LibgigSource(std::shared_ptr<OpenFile<File>> open, Sample *sample) : open_(std::move(open)), sample_(sample) {}

    // Checks the format first, then lets libgig fill one buffer sized for the entire sample and
    // converts that to floats. A refusal or an exception comes back in `error`, with the channels,
    // rate and bits not filled in.
    SampleAudio Read() const override
    {
        SampleAudio result;
        result.error = Problem();
        if (!result.error.Empty()) return result;
        const int bits = sample_->BitDepth;
        const int channels = sample_->Channels;
        try {
            // A frame holds one value for each channel: 24-bit stereo takes 24 / 8 * 2 = 6 bytes,
            // so 1000 frames need 6000. Problem() has already limited the length and the format
            // these sizes come from.
            const std::size_t frameSize = static_cast<std::size_t>(bits / 8 * channels);
            const std::size_t frames = static_cast<std::size_t>(sample_->SamplesTotal);
            std::vector<std::uint8_t> bytes(frames * frameSize);
            // The sample object keeps its read position between calls, so a second Read() would
            // start where the first ended without this.
            sample_->SetPos(0);
            const std::size_t read = static_cast<std::size_t>(sample_->Read(bytes.data(), frames));
            // After a short read just the frames that arrived are converted, so the zero-filled
            // rest of the buffer is not taken for audio.
            result.pcm.samples = FloatsOfPcm(bytes.data(), std::min(read, frames) * frameSize, bits);
        } catch (const RIFF::Exception &e) {
            // RIFF::Exception does not derive from std::exception and carries its text in Message,
            // hence the two handlers.
            result.error = e.Message;
            return result;
        } catch (const std::exception &e) {
            result.error = e.what();
            return result;
        }
        result.pcm.channels = channels;
        result.pcm.rate = static_cast<int>(sample_->SamplesPerSecond);
        result.pcm.bits = bits;
        return result;
    }

private:
    // Why the sample cannot be read as the integer PCM it claims, or an empty text.
    kit::Message Problem() const
    {
        const int bits = sample_->BitDepth;
        const int channels = sample_->Channels;
        // The stated frame size must agree with the depth and channels, because Read() sizes its
        // buffer from those two while libgig reads by FrameSize. A 16-bit stereo sample has to
        // state 4.
        if ((bits != 8 && bits != 16 && bits != 24) || channels < 1 || channels > 2 ||
            sample_->FrameSize != static_cast<unsigned>(bits / 8 * channels))
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its format (%1-bit, %2 channels) cannot be imported"),
                             {std::to_string(bits), std::to_string(channels)});
        if (kit::Message problem = RateProblem(sample_->SamplesPerSecond); !problem.Empty()) return problem;
        // Widened to 64 bits before multiplying, so that a large frame count cannot wrap round and
        // pass. The limit counts values, not frames, so stereo reaches it at half the length.
        if (std::uint64_t{sample_->SamplesTotal} * static_cast<std::uint64_t>(channels) > MostValues)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is too long (%1 frames)"), {std::to_string(sample_->SamplesTotal)});
        return {};
    }

    // Owns a share of the file that `sample_` lives in, which keeps that bare pointer valid.
    std::shared_ptr<OpenFile<File>> open_;
    Sample *sample_;
};

// Root key, tuning, level and loop as a DLS sampler chunk gives them.
void SamplerFacts(Zone &zone, int unityNote, int fineTune, std::int32_t gain, std::uint32_t loops,
                  const DLS::sample_loop_t *loop)
{
    // A unity note that is no MIDI key falls back to middle C, 60.
    zone.rootKey = unityNote >= 0 && unityNote <= 127 ? unityNote : 60;
    zone.tuneCents = fineTune;
    // Gain counts in 1/655360 dB and is positive when louder, attenuation the reverse: a gain of
    // -3932160 becomes 6 dB.
    zone.attenuationDb = -gain / 655360.0;
    // The first loop is the one kept, and a zero length counts as no loop. The end is start plus
    // length, so start 1000 and length 500 give 1000 and 1500, added in 64 bits because the sum of
    // two 32-bit values may not fit in 32.
    if (loops > 0 && loop && loop->LoopLength > 0)
        zone.loop = audio::LoopFrames{loop->LoopStart, std::uint64_t{loop->LoopStart} + loop->LoopLength};
}

template <class Resource>
std::string NameOf(Resource &resource, const std::string &fallback)
{
    return resource.pInfo && !resource.pInfo->Name.empty() ? resource.pInfo->Name : fallback;
}

// One source a sample of the file, so that regions sharing it, in any
// instrument, share its file.
using Sources = std::map<const void *, std::shared_ptr<const SampleSource>>;

// `pans` holds each region's pan, in order.
Preset DlsPreset(const std::shared_ptr<OpenFile<DLS::File>> &open, DLS::Instrument &instrument, int index,
                 const std::vector<int> &pans, Sources &sources)
{
    Preset preset{NameOf(instrument, "Instrument " + std::to_string(index + 1)), instrument.MIDIBank,
                  static_cast<int>(instrument.MIDIProgram), {}};
    int number = 0;
    for (DLS::Region *region = instrument.GetFirstRegion(); region; region = instrument.GetNextRegion()) {
        Zone zone;
        zone.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "region %1"), {std::to_string(++number)});
        zone.loKey = region->KeyRange.low, zone.hiKey = region->KeyRange.high;
        zone.loVel = region->VelocityRange.low, zone.hiVel = region->VelocityRange.high;
        // `number` was already advanced for the label, so the first region, number 1, takes
        // pans[0]. The pairing is by position alone: this walk and the one in DlsRegionPans must
        // meet the regions in the same order. Where `pans` runs short the zone keeps its default
        // pan.
        if (static_cast<std::size_t>(number) <= pans.size()) zone.pan = pans[static_cast<std::size_t>(number) - 1];
        if (zone.hiVel == 0) zone.loVel = 0, zone.hiVel = 127;  // files that leave the velocity range unset
        DLS::Sample *sample = region->GetSample();
        if (!sample) {
            // The zone is still added below, so the region keeps its place and its reason.
            zone.problem = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it names no sample"));
        } else {
            zone.sampleName = NameOf(*sample, "sample");
            SamplerFacts(zone, region->UnityNote, region->FineTune, region->Gain, region->SampleLoops, region->pSampleLoops);
            auto &source = sources[sample];
            // The map lookup above leaves an empty pointer the first time a sample turns up, and
            // it gets its source then.
            if (!source) source = std::make_shared<LibgigSource<DLS::File, DLS::Sample>>(open, sample);
            zone.sample = source;
        }
        preset.zones.push_back(std::move(zone));
    }
    return preset;
}

// A GigaStudio region's pan runs from -64 (left) to 63 (right).
constexpr int GigPanRange = 64;

// The dimension values velocity 100 on the first round robin, key down, gives.
gig::DimensionRegion *PlayedDimensionRegion(gig::Region &region)
{
    // Zero in a dimension other than velocity selects its first zone. libgig reads 8 values, so
    // the array always has that many and the loop stops there.
    uint values[8] = {};
    for (unsigned d = 0; d < region.Dimensions && d < 8; ++d)
        if (region.pDimensionDefinitions[d].dimension == gig::dimension_velocity) values[d] = 100;
    return region.GetDimensionRegionByValue(values);
}

// Works like DlsPreset, but takes the sample, tuning, gain, loop and pan from the dimension region
// picked for each region. The velocity range stays at the Zone defaults, one layer having been
// chosen already.
Preset GigPreset(const std::shared_ptr<OpenFile<gig::File>> &open, gig::Instrument &instrument, int index, Sources &sources)
{
    Preset preset{NameOf(instrument, "Instrument " + std::to_string(index + 1)), instrument.MIDIBank,
                  static_cast<int>(instrument.MIDIProgram), {}};
    int number = 0;
    for (gig::Region *region = instrument.GetFirstRegion(); region; region = instrument.GetNextRegion()) {
        Zone zone;
        zone.where = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "region %1"), {std::to_string(++number)});
        zone.loKey = region->KeyRange.low, zone.hiKey = region->KeyRange.high;
        gig::DimensionRegion *played = PlayedDimensionRegion(*region);
        gig::Sample *sample = played ? played->pSample : nullptr;
        if (!sample) {
            zone.problem = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it names no sample"));
        } else {
            zone.sampleName = NameOf(*sample, "sample");
            SamplerFacts(zone, played->UnityNote, played->FineTune, played->Gain, played->SampleLoops, played->pSampleLoops);
            // Integer division drops the fraction: -64 gives -100, 32 gives 50, and 63 gives 98,
            // not 100.
            zone.pan = played->Pan * 100 / GigPanRange;
            auto &source = sources[sample];
            if (!source) source = std::make_shared<LibgigSource<gig::File, gig::Sample>>(open, sample);
            zone.sample = source;
        }
        preset.zones.push_back(std::move(zone));
    }
    return preset;
}

// Why the file cannot be read: "it is no readable DLS file: " and the reason.
template <class File>
ReadResult Unreadable(const kit::Message &why)
{
    if (std::is_same_v<File, gig::File>)
        return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no readable GigaStudio file: %1"), {why})};
    return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no readable DLS file: %1"), {why})};
}

// The order matters: the file is pinned, its layout examined, and then libgig opens that same
// pinned path. `makePreset` runs inside the try block, so what it throws also becomes an error
// result.
template <class File, class Make>
ReadResult ReadWith(const std::string &path, Make &&makePreset)
{
    const PinnedFile checked(path);
    if (!checked.IsOpen()) return {std::nullopt, checked.Error()};
    if (kit::Message problem = DlsLayoutProblem(checked.Path(), std::is_same_v<File, gig::File>); !problem.Empty())
        return Unreadable<File>(problem);
    auto open = std::make_shared<OpenFile<File>>();
    Instrument instrument;
    const QuietLibgig quiet;
    try {
        open->riff = std::make_unique<RIFF::File>(checked.Path());
        open->file = std::make_unique<File>(open->riff.get());
        // The fallback name comes from the path the caller gave, not the pinned one:
        // "/kits/Piano.dls" gives "Piano".
        instrument.name = NameOf(*open->file, std::filesystem::path(path).stem().string());
        int index = 0;
        Sources sources;
        for (auto *item = open->file->GetFirstInstrument(); item; item = open->file->GetNextInstrument())
            instrument.presets.push_back(makePreset(open, *item, index++, sources));
    } catch (const RIFF::Exception &e) {
        return Unreadable<File>(e.Message);
    } catch (const std::exception &e) {
        return Unreadable<File>(e.what());
    }
    // A file that parses but has no instruments is an error, so a successful result holds at least
    // one preset.
    if (instrument.presets.empty()) return {std::nullopt, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it holds no instrument"))};
    return {std::move(instrument), {}};
}

}  // namespace

// The pans of the whole file are gathered at the first instrument, the earliest point where this
// function can reach the open RIFF tree. `pans` lives outside the lambda so that later calls find
// it by index; an instrument past its end gets an empty list.
ReadResult ReadDls(const std::string &path)
{
    std::vector<std::vector<int>> pans;
    return ReadWith<DLS::File>(path, [&pans](const auto &open, DLS::Instrument &instrument, int index, Sources &sources) {
        if (index == 0) pans = DlsRegionPans(*open->riff);
        const auto at = static_cast<std::size_t>(index);
        return DlsPreset(open, instrument, index, at < pans.size() ? pans[at] : std::vector<int>{}, sources);
    });
}

ReadResult ReadGig(const std::string &path) { return ReadWith<gig::File>(path, GigPreset); }

}  // namespace instrument
