#include "instrument/KitImport.h"

#include "instrument/KitNames.h"
#include "instrument/LayerMix.h"
#include "instrument/SharedWavs.h"
#include "instrument/StereoPairs.h"
#include "instrument/ZoneSelection.h"
#include "msp/Codecs.h"
#include "msp/MspDefaults.h"
#include "msp/MspFile.h"
#include "msp/SampleSlots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace instrument {

namespace {

namespace fs = std::filesystem;
using kit::Counted;
using kit::Message;
using kit::Text;

// Names tried for one file before giving up: each taken one is a file that
// appeared in the folder after it was listed.
constexpr int NameAttempts = 100;

// The instrument plays 44.1 kHz as it is (Kit Check warns of any other
// rate): a sample at any other rate is converted on the way in.
constexpr int InstrumentRate = 44100;

// A layer is taken to its slot's pitch by converting it from a rate this
// many cents higher at most: ten octaves, so the rate stays an int.
constexpr double MostLayerCents = 12000;

struct Written {
    std::string fileName;
    const Zone *zone;
    KeyAndFine pitch;
    bool stereo;
    bool shared = false;  // an earlier kit's file, never removed here
    bool loopLeftOut = false;
    double attenuationDb = zone->attenuationDb;  // less where its layers' mix was scaled down
    std::optional<MixFacts> mix;                 // what mixing its layers left out or changed
};

// The zone's part of its sample, with its loop measured from the part's start.
struct ZoneSound {
    audio::PcmBuffer pcm;
    std::optional<audio::LoopFrames> loop;
    bool loopLeftOut = false;  // it lay outside the part
    Message error;
};

Message LoopLeftOut(const Zone &zone)
{
    return Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: its loop lies outside its part of the sample and is left out"), {zone.where});
}

// The loop played on, in the sound's own frames, until `frames` long or the
// values reach MostValues: a loop of a fraction of a frame at the new rate
// stays true through the conversion.
void PlayLoopOn(ZoneSound &sound, std::uint64_t frames)
{
    if (!sound.loop) return;
    const auto channels = static_cast<std::uint64_t>(sound.pcm.channels);
    std::vector<float> &samples = sound.pcm.samples;
    samples.resize(sound.loop->end * channels);  // the tail after the loop is never heard while held
    frames = std::min(frames, MostValues / channels);
    samples.reserve(frames * channels);
    for (std::uint64_t f = sound.loop->end; f < frames; ++f)
        for (std::uint64_t c = 0; c < channels; ++c)
            samples.push_back(samples[(sound.loop->start + (f - sound.loop->start) % (sound.loop->end - sound.loop->start)) * channels + c]);
}

// The zone's part at the instrument's rate, raised `cents` (a layer taken to
// its slot's pitch) by converting it from a rate that much higher; with
// `heldFrames`, its loop played on to that many frames at the new rate.
ZoneSound SoundOf(const Zone &zone, double cents = 0.0, std::uint64_t heldFrames = 0)
{
    ZoneSound sound;
    SampleAudio audio;
    try {
        audio = zone.sample->Read();
    } catch (const std::exception &e) {  // memory for a sample its file claims, or a reader's own fault
        audio.error = e.what();
    }
    if (!audio.error.Empty()) {
        sound.error = Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample cannot be read: %1"), {audio.error});
        return sound;
    }
    if (const Message problem = RateProblem(static_cast<std::uint64_t>(std::max(audio.pcm.rate, 0))); !problem.Empty()) {
        sound.error = problem;
        return sound;
    }
    const std::uint64_t frames = audio.pcm.Frames();
    if (frames == 0) {
        sound.error = Text(QUORVEL_TRANSLATE_NOOP("Import", "its sample holds no frames"));
        return sound;
    }
    const std::uint64_t first = std::min(zone.offset, frames);
    const std::uint64_t end = std::min(zone.end.value_or(frames), frames);
    if (end <= first) {
        sound.error = Text(QUORVEL_TRANSLATE_NOOP("Import", "its part of the sample is empty"));
        return sound;
    }
    const auto channels = static_cast<std::uint64_t>(audio.pcm.channels);
    sound.pcm = std::move(audio.pcm);  // cut to the part where it lies: a sample can be many megabytes
    std::vector<float> &samples = sound.pcm.samples;
    samples.resize(end * channels);
    samples.erase(samples.begin(), samples.begin() + static_cast<long>(first * channels));
    const std::optional<audio::LoopFrames> loop = zone.loop ? zone.loop : zone.loopFromFile ? audio.loop : std::nullopt;
    if (loop) {
        if (loop->start >= first && loop->end <= end && loop->end > loop->start)
            sound.loop = audio::LoopFrames{loop->start - first, loop->end - first};
        else
            sound.loopLeftOut = true;
    }
    if (std::abs(cents) > MostLayerCents) {
        sound.error = Text(QUORVEL_TRANSLATE_NOOP("Import", "it sounds more than ten octaves from its slot's pitch"));
        return sound;
    }
    const double heardRate = sound.pcm.rate * std::pow(2.0, cents / 1200.0);
    if (static_cast<double>(sound.pcm.Frames()) * channels * InstrumentRate / heardRate > static_cast<double>(MostValues)) {
        sound.error = Text(QUORVEL_TRANSLATE_NOOP("Import", "taken to its slot's pitch it would play longer than a slot may hold"));
        return sound;
    }
    if (heldFrames > 0) PlayLoopOn(sound, static_cast<std::uint64_t>(std::ceil(heldFrames * heardRate / InstrumentRate)));
    sound.pcm.rate = static_cast<int>(std::max(1L, std::lround(heardRate)));
    if (sound.pcm.rate != InstrumentRate) sound.pcm = audio::ConvertRate(sound.pcm, InstrumentRate, &sound.loop);
    return sound;
}

// The note nearest the sample's own pitch, which its name gives: the tuning
// is what playback adds, so the recording lies that much the other way.
int HeardKey(const Zone &zone)
{
    return std::clamp(zone.rootKey - static_cast<int>(std::lround(zone.tuneCents / 100.0)), 0, 127);
}

audio::SamplerFacts FactsOf(const KeyAndFine &pitch, const std::optional<audio::LoopFrames> &loop)
{
    // The sound as recorded lies FINE cents below KEY.
    audio::SamplerFacts facts;
    facts.rootKey = pitch.fineCents > 0 ? pitch.key - 1 : pitch.key;
    facts.fineCents = pitch.fineCents > 0 ? 100 - pitch.fineCents : 0;
    facts.loop = loop;
    return facts;
}

msp::MspRecord RecordOf(const std::vector<Written> &written)
{
    msp::MspRecord record = msp::NewRecord();
    for (const Written &w : written) {
        msp::AppendSample(record, msp::SampleNameOf(w.fileName));
        const int slot = record.SampleCount;
        record.StartKey[slot] = *msp::StartKeyStored(w.zone->loKey);
        record.EndKey[slot] = *msp::NoteStored(w.zone->hiKey);
        record.Pitch[slot].PitchMode = w.zone->fixedPitch ? 1 : 0;  // FIXED or STANDARD
        record.Pitch[slot].Key = static_cast<std::uint8_t>(w.pitch.key);
        record.Pitch[slot].Fine = *msp::FineCodec.store(0, w.pitch.fineCents);
        record.Volume[slot] = VolumeOfAttenuation(w.attenuationDb);
    }
    return record;
}

// Each zone's reason for being left out, a line each; a long list is cut short.
Message Reasons(const std::vector<Message> &lines)
{
    constexpr std::size_t Shown = 20;
    if (lines.empty()) return Text(QUORVEL_TRANSLATE_NOOP("Import", " it has no zones"));
    Message text("");
    for (std::size_t i = 0; i < lines.size() && i < Shown; ++i) text = Text("%1\n  %2", {text, lines[i]});
    if (lines.size() > Shown)
        text = Text("%1\n  %2", {text, Counted(static_cast<int>(lines.size() - Shown), "and %n zones more",
                                              QUORVEL_TRANSLATE_N_NOOP("Import", "and %n zones more"))});
    return text;
}

// The largest transposition and the summary of the report.
void Summarize(KitImport &result, const std::vector<Written> &written, const std::vector<Message> &notes, const Tally &tally,
               int velocity)
{
    SummaryFacts facts;
    facts.layerVelocity = velocity;
    facts.slotCount = static_cast<int>(written.size());
    for (const Written &w : written) {
        facts.stereoSlots += w.stereo ? 1 : 0;
        const int transposition = LargestTransposition({*w.zone});
        if (transposition <= facts.largestTransposition) continue;
        facts.largestTransposition = transposition;
        facts.largestWhere = Text(QUORVEL_TRANSLATE_NOOP("Import", "keys %1-%2 of %3"),
                                  {std::to_string(w.zone->loKey), std::to_string(w.zone->hiKey), w.fileName});
    }
    facts.tally = tally;
    facts.notes = notes;
    facts.reportLines = result.reportMessages.size();
    result.largestTransposition = facts.largestTransposition;
    result.summaryMessages = SummaryMessages(facts);
}

void Remove(const std::string &folder, const std::vector<Written> &written)
{
    std::error_code ec;
    for (const Written &w : written)
        if (!w.shared) fs::remove(fs::path(folder) / w.fileName, ec);
}

// Writes a new file with `write` under the first name from `next` that is
// still free when written, and sets `name` to it: a file that appeared under
// a name since the folder was listed (another import's, anyone's) is passed
// over, never replaced. Returns the last error, or an empty text.
std::string WriteUnderFreeName(const std::string &folder, const std::function<std::string()> &next,
                               const std::function<std::string(const std::string &path)> &write, std::string &name)
{
    std::string error;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        name = next();
        const std::string path = (fs::path(folder) / name).string();
        error = write(path);
        // A failed write leaves no file of its own: one there now is another's.
        std::error_code ec;
        if (error.empty() || !fs::exists(fs::symlink_status(path, ec))) return error;
    }
    return error;
}

