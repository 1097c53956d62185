/*
 * Condenses the facts of an import into a short list of messages, held to MostSummaryLines.
 * SummaryMessages puts the largest transposition and the stereo slots first, then a line from
 * FindingLines for each listed kind of finding that occurred, then the notes. When the list is too
 * long, its tail gives way to one line that counts what was dropped and points to the full report.
 * SummaryLines gives the same messages as English text.
 */
#include "instrument/ImportSummary.h"

namespace instrument {

namespace {

using kit::Counted;
using kit::Message;
using kit::Text;

// Each kind of finding with its count, in the words of the summary.
std::vector<Message> FindingLines(const Tally &tally, int layerVelocity)
{
    // A finding with its singular and plural wording, in which %n stands for the count.
    struct Kind {
        Finding finding;
        const char *one, *many;
    };
    // Row order is the order of the summary lines, so the lower rows are lost sooner when the list
    // is cut. A kind of finding without a row here gets no line, however high its count.
    const Kind kinds[]{
        {Finding::OtherLayer, "left out: %n zone of other velocity layers (the layer holding velocity %1, else the loudest, is kept)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones of other velocity layers (the layer holding velocity %1, "
                                            "else the loudest, is kept)")},
        {Finding::RoundRobin, "left out: %n zone of later round robins (the first is kept)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones of later round robins (the first is kept)")},
        {Finding::Release, "left out: %n zone played on key release",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones played on key release")},
        {Finding::Unplayable, "left out: %n zone that cannot be imported as the file gives them (each reason in the full report)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones that cannot be imported as the file gives them (each "
                                            "reason in the full report)")},
        {Finding::NearerInPitch, "left out: %n zone whose every key a zone nearer in pitch plays",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones whose every key a zone nearer in pitch plays")},
        {Finding::Stacked,
         "left out: %n zone sounding with another over the same keys from the same root (one zone plays each key)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones sounding with another over the same keys from the same "
                                            "root (one zone plays each key)")},
        {Finding::TooManyZones, "left out: %n zone beyond the kit's slots (their neighbours play their keys)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones beyond the kit's slots (their neighbours play their keys)")},
        {Finding::Unreadable, "left out: %n zone whose sample cannot be read",
         QUORVEL_TRANSLATE_N_NOOP("Import", "left out: %n zones whose sample cannot be read")},
        {Finding::LoopLeftOut, "changed: %n zone play unlooped (the loop lies outside the part of the sample played)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "changed: %n zones play unlooped (the loop lies outside the part of the "
                                            "sample played)")},
        {Finding::FineLeftOut, "changed: %n zone with FINE 0 (the tuning takes KEY outside the keyboard)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "changed: %n zones with FINE 0 (the tuning takes KEY outside the keyboard)")},
        {Finding::LayersLoopApart, "changed: %n slot plays unlooped (the loops of the zones mixed into it do not line up)",
         QUORVEL_TRANSLATE_N_NOOP("Import", "changed: %n slots play unlooped (the loops of the zones mixed into it do "
                                            "not line up)")},
    };
    std::vector<Message> lines;
    // The velocity is handed to each text, though just the OtherLayer wording has a %1 to take it.
    for (const Kind &kind : kinds)
        if (tally[kind.finding] > 0) lines.push_back(Counted(tally[kind.finding], kind.one, kind.many, {std::to_string(layerVelocity)}));
    return lines;
}

}  // namespace

std::vector<Message> SummaryMessages(const SummaryFacts &facts)
{
    std::vector<Message> lines;
    // Here %n is a distance in semitones, not a number of findings; zero means no key was
    // transposed and gives no line.
    if (facts.largestTransposition > 0)
        lines.push_back(Counted(facts.largestTransposition, "keys transposed by at most %n semitone, at %1",
                                QUORVEL_TRANSLATE_N_NOOP("Import", "keys transposed by at most %n semitones, at %1"),
                                {facts.largestWhere}));
    if (facts.stereoSlots > 0)
        lines.push_back(Text(QUORVEL_TRANSLATE_NOOP("Import", "stereo: %1 of the %2 slots"),
                             {std::to_string(facts.stereoSlots), std::to_string(facts.slotCount)}));
    for (Message &line : FindingLines(facts.tally, facts.layerVelocity)) lines.push_back(std::move(line));
    // Notes go in last, which makes them the first to be cut. They are copied because `facts` is
    // const, whereas the finding lines are moved out of a temporary.
    lines.insert(lines.end(), facts.notes.begin(), facts.notes.end());
    if (lines.size() <= MostSummaryLines) return lines;
    // One line of the limit is kept for the closing count. Were the limit 8, ten lines would keep
    // 7 and report 10 - 7 = 3 more. The list is over the limit here, so `more` is at least 2. It
    // counts summary lines, not zones: a dropped line about 40 zones adds one.
    const std::size_t more = lines.size() - (MostSummaryLines - 1);
    lines.resize(MostSummaryLines - 1);
    lines.push_back(Counted(static_cast<int>(more), "and %n more finding: the full report lists them (%1 lines)",
                            QUORVEL_TRANSLATE_N_NOOP("Import", "and %n more findings: the full report lists them (%1 lines)"),
                            {std::to_string(facts.reportLines)}));
    return lines;
}

std::vector<std::string> SummaryLines(const SummaryFacts &facts) { return kit::English(SummaryMessages(facts)); }

}  // namespace instrument
