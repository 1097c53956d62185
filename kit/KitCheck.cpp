/*
 * Checks a kit's record and its WAV files and returns what it finds as a list. CheckKit makes one
 * Checker for one run: Run takes the ranges from UsedRanges, checks each slot's file and then its
 * range, and last compares the ranges with one another. Two maps shared by the slot checks
 * remember the first slot that used a file path or a lower-cased name, so later slots are reported
 * against it. Findings about the whole kit carry slot 0, and the final sort puts them first.
 */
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
// The cast keeps only the low 8 bits, so callers must pass a note that fits: -1 would be named as
// 255.
std::string Note(int note) { return msp::NoteName(static_cast<std::uint8_t>(note)); }
// A range of one note reads as that note alone, not as "x to x".
Message Span(int first, int last)
{
    return first == last ? Message(Note(first)) : Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 to %2"), {Note(first), Note(last)});
}

// Good for a single Run: the maps and findings_ are filled as it goes and never cleared, so a
// second Run on the same object would report every file as already used. It holds references to
// the record and the location, which must outlive it.
class Checker {
public:
    Checker(const msp::MspRecord &record, const SampleLocation &location) : record_(record), location_(location) {}

    std::vector<Finding> Run()
    {
        // A count that is too high does not end the run; the slots that UsedRanges gives are still
        // checked.
        if (record_.SampleCount > msp::SlotCount)
            Add(0, Severity::Error,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the sample count is %1, above the 64 slots a kit has"), {std::to_string(record_.SampleCount)}));
        const std::vector<SlotRange> ranges = UsedRanges(record_);
        for (const SlotRange &range : ranges) {
            CheckFile(range.slot);
            CheckRange(range);
        }
        // Needs all ranges at once, so it runs after the loop. It adds findings for slots as well
        // as for the kit, which is why the list has to be sorted afterwards.
        CheckCoverage(CoverageOf(ranges), ranges);
        // The sort must be stable: within a slot the findings stay in the order they were added,
        // so file findings come before the range finding, and overlaps come last.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding &a, const Finding &b) { return a.slot < b.slot; });
        return findings_;
    }

private:
    void Add(int slot, Severity severity, Message message) { findings_.push_back(MakeFinding(slot, severity, std::move(message))); }

    // Goes from the name to the file to the sound, and stops where the next step would have
    // nothing to work on: without a name there is nothing to look up, without a file nothing to
    // read. A name that is not portable is reported but still looked up, since the file may exist
    // here under it.
    void CheckFile(int slot)
    {
        const std::string name = SlotFileName(record_, slot);
        if (name.empty())
            return Add(slot, Severity::Error, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the sample has no name")));
        if (!IsPortableBaseName(name))
            Add(slot, Severity::Error,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the name %1 is no 8.3 file name: FAT allows only letters, "
                                                        "digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~"), {Quoted(name)}));
        // Stands before the lookup so that two names differing only in case are reported even when
        // their WAV files are missing.
        CheckLetterCase(slot, name);
        const SlotFile file = FindSlotFile(lookup_, location_, name);
        if (file.match == WavMatch::Missing)
            return Add(slot, Severity::Error, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the WAV file %1 is missing "
                                                                                      "from the kit's folder"), {Quoted(name + ".wav")}));
        CheckMatch(slot, name, file);
        if (CheckSameFile(slot, file)) CheckAudio(slot, file);
    }

    // Reports only the two indirect ways of finding a file, by short name or by ignoring case. Any
    // other match adds nothing. The sample's audio is still checked after either warning.
    void CheckMatch(int slot, const std::string &name, const SlotFile &file)
    {
        if (file.match == WavMatch::ShortName)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 was found only as the made-up 8.3 name of %2: copied "
                                                        "elsewhere it may be missing or be another file (Kit > Rename "
                                                        "WAV Files to Sample Names)"),
                     {Quoted(name), Quoted(file.FileName())}));
        if (file.match == WavMatch::LetterCase)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 was found as %2 only by ignoring letter case: where case "
                                                        "counts it may be missing"),
                     {Quoted(name), Quoted(file.FileName())}));
    }

    // False when an earlier slot names the same file, which it has checked already.
    bool CheckSameFile(int slot, const SlotFile &file)
    {
        // emplace leaves an existing entry alone, so it->second stays the first slot that used the
        // path. If slots 2, 5 and 9 share a file, both 5 and 9 are reported against slot 2.
        const auto [it, fresh] = slotOfFile_.emplace(file.path, slot);
        if (fresh) return true;
        Add(slot, Severity::Warning,
            Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "names the same file as slot %1 (%2)"), {std::to_string(it->second), Quoted(file.FileName())}));
        return false;
    }

    // Each early return guards the steps below it: an unreadable file has no facts to judge,
    // another container gets only the finding that it is no WAV, and a sample of one frame or of
    // silence has no format, loop or pitch worth reporting. Format and loop are checked before the
    // pitch, because a sample without a detected pitch ends the method there.
    void CheckAudio(int slot, const SlotFile &file)
    {
        const std::string name = Quoted(file.FileName());
        const WavFacts facts = ReadWavFacts(file.path, {.sound = true});
        if (!facts.readable) return Add(slot, Severity::Error, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 cannot be read as audio: %2"), {name, facts.error}));
        if (!facts.wav)
            return Add(slot, Severity::Error,
                       Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 is no WAV file: it is %2, %3"), {name, facts.container, facts.encoding}));
        if (facts.frames <= 1 || !facts.audible)
            return Add(slot, Severity::Error, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 plays nothing: it holds %2"), {name, NothingHeld(facts)}));
        CheckFormat(slot, name, facts);
        if (facts.loop) CheckLoop(slot, name, *facts.loop, facts.frames);
        const auto pitch = FilePitch(file.path);
        if (!pitch) return;
        // With root key 60, a sound near 67 and KEY 60, only the root key finding is added. With
        // KEY 62 the KEY is a separate mistake, so CheckKey runs as well. It also runs when the
        // chunk gives no root key or the root key agrees with the sound.
        const bool rootWarned = facts.rootKey && CheckRootKey(slot, file, *facts.rootKey, facts.rootFraction, *pitch);
        // A KEY taken from a root key already warned about would say the same again.
        if (!rootWarned || *facts.rootKey != record_.Pitch[slot].Key) CheckKey(slot, file, *pitch);
    }

    // The kit player repeats a forward loop while a note is held; what it cannot play is said once.
    void CheckLoop(int slot, const std::string &name, const audio::SampleLoop &loop, std::int64_t frames)
    {
        using Kind = audio::SampleLoop::Kind;
        // As stored: the loop's last frame, not one past it.
        const std::string first = std::to_string(loop.Start);
        // End is one past the last frame, so a loop over frames 100 to 199 has End 200 and is
        // shown as 199. The cast keeps the result an unsigned 32-bit number: an End of 0 shows as
        // 4294967295 rather than as -1.
        const std::string last = std::to_string(static_cast<std::uint32_t>(loop.End - 1));
        if (loop.Start >= loop.End)
            return Add(slot, Severity::Warning,
                       Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1: its smpl loop from frame %2 to %3 is empty; the "
                                                               "note plays without it"), {name, first, last}));
        // Comes after the test for an empty loop, so that a loop with Start at or above End is
        // called empty and not too long. Frames count from 0, hence frames - 1 as the last one in
        // the message.
        if (!loop.PlayableIn(static_cast<std::size_t>(frames)))
            return Add(slot, Severity::Warning,
                       Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1: its smpl loop from frame %2 to %3 runs past its "
                                                               "last frame (%4); the note plays without it"),
                            {name, first, last, std::to_string(frames - 1)}));
        // Only a loop that can be played gets this far, so the kind is never reported together
        // with an empty or overlong loop.
        if (loop.Direction == Kind::Forward) return;
        const char *kind = loop.Direction == Kind::Alternating ? QUORVEL_TRANSLATE_NOOP("KitCheck", "alternating")
                           : loop.Direction == Kind::Backward  ? QUORVEL_TRANSLATE_NOOP("KitCheck", "backward")
                                                               : QUORVEL_TRANSLATE_NOOP("KitCheck", "of an unknown kind");
        Add(slot, Severity::Warning,
            Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1: its smpl loop from frame %2 to %3 is %4; the kit player "
                                                    "plays it forward"), {name, first, last, Text(kind)}));
    }

    // Gives the nearest note with the frequency after it in brackets, or only the frequency, such
    // as "440.0 Hz", when NearestNote has no note for the pitch.
    static Message Heard(double pitch)
    {
        const auto heard = NearestNote(pitch);
        char hertz[32];
        std::snprintf(hertz, sizeof hertz, "%.1f Hz", pitch);
        return heard ? Text("%1 (%2)", {Note(*heard), std::string(hertz)}) : Message(hertz);
    }

    // What the instrument cannot play as it is: the export's conversion
    // makes 16-bit 44.1 kHz PCM of any encoding and rate, but keeps the channels.
    void CheckFormat(int slot, const std::string &name, const WavFacts &facts)
    {
        // Shared by the first two findings, which fill in the same name, encoding and rate. They
        // exclude each other: a 24-bit file at 48000 Hz gets only the first, whose text already
        // shows the rate. The channel count is tested apart from them, so it can add a second
        // finding.
        const std::vector<Message> held{name, facts.encoding, std::to_string(facts.rate)};
        if (!facts.pcm16Wav)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 holds %2 at %3 Hz, not 16-bit PCM: Export Kit to Folder "
                                                        "can convert it (\"Convert samples to 16-bit 44.1 kHz PCM\", "
                                                        "or --export --convert)"),
                     held));
        else if (facts.rate != InstrumentRate)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 holds %2 at %3 Hz, not 44100 Hz: Export Kit to Folder can "
                                                        "convert it (\"Convert samples to 16-bit 44.1 kHz PCM\", or "
                                                        "--export --convert)"),
                     held));
        if (facts.channels > 2)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 has %2 channels: the instrument plays mono and stereo "
                                                        "only, and no conversion mixes it down"),
                     {name, std::to_string(facts.channels)}));
    }

    // Two names one file on a FAT stick, which ignores letter case.
    void CheckLetterCase(int slot, const std::string &name)
    {
        // Keyed by the lower-cased name and holding the first slot that had it. With "Kick" in
        // slot 1 and "KICK" in slot 2, slot 2 gets the error. A later "Kick" is spelled as in slot
        // 1 and gets none here; CheckSameFile deals with slots that name one file.
        const auto [it, fresh] = slotOfLowerName_.emplace(Lower(name), slot);
        if (fresh) return;
        const std::string other = SlotFileName(record_, it->second);
        if (other != name)
            Add(slot, Severity::Error,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the name %1 differs from slot %2's %3 only in letter case: "
                                                        "on a FAT stick, as the instrument reads it, both name one file"),
                     {Quoted(name), std::to_string(it->second), Quoted(other)}));
    }

    static std::string Lower(std::string text)
    {
        // The lambda takes an unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char above 127 can be.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    // Meant for samples CheckAudio has found to play nothing: once 0 and 1 frames are ruled out,
    // silence is the only reason left.
    static Message NothingHeld(const WavFacts &facts)
    {
        if (facts.frames == 0) return Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "no sample frames"));
        if (facts.frames == 1) return Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "a single sample frame"));
        return Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "only silence"));
    }

    // A smpl chunk written by another program may name a note the sample
    // does not sound. True when it does.
    bool CheckRootKey(int slot, const SlotFile &file, int rootKey, double fraction, double pitch)
    {
        // The fraction is in semitones and belongs to the note: root key 60 with fraction 0.5 is
        // compared as 60.5. The return value tells CheckAudio whether a finding was added.
        if (!MoreThanASemitoneFrom(pitch, rootKey + fraction)) return false;
        Add(slot, Severity::Warning,
            Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "the smpl chunk of %1 gives the root key %2, but it sounds near %3"),
                 {Quoted(file.FileName()), Note(rootKey), Heard(pitch)}));
        return true;
    }

    // The sample plays unchanged on KEY once FINE has raised it: its sound
    // lies FINE cents below KEY, as an import writes it.
    void CheckKey(int slot, const SlotFile &file, double pitch)
    {
        const int key = record_.Pitch[slot].Key;
        const int fine = msp::FineShown(record_.Pitch[slot].Fine);
        // FINE is in cents, so KEY 60 with FINE 50 expects a sound at 59.5, and with FINE -20 one
        // at 60.2. Leaving FINE out would warn about samples that are in tune once it is applied.
        if (!MoreThanASemitoneFrom(pitch, key - fine / 100.0)) return;
        const auto heard = NearestNote(pitch);
        // Compares whole notes and leaves FINE out. A heard note of 48 under KEY 60 gives -12,
        // which reads ", an octave below". When no octave fits, the message is empty and the
        // finding ends after the heard pitch.
        const Message apart = heard ? OctavesApart(*heard - key) : Message();
        if (fine == 0)
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "KEY %1 is not the note %2 sounds: it sounds near %3%4"),
                     {Note(key), Quoted(file.FileName()), Heard(pitch), apart}));
        else
            Add(slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "KEY %1 with FINE %2 is not the note %3 sounds: it sounds "
                                                        "near %4%5"),
                     {Note(key), std::to_string(fine), Quoted(file.FileName()), Heard(pitch), apart}));
    }

    // ", an octave below", ", 2 octaves above": when the two lie about whole octaves apart.
    static Message OctavesApart(int semitones)
    {
        // Rounds to the nearest number of octaves and then allows one semitone either way. 25
        // semitones round to 2 octaves and miss 24 by 1, so they count as 2 octaves above. 7
        // semitones round to 1 octave but miss 12 by 5, so nothing is said; 5 round to 0 octaves.
        const long octaves = std::lround(semitones / 12.0);
        if (octaves == 0 || std::abs(semitones - 12 * octaves) > 1) return {};
        if (std::abs(octaves) == 1) return Text(octaves < 0 ? QUORVEL_TRANSLATE_NOOP("KitCheck", ", an octave below") : QUORVEL_TRANSLATE_NOOP("KitCheck", ", an octave above"));
        return Text(octaves < 0 ? QUORVEL_TRANSLATE_NOOP("KitCheck", ", %1 octaves below") : QUORVEL_TRANSLATE_NOOP("KitCheck", ", %1 octaves above"),
                    {std::to_string(std::abs(octaves))});
    }

    // A reversed range gets the error alone, since asking whether KEY lies within it would only
    // repeat the problem. START goes through StartKeyText because it is stored one below the note
    // it shows, while END is named directly.
    void CheckRange(const SlotRange &range)
    {
        if (range.Reversed())
            return Add(range.slot, Severity::Error,
                       Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "START %1 is above END %2"), {msp::StartKeyText(record_.StartKey[range.slot]), Note(range.last)}));
        if (!range.Holds(range.key))
            Add(range.slot, Severity::Warning,
                Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "KEY %1 is outside its range %2"), {Note(range.key), Span(range.first, range.last)}));
    }

    // Slots whose every note an earlier slot plays in one finding; one
    // finding a slot for the partial overlaps that remain.
    void CheckCoverage(const KeyCoverage &coverage, const std::vector<SlotRange> &ranges)
    {
        // Found first because the overlaps below leave these slots out: a slot that is covered
        // completely would otherwise be reported again for each slot it overlaps.
        const NeverHeard never = NeverHeardOf(coverage, ranges);
        if (!never.silent.empty()) {
            const bool one = never.silent.size() == 1, onePlayer = never.players.size() == 1;
            const bool first = onePlayer && *never.players.begin() == 1;
            // The sentence depends on how many slots are silent (is or are, its or their) and how
            // many cover them (plays or play). "Listed first" is used only when the single
            // covering slot is slot 1. Each form is a whole sentence, so a translation need not be
            // pieced together.
            const char *form =
                first ? (one ? QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 is never heard: %2, listed first, plays all its "
                                                                  "keys; Kit > Map Keys splits the keyboard")
                             : QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 are never heard: %2, listed first, plays all "
                                                                  "their keys; Kit > Map Keys splits the keyboard"))
                : onePlayer
                    ? (one ? QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 is never heard: %2, listed earlier, plays all its "
                                                                "keys; Kit > Map Keys splits the keyboard")
                           : QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 are never heard: %2, listed earlier, plays all "
                                                                "their keys; Kit > Map Keys splits the keyboard"))
                    : (one ? QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 is never heard: %2, listed earlier, play all its "
                                                                "keys; Kit > Map Keys splits the keyboard")
                           : QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 are never heard: %2, listed earlier, play all "
                                                                "their keys; Kit > Map Keys splits the keyboard"));
            // One finding for the whole kit, however many slots are silent. SlotList needs a set
            // that is not empty, which the test above ensures for the silent slots.
            Add(0, Severity::Warning, Text(form, {SlotList(never.silent), SlotList(never.players)}));
        }
        // Gathers the overlaps by slotA, so each pair is told once, at slotA, and not again at
        // slotB. Further overlaps are joined with commas: "slot 3 on ..., slot 5 on ...".
        std::map<int, Message> overlapsOf;
        for (const Overlap &o : coverage.overlaps) {
            if (never.silent.count(o.slotA) || never.silent.count(o.slotB)) continue;
            const Message overlap = Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "slot %1 on %2"), {std::to_string(o.slotB), Span(o.notes.first, o.notes.last)});
            const auto [it, fresh] = overlapsOf.emplace(o.slotA, overlap);
            if (!fresh) it->second = Text("%1, %2", {it->second, overlap});
        }
        for (const auto &[slot, overlaps] : overlapsOf) {
            // Relies on `ranges` holding each slot's range at that slot's index.
            const SlotRange &range = ranges[msp::SlotIndex(slot)];
            Add(slot, Severity::Warning, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "its range %1 overlaps %2"), {Span(range.first, range.last), overlaps}));
        }
        for (const NoteSpan &gap : coverage.gaps)
            Add(0, Severity::Warning, Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "no slot plays %1"), {Span(gap.first, gap.last)}));
    }

    // "slot 4", "slots 2 to 25", "slots 1, 3 and 7 to 9".
    static Message SlotList(const std::set<int> &slots)
    {
        std::vector<Message> runs;
        for (auto it = slots.begin(); it != slots.end();) {
            // Collects one run of consecutive slots. The inner loop leaves `it` on the first slot
            // after the run, so the outer loop must not advance it too.
            const int first = *it;
            int last = first;
            while (++it != slots.end() && *it == last + 1) ++last;
            // Only three or more slots in a row become "x to y". 7, 8 and 9 give "7 to 9", while 4
            // and 5 stay two entries and end up as "slots 4 and 5".
            if (last - first >= 2) runs.push_back(Text(QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 to %2"), {std::to_string(first), std::to_string(last)}));
            else
                for (int slot = first; slot <= last; ++slot) runs.push_back(std::to_string(slot));
        }
        Message list = runs[0];
        // Joins from the left, with "and" only before the last entry: "1", "3" and "7 to 9" become
        // "1, 3" and then "1, 3 and 7 to 9". A single run skips the loop.
        for (std::size_t i = 1; i < runs.size(); ++i)
            list = Text(i + 1 == runs.size() ? QUORVEL_TRANSLATE_NOOP("KitCheck", "%1 and %2") : "%1, %2", {list, runs[i]});
        // Counts slots, not runs: 2 to 25 is one run but still needs "slots".
        return Text(slots.size() == 1 ? QUORVEL_TRANSLATE_NOOP("KitCheck", "slot %1") : QUORVEL_TRANSLATE_NOOP("KitCheck", "slots %1"), {list});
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
    // False for an empty list and for one that holds only warnings.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

Finding MakeFinding(int slot, Severity severity, Message message)
{
    // The English text must be taken before the message is moved into the finding.
    std::string text = message.English();
    return {slot, severity, std::move(text), std::move(message)};
}

// Uses the English text, not the translatable message, so the line is the same in every language.
std::string FindingLine(const Finding &finding)
{
    const std::string where = finding.slot == 0 ? "kit" : "slot " + std::to_string(finding.slot);
    const char *severity = finding.severity == Severity::Error ? "error" : "warning";
    return where + ": " + severity + ": " + finding.text;
}

}  // namespace kit