void ReportTuning(const Zone &zone, const KeyAndFine &pitch, std::vector<Message> &report, Tally &tally)
{
    if (pitch.key == zone.rootKey - static_cast<int>(std::floor(zone.tuneCents / 100.0))) return;
    report.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: its tuning of %2 cents takes KEY outside the keyboard; "
                                                           "FINE is left at 0"),
                          {zone.where, std::to_string(zone.tuneCents)}));
    tally.Add(Finding::FineLeftOut);
}

void ReportLoopLeftOut(const Zone &zone, std::vector<Message> &report, Tally &tally)
{
    report.push_back(LoopLeftOut(zone));
    tally.Add(Finding::LoopLeftOut);
}

std::string Decibels(double db)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f dB", db);
    return text;
}

// The layer's part at the slot's pitch and at its level and pan beside the
// slot's zone; left out, with the reason in `facts`, when it cannot be read.
void AddLayer(const Zone &zone, const Zone &layer, std::vector<LayerPart> &parts, MixFacts &facts)
{
    const int cents = (zone.rootKey - layer.rootKey) * 100 + layer.tuneCents - zone.tuneCents;
    ZoneSound sound = SoundOf(layer, cents, HeldFrames);
    facts.layerLoopsLeftOut.push_back(sound.loopLeftOut);
    facts.layerErrors.push_back(sound.error);
    if (!sound.error.Empty()) return;
    const double gain = std::pow(10.0, (zone.attenuationDb - layer.attenuationDb) / 20.0);
    const auto [left, right] = PanGains(layer.pan);
    parts.push_back({std::move(sound.pcm), sound.loop, gain * left, gain * right});
}

