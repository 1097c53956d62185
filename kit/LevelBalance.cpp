/*
 * Turns the loudness of a kit's WAV files into VOLUME values. MeasureKitLevels finds each listed
 * slot's file and has MeasureLevel stream it through a libebur128 meter. BalancedRecord then takes
 * the quietest measured level as the target and lowers the louder slots towards it through
 * BalancedVolume. The summary functions read the balanced record together with the same levels, so
 * they come last. A failure travels as a SampleLevel with `measured` false and a reason, and
 * leaves that slot's VOLUME alone.
 */
#include "kit/LevelBalance.h"

#include "audio/SoundFileHandle.h"
#include "kit/SampleFiles.h"
#include "msp/ReadOnlyFile.h"

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace kit {

namespace {

constexpr double ShortestForLoudness = 0.4;  // seconds: one gating block of the integrated loudness
constexpr sf_count_t BlockFrames = 8192;
constexpr int MostChannels = 64;  // a damaged header may claim any count

// ebur128_destroy wants the address of the pointer, to null it; here it nulls only this
// parameter's copy, which is enough as unique_ptr drops its own.
struct MeterCloser {
    void operator()(ebur128_state *state) const { ebur128_destroy(&state); }
};

SampleLevel Failed(Message why)
{
    SampleLevel level;
    level.error = std::move(why);
    return level;
}

// Makes the literal a template through Text. Passed straight to Message it would become a plain
// text, shown untranslated in every language.
SampleLevel Failed(const char *why) { return Failed(Text(why)); }

// The highest sample peak over the channels, in dBFS.
double PeakDb(ebur128_state *meter, int channels)
{
    double highest = 0;
    for (int c = 0; c < channels; ++c) {
        double peak = 0;
        if (ebur128_sample_peak(meter, static_cast<unsigned>(c), &peak) == EBUR128_SUCCESS) highest = std::max(highest, peak);
    }
    // A peak of 0.5 gives about -6.0 dBFS. Zero has no logarithm, so it becomes minus infinity,
    // which MeasureLevel reports as silence.
    return highest > 0 ? 20 * std::log10(highest) : -HUGE_VAL;
}

// Moves the frames whose every value is finite to the front and returns how
// many there are: one NaN or infinity in a damaged file would make the whole
// measurement NaN, where the rest of the sound is still there to measure.
std::size_t FiniteFrames(std::vector<float> &block, std::size_t frames, int channels)
{
    const auto width = static_cast<std::size_t>(channels);
    std::size_t kept = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto first = block.begin() + static_cast<std::ptrdiff_t>(f * width);
        // A frame is dropped whole even when one channel alone is bad, so that the channels stay
        // in step.
        if (!std::all_of(first, first + static_cast<std::ptrdiff_t>(width), [](float v) { return std::isfinite(v); }))
            continue;
        // Copying starts only once a frame has been dropped: with frames 0 and 2 of three finite,
        // frame 2 moves to place 1 and 2 is returned. The target lies at least a whole frame
        // before the source, so the two never overlap.
        if (kept != f)
            std::copy(first, first + static_cast<std::ptrdiff_t>(width),
                      block.begin() + static_cast<std::ptrdiff_t>(kept * width));
        ++kept;
    }
    return kept;
}

std::string Decibels(double db)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", db);
    return text;
}

}  // namespace

SampleLevel MeasureLevel(const std::string &path)
{
    // Declared before `file` and so destroyed after it: SF_FALSE tells libsndfile to leave the
    // descriptor open when it closes, and reading needs it open until then.
    const msp::ReadOnlyFile source(path);
    if (!source.IsOpen()) return Failed(source.Error());
    SF_INFO info{};
    const audio::SoundFileHandle file(sf_open_fd(source.Descriptor(), SFM_READ, &info, SF_FALSE));
    // With no handle to ask, a null argument makes libsndfile describe the last failed open.
    if (!file)
        return Failed(Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "it cannot be read as audio: %1"), {sf_strerror(nullptr)}));
    // Must come before the casts to unsigned and the block's size below, which rely on a positive,
    // bounded channel count.
    if (info.channels <= 0 || info.channels > MostChannels || info.samplerate <= 0)
        return Failed(Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "its header gives %1 channel(s) at %2 Hz"),
                           {std::to_string(info.channels), std::to_string(info.samplerate)}));
    // Both modes are asked for at the start, because whether the loudness or the peak is needed is
    // known only once the frames have been counted.
    const std::unique_ptr<ebur128_state, MeterCloser> meter(ebur128_init(
        static_cast<unsigned>(info.channels), static_cast<unsigned long>(info.samplerate),
        EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK));
    if (!meter)
        return Failed(Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "the loudness meter refused %1 Hz"),
                           {std::to_string(info.samplerate)}));
    // The player sounds a mono sample on both sides: it is heard as loud as the same on two channels.
    if (info.channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);

    std::vector<float> block(static_cast<std::size_t>(BlockFrames * info.channels));
    std::size_t frames = 0;
    for (sf_count_t got; (got = sf_readf_float(file.get(), block.data(), BlockFrames)) > 0;) {
        const std::size_t finite = FiniteFrames(block, static_cast<std::size_t>(got), info.channels);
        if (ebur128_add_frames_float(meter.get(), block.data(), finite) != EBUR128_SUCCESS)
            return Failed(QUORVEL_TRANSLATE_NOOP("LevelBalance", "the loudness meter failed"));
        // Only finite frames count towards the length, so a long file with little intact sound may
        // still be measured by its peak.
        frames += finite;
    }

    SampleLevel level;
    // At 44100 Hz the limit is 17640 frames: a sample of 10000 goes by its peak, one of 20000 by
    // its loudness.
    level.byPeak = double(frames) < ShortestForLoudness * info.samplerate;
    if (level.byPeak) {
        level.db = PeakDb(meter.get(), info.channels);
    } else if (ebur128_loudness_global(meter.get(), &level.db) != EBUR128_SUCCESS) {
        return Failed(QUORVEL_TRANSLATE_NOOP("LevelBalance", "the loudness meter failed"));
    }
    // The meter gives minus infinity when no block passes its gate, and PeakDb does so for silence
    // or a file without frames. Such a value must not pass as measured: as the quietest level it
    // would drag every other slot's VOLUME down to 1.
    if (!std::isfinite(level.db))
        return Failed(level.byPeak ? QUORVEL_TRANSLATE_NOOP("LevelBalance", "it is silent")
                                   : QUORVEL_TRANSLATE_NOOP("LevelBalance", "it is silent or below the -70 LUFS gate"));
    level.measured = true;
    return level;
}

