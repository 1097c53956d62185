#include "kit/KitCheck.h"

#include "kit/KeyCoverage.h"
#include "kit/PitchCache.h"
#include "kit/PitchDetection.h"
#include "kit/SampleFiles.h"
#include "kit/WavConversion.h"
#include "kit/WavFacts.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <map>
#include <set>

namespace kit {

namespace {

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }
std::string Note(int note) { return msp::NoteName(static_cast<std::uint8_t>(note)); }
std::string Span(int first, int last) { return first == last ? Note(first) : Note(first) + " to " + Note(last); }

class Checker {
public:
    Checker(const msp::MspRecord &record, const SampleLocation &location) : record_(record), location_(location) {}

    std::vector<Finding> Run()
    {
        if (record_.SampleCount > msp::SlotCount)
            Add(0, Severity::Error, "the sample count is " + std::to_string(record_.SampleCount) +
                                        ", above the 64 slots a kit has");
        const std::vector<SlotRange> ranges = UsedRanges(record_);
        for (const SlotRange &range : ranges) {
            CheckFile(range.slot);
            CheckRange(range);
        }
        CheckCoverage(CoverageOf(ranges), ranges);
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding &a, const Finding &b) { return a.slot < b.slot; });
        return findings_;
    }

private:
    void Add(int slot, Severity severity, std::string text) { findings_.push_back({slot, severity, std::move(text)}); }

    void CheckFile(int slot)
    {
        const std::string name = SlotFileName(record_, slot);
        if (name.empty()) return Add(slot, Severity::Error, "the sample has no name");
        if (!IsPortableBaseName(name))
            Add(slot, Severity::Error, "the name " + Quoted(name) +
                                           " is no 8.3 file name: FAT allows only letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~");
        CheckLetterCase(slot, name);
        const SlotFile file = FindSlotFile(lookup_, location_, name);
        if (file.match == WavMatch::Missing)
            return Add(slot, Severity::Error, "the WAV file " + Quoted(name + ".wav") + " is missing from the kit's folder");
        CheckMatch(slot, name, file);
        if (CheckSameFile(slot, file)) CheckAudio(slot, file);
    }

    void CheckMatch(int slot, const std::string &name, const SlotFile &file)
    {
        if (file.match == WavMatch::ShortName)
            Add(slot, Severity::Warning,
                Quoted(name) + " was found only as the made-up 8.3 name of " + Quoted(file.FileName()) +
                    ": copied elsewhere it may be missing or be another file (Kit > Rename WAV Files to Sample Names)");
        if (file.match == WavMatch::LetterCase)
            Add(slot, Severity::Warning,
                Quoted(name) + " was found as " + Quoted(file.FileName()) +
                    " only by ignoring letter case: where case counts it may be missing");
    }

    // False when an earlier slot names the same file, which it has checked already.
    bool CheckSameFile(int slot, const SlotFile &file)
    {
        const auto [it, fresh] = slotOfFile_.emplace(file.path, slot);
        if (fresh) return true;
        Add(slot, Severity::Warning,
            "names the same file as slot " + std::to_string(it->second) + " (" + Quoted(file.FileName()) + ")");
        return false;
    }

    void CheckAudio(int slot, const SlotFile &file)
    {
        const std::string name = Quoted(file.FileName());
        const WavFacts facts = ReadWavFacts(file.path, {.sound = true});
        if (!facts.readable) return Add(slot, Severity::Error, name + " cannot be read as audio: " + facts.error);
        if (!facts.wav)
            return Add(slot, Severity::Error,
                       name + " is no WAV file: it is " + facts.container + ", " + facts.encoding);
        if (facts.frames <= 1 || !facts.audible)
            return Add(slot, Severity::Error, name + " plays nothing: it holds " + NothingHeld(facts));
        CheckFormat(slot, name, facts);
        if (facts.loop) CheckLoop(slot, name, *facts.loop, facts.frames);
        const auto pitch = FilePitch(file.path);
        if (!pitch) return;
        const bool rootWarned = facts.rootKey && CheckRootKey(slot, file, *facts.rootKey, facts.rootFraction, *pitch);
        // A KEY taken from a root key already warned about would say the same again.
        if (!rootWarned || *facts.rootKey != record_.Pitch[slot].Key) CheckKey(slot, file, *pitch);
    }

    // The kit player repeats a forward loop while a note is held; what it cannot play is said once.
    void CheckLoop(int slot, const std::string &name, const audio::SampleLoop &loop, std::int64_t frames)
    {
        using Kind = audio::SampleLoop::Kind;
        // As stored: the loop's last frame, not one past it.
        const std::string span = "its smpl loop from frame " + std::to_string(loop.Start) + " to " +
                                 std::to_string(static_cast<std::uint32_t>(loop.End - 1));
        if (loop.Start >= loop.End)
            return Add(slot, Severity::Warning, name + ": " + span + " is empty; the note plays without it");
        if (!loop.PlayableIn(static_cast<std::size_t>(frames)))
            return Add(slot, Severity::Warning,
                       name + ": " + span + " runs past its last frame (" + std::to_string(frames - 1) +
                           "); the note plays without it");
        if (loop.Direction == Kind::Forward) return;
        const char *kind = loop.Direction == Kind::Alternating ? "alternating"
                           : loop.Direction == Kind::Backward  ? "backward"
                                                               : "of an unknown kind";
        Add(slot, Severity::Warning, name + ": " + span + " is " + kind + "; the kit player plays it forward");
    }

    static std::string Heard(double pitch)
    {
        const auto heard = NearestNote(pitch);
        char hertz[32];
        std::snprintf(hertz, sizeof hertz, "%.1f Hz", pitch);
        return heard ? Note(*heard) + " (" + hertz + ")" : std::string(hertz);
    }

    // What the instrument cannot play as it is: the export's conversion
    // makes 16-bit 44.1 kHz PCM of any encoding and rate, but keeps the channels.
    void CheckFormat(int slot, const std::string &name, const WavFacts &facts)
    {
        const std::string held = name + " holds " + facts.encoding + " at " + std::to_string(facts.rate) + " Hz, not ";
        const std::string convert =
            ": Export Kit to Folder can convert it (\"Convert samples to 16-bit 44.1 kHz PCM\", or --export --convert)";
        if (!facts.pcm16Wav) Add(slot, Severity::Warning, held + "16-bit PCM" + convert);
        else if (facts.rate != InstrumentRate) Add(slot, Severity::Warning, held + "44100 Hz" + convert);
        if (facts.channels > 2)
            Add(slot, Severity::Warning,
                name + " has " + std::to_string(facts.channels) +
                    " channels: the instrument plays mono and stereo only, and no conversion mixes it down");
    }

    // Two names one file on a FAT stick, which ignores letter case.
    void CheckLetterCase(int slot, const std::string &name)
    {
        const auto [it, fresh] = slotOfLowerName_.emplace(Lower(name), slot);
        if (fresh) return;
        const std::string other = SlotFileName(record_, it->second);
        if (other != name)
            Add(slot, Severity::Error,
                "the name " + Quoted(name) + " differs from slot " + std::to_string(it->second) + "'s " +
                    Quoted(other) + " only in letter case: on a FAT stick, as the instrument reads it, both name one file");
    }

    static std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    static std::string NothingHeld(const WavFacts &facts)
    {
        if (facts.frames == 0) return "no sample frames";
        if (facts.frames == 1) return "a single sample frame";
        return "only silence";
    }

    // A smpl chunk written by another program may name a note the sample
    // does not sound. True when it does.
    bool CheckRootKey(int slot, const SlotFile &file, int rootKey, double fraction, double pitch)
    {
        if (!MoreThanASemitoneFrom(pitch, rootKey + fraction)) return false;
        Add(slot, Severity::Warning,
            "the smpl chunk of " + Quoted(file.FileName()) + " gives the root key " + Note(rootKey) +
                ", but it sounds near " + Heard(pitch));
        return true;
    }

    // The sample plays unchanged on KEY once FINE has raised it: its sound
    // lies FINE cents below KEY, as an import writes it.
    void CheckKey(int slot, const SlotFile &file, double pitch)
    {
        const int key = record_.Pitch[slot].Key;
        const int fine = msp::FineShown(record_.Pitch[slot].Fine);
        if (!MoreThanASemitoneFrom(pitch, key - fine / 100.0)) return;
        const auto heard = NearestNote(pitch);
        Add(slot, Severity::Warning,
            "KEY " + Note(key) + (fine != 0 ? " with FINE " + std::to_string(fine) : std::string()) +
                " is not the note " + Quoted(file.FileName()) + " sounds: it sounds near " + Heard(pitch) +
                (heard ? OctavesApart(*heard - key) : std::string()));
    }

    // ", an octave below", ", 2 octaves above": when the two lie about whole octaves apart.
    static std::string OctavesApart(int semitones)
    {
        const long octaves = std::lround(semitones / 12.0);
        if (octaves == 0 || std::abs(semitones - 12 * octaves) > 1) return {};
        return ", " + (std::abs(octaves) == 1 ? std::string("an octave") : std::to_string(std::abs(octaves)) + " octaves") +
               (octaves < 0 ? " below" : " above");
    }

    void CheckRange(const SlotRange &range)
    {
        if (range.Reversed())
            return Add(range.slot, Severity::Error,
                       "START " + msp::StartKeyText(record_.StartKey[range.slot]) + " is above END " + Note(range.last));
        if (!range.Holds(range.key))
            Add(range.slot, Severity::Warning,
                "KEY " + Note(range.key) + " is outside its range " + Span(range.first, range.last));
    }

    // Slots whose every note an earlier slot plays in one finding; one
    // finding a slot for the partial overlaps that remain.
    void CheckCoverage(const KeyCoverage &coverage, const std::vector<SlotRange> &ranges)
    {
        const NeverHeard never = NeverHeardOf(coverage, ranges);
        if (!never.silent.empty()) {
            const bool one = never.silent.size() == 1, onePlayer = never.players.size() == 1;
            const bool first = onePlayer && *never.players.begin() == 1;
            Add(0, Severity::Warning,
                SlotList(never.silent) + (one ? " is" : " are") + " never heard: " +
                    SlotList(never.players) + (first ? ", listed first, " : ", listed earlier, ") +
                    (onePlayer ? "plays" : "play") + (one ? " all its keys" : " all their keys") +
                    "; Kit > Map Keys splits the keyboard");
        }
        std::map<int, std::string> overlapsOf;
        for (const Overlap &o : coverage.overlaps) {
            if (never.silent.count(o.slotA) || never.silent.count(o.slotB)) continue;
            std::string &text = overlapsOf[o.slotA];
            text += (text.empty() ? "" : ", ") + ("slot " + std::to_string(o.slotB)) + " on " +
                    Span(o.notes.first, o.notes.last);
        }
        for (const auto &[slot, text] : overlapsOf) {
            const SlotRange &range = ranges[msp::SlotIndex(slot)];
            Add(slot, Severity::Warning, "its range " + Span(range.first, range.last) + " overlaps " + text);
        }
        for (const NoteSpan &gap : coverage.gaps)
            Add(0, Severity::Warning, "no slot plays " + Span(gap.first, gap.last));
    }

    // "slot 4", "slots 2 to 25", "slots 1, 3 and 7 to 9".
    static std::string SlotList(const std::set<int> &slots)
    {
        std::vector<std::string> runs;
        for (auto it = slots.begin(); it != slots.end();) {
            const int first = *it;
            int last = first;
            while (++it != slots.end() && *it == last + 1) ++last;
            if (last - first >= 2) runs.push_back(std::to_string(first) + " to " + std::to_string(last));
            else
                for (int slot = first; slot <= last; ++slot) runs.push_back(std::to_string(slot));
        }
        std::string text = slots.size() == 1 ? "slot " : "slots ";
        for (std::size_t i = 0; i < runs.size(); ++i)
            text += (i == 0 ? "" : i + 1 == runs.size() ? " and " : ", ") + runs[i];
        return text;
    }

    const msp::MspRecord &record_;
    const SampleLocation &location_;
    msp::WavLookup lookup_;
    std::map<std::string, int> slotOfFile_;
    std::map<std::string, int> slotOfLowerName_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckKit(const msp::MspRecord &record, const SampleLocation &location)
{
    return Checker(record, location).Run();
}

bool HasError(const std::vector<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

std::string FindingLine(const Finding &finding)
{
    const std::string where = finding.slot == 0 ? "kit" : "slot " + std::to_string(finding.slot);
    const char *severity = finding.severity == Severity::Error ? "error" : "warning";
    return where + ": " + severity + ": " + finding.text;
}

}  // namespace kit