// The zone's sound with its layers mixed in.
MixFacts MixLayersIn(const Zone &zone, ZoneSound &sound)
{
    MixFacts facts;
    std::vector<LayerPart> parts;
    const auto [left, right] = PanGains(zone.pan);
    parts.push_back({std::move(sound.pcm), sound.loop, left, right});
    for (const Zone &layer : zone.layers) AddLayer(zone, layer, parts, facts);
    LayerMix mix = MixLayers(parts, MostValues);
    facts.unlooped = mix.unlooped;
    facts.scaledDownDb = mix.scaledDownDb;
    sound.pcm = std::move(mix.pcm);
    sound.loop = mix.loop;
    return facts;
}

// Reports what the mix left out or changed; returns the attenuation VOLUME
// is written from: a mix scaled down below full scale raises VOLUME as far
// as the zone's attenuation allows.
double ReportMix(const Zone &zone, const MixFacts &facts, std::vector<Message> &report, Tally &tally)
{
    const std::string lo = std::to_string(zone.loKey), hi = std::to_string(zone.hiKey);
    for (std::size_t l = 0; l < zone.layers.size() && l < facts.layerErrors.size(); ++l) {
        const Zone &layer = zone.layers[l];
        if (facts.layerLoopsLeftOut[l]) ReportLoopLeftOut(layer, report, tally);
        if (!facts.layerErrors[l].Empty()) {
            report.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: left out: %2"), {layer.where, facts.layerErrors[l]}));
            tally.Add(Finding::Unreadable);
            continue;
        }
        report.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: sounds with %2 over keys %3-%4; mixed into its slot at "
                                                               "its own pitch, level and pan"),
                              {NamedZone(layer), zone.where, lo, hi}));
    }
    const Message slot = Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 and its layers (keys %2-%3)"), {zone.where, lo, hi});
    if (!facts.unlooped.Empty()) {
        report.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: play unlooped: %2"), {slot, facts.unlooped}));
        tally.Add(Finding::LayersLoopApart);
    }
    if (facts.scaledDownDb <= 0.0) return zone.attenuationDb;
    const double raised = std::min(facts.scaledDownDb, std::max(0.0, zone.attenuationDb));
    const double quieter = facts.scaledDownDb - raised;
    Message line = Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: together they exceed full scale; the mix is scaled down %2"),
                        {slot, Decibels(facts.scaledDownDb)});
    if (raised > 0.0) line = Text(QUORVEL_TRANSLATE_NOOP("Import", "%1, VOLUME raised %2"), {line, Decibels(raised)});
    if (quieter >= 0.05)
        line = Text(QUORVEL_TRANSLATE_NOOP("Import", "%1; the slot plays %2 below the preset"), {line, Decibels(quieter)});
    report.push_back(line);
    return zone.attenuationDb - raised;
}

