#include "kit/KitCheck.h"

#include "kit/KeyCoverage.h"
#include "kit/SampleFiles.h"
#include "kit/WavFacts.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <map>

namespace kit {

namespace {

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }
std::string Note(int note) { return msp::NoteName(static_cast<std::uint8_t>(note)); }
std::string Span(int first, int last) { return first == last ? Note(first) : Note(first) + " to " + Note(last); }

class Checker {
public:
    Checker(const msp::MspRecord &record, const std::string &folder) : record_(record), folder_(folder) {}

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
        const SlotFile file = FindSlotFile(folder_, name);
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
        const WavFacts facts = ReadWavFacts(file.path, false);
        if (!facts.readable)
            return Add(slot, Severity::Error, Quoted(file.FileName()) + " cannot be read as audio: " + facts.error);
        if (!facts.pcm16Wav)
            Add(slot, Severity::Warning,
                Quoted(file.FileName()) + " is " + facts.encoding + " (" + facts.container +
                    "), not 16-bit PCM WAV: the preview draws only 16-bit samples");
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

    // One finding a slot, naming every later slot its range shares notes with.
    void CheckCoverage(const KeyCoverage &coverage, const std::vector<SlotRange> &ranges)
    {
        std::map<int, std::string> overlapsOf;
        for (const Overlap &o : coverage.overlaps) {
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

    const msp::MspRecord &record_;
    const std::string &folder_;
    std::map<std::string, int> slotOfFile_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckKit(const msp::MspRecord &record, const std::string &folder)
{
    return Checker(record, folder).Run();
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
