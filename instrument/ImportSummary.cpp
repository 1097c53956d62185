#include "instrument/ImportSummary.h"

namespace instrument {

namespace {

std::string Zones(int count) { return std::to_string(count) + (count == 1 ? " zone" : " zones"); }

// Each kind of finding with its count, in the words of the summary.
std::vector<std::string> FindingLines(const Tally &tally, int layerVelocity)
{
    const std::string velocity = std::to_string(layerVelocity);
    const std::vector<std::pair<Finding, std::string>> kinds{
        {Finding::OtherLayer, " of other velocity layers (the layer holding velocity " + velocity + ", else the loudest, is kept)"},
        {Finding::RoundRobin, " of later round robins (the first is kept)"},
        {Finding::Release, " played on key release"},
        {Finding::Unplayable, " that cannot be imported as the file gives them (each reason in the full report)"},
        {Finding::NearerInPitch, " whose every key a zone nearer in pitch plays"},
        {Finding::Stacked, " sounding with another over the same keys from the same root (one zone plays each key)"},
        {Finding::TooManyZones, " beyond the kit's slots (their neighbours play their keys)"},
        {Finding::Unreadable, " whose sample cannot be read"},
    };
    std::vector<std::string> lines;
    for (const auto &[finding, words] : kinds)
        if (tally[finding] > 0) lines.push_back("left out: " + Zones(tally[finding]) + words);
    if (const int loops = tally[Finding::LoopLeftOut]; loops > 0)
        lines.push_back("changed: " + Zones(loops) + " play unlooped (the loop lies outside the part of the sample played)");
    if (const int fine = tally[Finding::FineLeftOut]; fine > 0)
        lines.push_back("changed: " + Zones(fine) + " with FINE 0 (the tuning takes KEY outside the keyboard)");
    if (const int slots = tally[Finding::LayersLoopApart]; slots > 0)
        lines.push_back("changed: " + std::to_string(slots) + (slots == 1 ? " slot plays" : " slots play") +
                        " unlooped (the loops of the zones mixed into it do not line up)");
    return lines;
}

}  // namespace

std::vector<std::string> SummaryLines(const SummaryFacts &facts)
{
    std::vector<std::string> lines;
    if (facts.largestTransposition > 0)
        lines.push_back("keys transposed by at most " + std::to_string(facts.largestTransposition) +
                        (facts.largestTransposition == 1 ? " semitone, at " : " semitones, at ") + facts.largestWhere);
    if (facts.stereoSlots > 0)
        lines.push_back("stereo: " + std::to_string(facts.stereoSlots) + " of the " + std::to_string(facts.slotCount) + " slots");
    for (std::string &line : FindingLines(facts.tally, facts.layerVelocity)) lines.push_back(std::move(line));
    lines.insert(lines.end(), facts.notes.begin(), facts.notes.end());
    if (lines.size() <= MostSummaryLines) return lines;
    const std::size_t more = lines.size() - (MostSummaryLines - 1);
    lines.resize(MostSummaryLines - 1);
    lines.push_back("and " + std::to_string(more) + " more findings: the full report lists them (" +
                    std::to_string(facts.reportLines) + " lines)");
    return lines;
}

}  // namespace instrument