// The file an earlier kit wrote for the zone, unless this kit names it
// already: a kit naming one file in two slots would be a fault of its own.
SharedWavs::Wav *SharedFile(SharedWavs *shared, const Zone &zone, const KeyAndFine &pitch, const std::vector<Written> &written)
{
    SharedWavs::Wav *wav = shared ? shared->Find(zone, pitch) : nullptr;
    if (!wav) return nullptr;
    const bool named = std::any_of(written.begin(), written.end(), [&](const Written &w) { return w.fileName == wav->fileName; });
    return named ? nullptr : wav;
}

// Once the kit is whole: the files it wrote are there for the next kits,
// and the ones it took from earlier kits are counted as shared.
void KeepShared(SharedWavs &shared, const std::vector<Written> &written)
{
    for (const Written &w : written) {
        if (w.shared) ++shared.Find(*w.zone, w.pitch)->kits;
        else shared.Add(*w.zone, w.pitch, {w.fileName, w.loopLeftOut, 1, w.stereo, w.mix});
    }
}

}  // namespace

std::uint8_t VolumeOfAttenuation(double attenuationDb)
{
    const double volume = 127.0 * std::pow(10.0, -std::max(0.0, attenuationDb) / 20.0);
    return static_cast<std::uint8_t>(std::clamp(std::lround(volume), 0L, 127L));
}

KeyAndFine KeyAndFineOf(int rootKey, int tuneCents)
{
    const int semitones = static_cast<int>(std::floor(tuneCents / 100.0));
    KeyAndFine pitch{rootKey - semitones, tuneCents - 100 * semitones};
    if (pitch.key < 0 || pitch.key > 127) pitch = {std::clamp(rootKey, 0, 127), 0};
    return pitch;
}