// Gives one entry for each listed slot, in slot order from 1, including those that failed, so the
// summary can name them all.
std::vector<SlotLevel> MeasureKitLevels(const msp::MspRecord &record, const SampleLocation &location)
{
    std::vector<SlotLevel> levels;
    std::map<std::string, SampleLevel> byFile;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot) {
        SlotLevel level{slot, {}, {}};
        const SlotFile file = FindSlotFile(location, SlotFileName(record, slot));
        if (file.match == WavMatch::Missing) {
            level.level = Failed(QUORVEL_TRANSLATE_NOOP("LevelBalance", "its WAV file is missing"));
        } else {
            level.fileName = file.FileName();
            auto known = byFile.find(file.path);
            // Failures are kept in the map too, so an unreadable file shared by several slots is
            // tried once and gives each the same reason.
            if (known == byFile.end()) known = byFile.emplace(file.path, MeasureLevel(file.path)).first;
            level.level = known->second;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// With the quietest at -20 dB, a sample at -14 dB gets 127 * 10^(-6/20) = 63.7, rounded to 64, and
// the quietest itself gets 127. One 50 dB louder would round to 0 and is raised to 1.
int BalancedVolume(double db, double quietest)
{
    const double volume = 127.0 * std::pow(10.0, (quietest - db) / 20.0);
    return std::clamp(static_cast<int>(std::lround(volume)), 1, 127);
}

// Also true for an empty list.
bool NothingMeasured(const std::vector<SlotLevel> &levels)
{
    return std::none_of(levels.begin(), levels.end(), [](const SlotLevel &l) { return l.level.measured; });
}

// Takes two passes, since the quietest level must be known before any VOLUME is set. When nothing
// was measured, `quietest` stays infinite but is never used, and the copy comes back unchanged.
msp::MspRecord BalancedRecord(const msp::MspRecord &record, const std::vector<SlotLevel> &levels)
{
    double quietest = HUGE_VAL;
    for (const SlotLevel &l : levels)
        if (l.level.measured) quietest = std::min(quietest, l.level.db);
    msp::MspRecord balanced = record;
    for (const SlotLevel &l : levels)
        if (l.level.measured) balanced.Volume[l.slot] = static_cast<std::uint8_t>(BalancedVolume(l.level.db, quietest));
    return balanced;
}

// `balanced` must already hold the new volumes, as they are read from it and not worked out again
// here.
std::vector<Message> BalanceSummaryLines(const msp::MspRecord &balanced, const std::vector<SlotLevel> &levels)
{
    std::vector<Message> lines;
    for (const SlotLevel &l : levels) {
        const std::string name = SlotFileName(balanced, l.slot);
        const std::string volume = std::to_string(balanced.Volume[l.slot]);
        const Message level =
            !l.level.measured ? Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "VOLUME %1 kept: %2"), {volume, l.level.error})
            : l.level.byPeak  ? Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "%1 dBFS peak, VOLUME %2"), {Decibels(l.level.db), volume})
                              : Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "%1 LUFS, VOLUME %2"), {Decibels(l.level.db), volume});
        // The level goes in as a Message of its own, so that the window can translate it apart
        // from the line around it. A nameless slot without a file may read "3 (no name): VOLUME
        // 100 kept: its WAV file is missing".
        lines.push_back(Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "%1 %2: %3"),
                             {std::to_string(l.slot),
                              name.empty() ? Text(QUORVEL_TRANSLATE_NOOP("LevelBalance", "(no name)")) : Message(name), level}));
    }
    return lines;
}

std::string BalanceSummary(const msp::MspRecord &balanced, const std::vector<SlotLevel> &levels)
{
    std::string text;
    for (const Message &line : BalanceSummaryLines(balanced, levels)) text += line.English() + "\n";
    return text;
}

}  // namespace kit