namespace {

// ImportKit, its texts as messages only.
KitImport Import(const Instrument &instrument, std::size_t presetIndex, const std::string &folder,
                 const ImportProgress &progress, int velocity, SharedWavs *shared)
{
    KitImport result;
    if (presetIndex >= instrument.presets.size()) {
        result.errorMessage = Text(QUORVEL_TRANSLATE_NOOP("Import", "there is no preset %1"), {std::to_string(presetIndex + 1)});
        return result;
    }
    const Preset &preset = instrument.presets[presetIndex];
    std::vector<Message> &report = result.reportMessages;
    report = instrument.notes;
    const StereoJoin stereo = JoinStereoPairs(preset.zones);
    Selection selection = SelectZones(stereo.zones, msp::SlotCount, velocity);
    report.insert(report.end(), stereo.joined.begin(), stereo.joined.end());
    report.insert(report.end(), selection.leftOut.begin(), selection.leftOut.end());
    const std::string name = preset.name.empty() ? instrument.name : preset.name;
    KitNames names(folder);
    std::vector<Written> written;
    Tally tally = selection.tally;
    const auto fail = [&](const Message &why) {
        Remove(folder, written);
        result.errorMessage = why;
        return result;
    };
    const Message cancelled = Text(QUORVEL_TRANSLATE_NOOP("Import", "the import was cancelled"));
    for (std::size_t i = 0; i < selection.zones.size(); ++i) {
        if (progress && !progress(i, selection.zones.size())) return fail(cancelled);
        const Zone &zone = selection.zones[i];
        const KeyAndFine pitch = KeyAndFineOf(zone.rootKey, zone.tuneCents);
        if (const SharedWavs::Wav *wav = SharedFile(shared, zone, pitch, written)) {
            if (wav->loopLeftOut) ReportLoopLeftOut(zone, report, tally);
            const double attenuationDb = wav->mix ? ReportMix(zone, *wav->mix, report, tally) : zone.attenuationDb;
            ReportTuning(zone, pitch, report, tally);
            written.push_back({wav->fileName, &zone, pitch, wav->stereo, true, wav->loopLeftOut, attenuationDb, wav->mix});
            ++result.sharedSlots;
            continue;
        }
        ZoneSound sound = SoundOf(zone, 0.0, zone.layers.empty() ? 0 : HeldFrames);
        if (sound.loopLeftOut) ReportLoopLeftOut(zone, report, tally);
        double attenuationDb = zone.attenuationDb;
        std::optional<MixFacts> mix;
        if (sound.error.Empty() && !zone.layers.empty()) {
            mix = MixLayersIn(zone, sound);
            attenuationDb = ReportMix(zone, *mix, report, tally);
        }
        if (!sound.error.Empty()) {
            report.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "%1: left out: %2"), {zone.where, sound.error}));
            tally.Add(Finding::Unreadable);
            continue;
        }
        ReportTuning(zone, pitch, report, tally);
        std::string fileName;
        const std::string error = WriteUnderFreeName(
            folder, [&] { return names.Wav(name, HeardKey(zone)); },
            [&](const std::string &path) { return audio::WriteWav16(path, sound.pcm, FactsOf(pitch, sound.loop)); },
            fileName);
        if (!error.empty())
            return fail(Text(QUORVEL_TRANSLATE_NOOP("Import", "the WAV file %1 cannot be written: %2"), {fileName, error}));
        written.push_back({fileName, &zone, pitch, sound.pcm.channels == 2, false, sound.loopLeftOut, attenuationDb, mix});
    }
    if (written.empty()) {
        result.errorMessage = Text(QUORVEL_TRANSLATE_NOOP("Import", "no zone of preset \"%1\" could be imported:%2"),
                                   {name, Reasons({report.begin() + static_cast<long>(instrument.notes.size()), report.end()})});
        return result;
    }
    result.record = RecordOf(written);
    std::string mspName;
    const msp::Image image = msp::ToImage(result.record);
    const std::string error = WriteUnderFreeName(
        folder, [&] { return names.Msp(name); },
        [&](const std::string &path) { return msp::CreateMspFile(path, image); }, mspName);
    if (!error.empty())
        return fail(Text(QUORVEL_TRANSLATE_NOOP("Import", "the MSP file %1 cannot be written: %2"), {mspName, error}));
    const std::string mspPath = (fs::path(folder) / mspName).string();
    // A cancel that comes while the MSP file is written still leaves nothing.
    if (progress && !progress(selection.zones.size(), selection.zones.size())) {
        std::error_code ec;
        fs::remove(mspPath, ec);
        return fail(cancelled);
    }
    if (shared) KeepShared(*shared, written);
    result.mspPath = mspPath;
    Summarize(result, written, instrument.notes, tally, velocity);
    return result;
}

}  // namespace

KitImport ImportKit(const Instrument &instrument, std::size_t preset, const std::string &folder,
                    const ImportProgress &progress, int velocity, SharedWavs *shared)
{
    KitImport result = Import(instrument, preset, folder, progress, velocity, shared);
    result.error = result.errorMessage.English();
    result.report = kit::English(result.reportMessages);
    result.summary = kit::English(result.summaryMessages);
    return result;
}

}  // namespace instrument
