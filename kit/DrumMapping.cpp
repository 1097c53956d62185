/*
 * Gives each sound of a kit a key of its own, chosen from the drum its name tells of. DrumOfName
 * cuts a name into Words and tries the toms, then the ordered Rules. DrumKeys hands out the keys
 * through an Assigner: named drums first, then toms of unknown position, then whatever is left.
 * ReadDrumSounds prepares its input from a record and the sample files, DrumRecord writes the
 * result into a copy of the record, and DrumSummaryLines describes it as text.
 */
#include "kit/DrumMapping.h"

#include "kit/NoteInName.h"
#include "kit/PitchDetection.h"
#include "kit/SampleFiles.h"
#include "kit/WavFacts.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace kit {

namespace {

// NextFreeKey searches upward from here, and goes below it when everything above is taken.
constexpr int FirstFreeKey = 36;
constexpr int HighestNote = 127;
// Also serves as a marker: DrumKeys compares a drum's keys with this list to recognise a tom of
// unknown position, so no rule may use the same list. SpreadTomKeys relies on the ascending order.
const std::vector<int> TomKeys = {41, 43, 45, 47, 48, 50};  // low floor tom to high tom

std::string TomName(int key)
{
    switch (key) {
    case 41: return "Low Floor Tom";
    case 43: return "High Floor Tom";
    case 45: return "Low Tom";
    case 47: return "Low-Mid Tom";
    case 48: return "Hi-Mid Tom";
    default: return "High Tom";
    }
}

// The drum words a word written as one ("HIHATOPEN") splits into wholly, by any split.
std::vector<std::string> PiecesOf(const std::string &word);

// A name cut into lower-case words: at every character that is no letter or
// digit, between letters and digits, and where the letters' case starts a
// new word ("HiHat_Open2" -> hi hat open 2, "HHOpen" -> hh open).
struct Words {
    std::vector<std::string> list;
    // Kept apart from list because Spans joins neighbouring words, and these pieces are not
    // neighbours in the name.
    std::vector<std::string> inner;  // the drum words the words written as one split into

    explicit Words(const std::string &name)
    {
        std::string word;
        const auto flush = [&] {
            if (!word.empty()) list.push_back(word);
            word.clear();
        };
        // Reads past the end give 0, which is neither letter nor digit, so the look-ahead below
        // needs no bounds check.
        const auto at = [&name](std::size_t i) { return i < name.size() ? static_cast<unsigned char>(name[i]) : 0; };
        for (std::size_t i = 0; i < name.size(); ++i) {
            const unsigned char c = at(i), p = i > 0 ? at(i - 1) : 0;
            if (!std::isalnum(c)) {
                flush();
                continue;
            }
            const bool digitEdge = (std::isdigit(c) != 0) != (std::isdigit(p) != 0);
            // "HiHat" -> hi hat, "HHOpen" -> hh open.
            const bool caseEdge = std::isupper(c) && (std::islower(p) || (std::isupper(p) && std::islower(at(i + 1))));
            // At the start of a word p may be a separator or 0, which makes a digit look like an
            // edge; the empty word shows there is nothing to flush.
            if (!word.empty() && (digitEdge || caseEdge)) flush();
            word += static_cast<char>(std::tolower(c));
        }
        flush();
        // Has to follow the last flush, when list is complete.
        for (const std::string &w : list)
            for (std::string &piece : PiecesOf(w)) inner.push_back(std::move(piece));
    }

    // A term is a whole word, words written apart ("bass drum", "hi hat"), or
    // one of the drum words a name written as one word splits into wholly
    // ("KICKDRUM", "HATOPEN"); never part of another word (BRIDE is no ride).
    bool Has(const std::string &term) const;

    bool HasAny(const std::vector<std::string> &terms) const
    {
        return std::any_of(terms.begin(), terms.end(), [this](const std::string &t) { return Has(t); });
    }

private:
    bool Spans(const std::string &term) const;
};

using Terms = std::vector<std::string>;

// The one-letter terms here and below match only where the name has them as a separate word, as in
// "Tom_H"; Pieces leaves them out, so they are not found inside a longer word.
const Terms High = {"hi", "high", "h"};
const Terms Low = {"lo", "low", "l"};
const Terms Mute = {"mute", "muted", "closed", "m"};
const Terms Open = {"open", "opn", "o"};
const Terms Long = {"long"};
const Terms HighTom = {"ht", "hitom", "hightom"}, LowTom = {"lt", "lotom", "lowtom"}, MidTom = {"mt", "midtom"};
// "ft" is in both lists, so FT alone is recognised as a tom and placed on the floor.
const Terms AnyTom = {"tom", "toms", "floortom", "racktom", "ft"}, Floor = {"floor", "ft", "fl"};
const Terms Middle = {"mid", "middle"};
// Words that name no drum alone but sit in drum names written as one ("KICKDRUM", "CRASHCYM").
const Terms Fillers = {"drum", "drums", "cymbal", "cym", "shot", "hit"};

// A drum named by one of `words`, and by one of `also` when it is not empty.
struct Rule {
    // One match from each list is enough. The keys in drum stand in order of preference, and a
    // second sound of the same drum gets the next one: two kicks take 36 and 35.
    Terms words;
    Terms also;
    NamedDrum drum;
};

// The most particular first: an open hat before any hat, a rim before a snare.
const std::vector<Rule> &Rules()
{
    const Terms hat = {"hat", "hihat", "hh", "hhat"};
    const Terms bongo = {"bongo", "bongos"}, conga = {"conga", "congas"}, timbale = {"timbale", "timbales", "timbal"};
    const Terms agogo = {"agogo"}, whistle = {"whistle"}, guiro = {"guiro"}, block = {"woodblock", "block", "wb"};
    const Terms cuica = {"cuica"}, triangle = {"triangle", "tri"};
    // DrumOfName takes the first rule that matches, so a rule without a second list has to follow
    // the narrower ones for the same words. "Conga Low" stops at key 64; put after the plain conga
    // rule, it would get 63.
    static const std::vector<Rule> rules = {
        {{"oh", "ohh", "hho", "ohat"}, {}, {"Open Hi-Hat", {46}}},
        {hat, Open, {"Open Hi-Hat", {46}}},
        {{"phh", "hhp"}, {}, {"Pedal Hi-Hat", {44}}},
        {hat, {"pedal", "ped", "foot", "p"}, {"Pedal Hi-Hat", {44}}},
        {{"hat", "hihat", "hh", "hhat", "chh", "hhc", "ch"}, {}, {"Closed Hi-Hat", {42}}},
        {{"rim", "rimshot", "sidestick", "stick", "rs"}, {}, {"Side Stick", {37}}},
        {{"snare", "sd", "snr", "sn"}, {}, {"Acoustic Snare", {38, 40}}},
        {{"kick", "kik", "kck", "bd", "bassdrum"}, {}, {"Bass Drum 1", {36, 35}}},
        {{"clap", "handclap", "claps", "cp", "clp"}, {}, {"Hand Clap", {39}}},
        {{"ride"}, {"bell"}, {"Ride Bell", {53}}},
        {{"cowbell", "cow", "cb"}, {}, {"Cowbell", {56}}},
        {{"china", "chinese"}, {}, {"Chinese Cymbal", {52}}},
        {{"splash", "spl"}, {}, {"Splash Cymbal", {55}}},
        {{"crash", "crsh", "cr"}, {}, {"Crash Cymbal 1", {49, 57}}},
        {{"ride", "rd"}, {}, {"Ride Cymbal 1", {51, 59}}},
        {{"tambourine", "tamb", "tambo", "tam", "tmb"}, {}, {"Tambourine", {54}}},
        {{"vibraslap", "vibra"}, {}, {"Vibraslap", {58}}},
        {bongo, High, {"Hi Bongo", {60}}},
        {bongo, Low, {"Low Bongo", {61}}},
        {bongo, {}, {"Hi Bongo", {60, 61}}},
        {conga, Mute, {"Mute Hi Conga", {62}}},
        {conga, Low, {"Low Conga", {64}}},
        {conga, {}, {"Open Hi Conga", {63, 62, 64}}},
        {timbale, Low, {"Low Timbale", {66}}},
        {timbale, {}, {"High Timbale", {65, 66}}},
        {agogo, Low, {"Low Agogo", {68}}},
        {agogo, {}, {"High Agogo", {67, 68}}},
        {{"cabasa"}, {}, {"Cabasa", {69}}},
        {{"maracas", "maraca", "shaker", "shkr"}, {}, {"Maracas", {70}}},
        {whistle, Long, {"Long Whistle", {72}}},
        {whistle, {}, {"Short Whistle", {71, 72}}},
        {guiro, Long, {"Long Guiro", {74}}},
        {guiro, {}, {"Short Guiro", {73, 74}}},
        {{"claves", "clave"}, {}, {"Claves", {75}}},
        {block, Low, {"Low Wood Block", {77}}},
        {block, {}, {"Hi Wood Block", {76, 77}}},
        {cuica, Open, {"Open Cuica", {79}}},
        {cuica, {}, {"Mute Cuica", {78, 79}}},
        {triangle, Mute, {"Mute Triangle", {80}}},
        {triangle, {}, {"Open Triangle", {81, 80}}},
    };
    return rules;
}

// The pieces a name written as one word may be made of: the drum words of
// three letters or more, and the two-letter ones that start such names
// ("HHOPEN", "HITOM"); shorter abbreviations stand only as words of their own.
const std::set<std::string> &Pieces()
{
    static const std::set<std::string> pieces = [] {
        // Added by hand because the length test below would drop them.
        std::set<std::string> all = {"hh", "hi", "lo"};
        const auto add = [&all](const Terms &terms) {
            for (const std::string &t : terms)
                if (t.size() >= 3) all.insert(t);
        };
        for (const Rule &rule : Rules()) add(rule.words), add(rule.also);
        for (const Terms *terms : {&High, &Low, &Mute, &Open, &Long, &HighTom, &LowTom, &MidTom, &AnyTom, &Floor,
                                   &Middle, &Fillers})
            add(*terms);
        return all;
    }();
    return pieces;
}

// Finds the pieces that belong to at least one complete split of the word. Take "hitom": "hi"
// leaves "tom", so both count, while "hit" leaves "om", which is no piece, and is rejected. A
// piece may come out more than once, which does no harm, as Has only asks whether it is there.
std::vector<std::string> PiecesOf(const std::string &word)
{
    const std::size_t n = word.size();
    const auto at = [&word, n](std::size_t i, const std::string &piece) {
        return i + piece.size() <= n && word.compare(i, piece.size(), piece) == 0;
    };
    // ends[i]: word[0, i) splits wholly; starts[i]: word[i, n) does.
    std::vector<bool> ends(n + 1, false), starts(n + 1, false);
    ends[0] = starts[n] = true;
    // Left to right, since a position becomes reachable through an earlier one that already is.
    for (std::size_t i = 0; i < n; ++i)
        for (const std::string &piece : Pieces())
            if (ends[i] && at(i, piece)) ends[i + piece.size()] = true;
    // Right to left for the same reason: whether the rest splits from i depends on later
    // positions.
    for (std::size_t i = n; i-- > 0;)
        for (const std::string &piece : Pieces())
            if (at(i, piece) && starts[i + piece.size()]) starts[i] = true;
    std::vector<std::string> pieces;
    // A piece counts when the text before it and the text after it both split. One as long as the
    // word is left out, since list already holds the whole word.
    for (std::size_t i = 0; i < n; ++i)
        for (const std::string &piece : Pieces())
            if (piece.size() < n && ends[i] && at(i, piece) && starts[i + piece.size()]) pieces.push_back(piece);
    return pieces;
}

// True when words in a row, run together, are `term` ("side stick").
bool Words::Spans(const std::string &term) const
{
    for (std::size_t first = 0; first < list.size(); ++first) {
        std::string run;
        // The run grows by whole words until it is at least as long as the term, so an overshoot
        // simply fails to match. For "bassdrum" the words bass, drum, 1 give "bass", then
        // "bassdrum", and stop there.
        for (std::size_t i = first; i < list.size() && run.size() < term.size(); ++i) run += list[i];
        if (run == term) return true;
    }
    return false;
}

bool Words::Has(const std::string &term) const
{
    return std::find(list.begin(), list.end(), term) != list.end() || Spans(term) ||
           std::find(inner.begin(), inner.end(), term) != inner.end();
}

// Toms by where they sit; TR-909 style FT, LT, MT, HT name it alone.
std::optional<NamedDrum> TomOfName(const Words &w)
{
    // Without a tom word the position words say nothing about toms, and the name is left to the
    // rules.
    const bool tom = w.HasAny(AnyTom) || w.HasAny(HighTom) || w.HasAny(LowTom) || w.HasAny(MidTom);
    if (!tom) return std::nullopt;
    const bool high = w.HasAny(High) || w.HasAny(HighTom), low = w.HasAny(Low) || w.HasAny(LowTom);
    const bool mid = w.HasAny(Middle) || w.HasAny(MidTom);
    // Asked before the other positions, so "Floor Tom Low" stays a floor tom and does not become
    // the Low Tom on 45.
    if (w.HasAny(Floor)) return high ? NamedDrum{"High Floor Tom", {43}} : NamedDrum{"Low Floor Tom", {41, 43}};
    // Both words together have to be tested before "mid" alone, which would send "Hi Mid Tom" to
    // 47.
    if (mid && high) return NamedDrum{"Hi-Mid Tom", {48}};
    if (mid) return NamedDrum{"Low-Mid Tom", {47, 48}};
    if (low) return NamedDrum{"Low Tom", {45, 41}};
    if (high) return NamedDrum{"High Tom", {50, 48}};
    // The full list tells DrumKeys to place this tom later, among the others of unknown position.
    return NamedDrum{"Tom", TomKeys};
}

std::string WithoutExtension(const std::string &name)
{
    // A dot in first place is part of the name, not the start of an extension.
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The keys given out so far. Whatever adds an entry to keys also puts its key in taken, which is
// what keeps two slots off the same key.
struct Assigner {
    std::set<int> taken;
    std::vector<DrumKey> keys;

    bool TakeFirstFree(int slot, const NamedDrum &named)
    {
        // Inserting tests and claims the key in one step. When all the drum's keys are gone the
        // result is false and nothing has changed, so the caller can still find the slot another
        // key.
        for (const int key : named.keys)
            if (taken.insert(key).second) {
                keys.push_back({slot, key, named.drum});
                return true;
            }
        return false;
    }

    int NextFreeKey() const
    {
        for (int key = FirstFreeKey; key <= HighestNote; ++key)
            if (!taken.count(key)) return key;
        // Reached once 36 to 127 are full; goes down from 35, so the keys nearest the drums are
        // used first.
        for (int key = FirstFreeKey - 1; key >= 0; --key)
            if (!taken.count(key)) return key;
        return FirstFreeKey;  // unreachable with at most 64 slots
    }

    void TakeFreeKey(int slot)
    {
        const int key = NextFreeKey();
        taken.insert(key);
        // The empty drum name marks a key that was not chosen by name; DrumSummaryLines tests for
        // it.
        keys.push_back({slot, key, {}});
    }
};

// The free tom keys, or as many of them as there are toms, spread from the lowest to the highest.
std::vector<int> SpreadTomKeys(const std::set<int> &taken, std::size_t toms)
{
    std::vector<int> free;
    for (const int key : TomKeys)
        if (!taken.count(key)) free.push_back(key);
    // With more toms than free keys the list is shorter than the number of toms, and DrumKeys
    // gives the surplus other keys.
    if (toms >= free.size() || toms == 0) return free;
    // A single tom gets the middle key, the lower of two: 45 when all six are free. It needs its
    // own case because the spacing below divides by toms - 1.
    if (toms == 1) return {free[(free.size() - 1) / 2]};
    std::vector<int> spread;
    // The first tom gets the lowest free key and the last the highest. Three toms over six keys
    // give positions 0, 2.5 rounded to 3, and 5, so keys 41, 47 and 50. There are fewer toms than
    // keys here, so the step is above 1 and no position repeats.
    for (std::size_t i = 0; i < toms; ++i)
        spread.push_back(free[static_cast<std::size_t>(
            std::lround(double(i) * double(free.size() - 1) / double(toms - 1)))]);
    return spread;
}

}  // namespace

bool MostlyUnpitched(const std::vector<DrumSound> &sounds)
{
    const auto readable = std::count_if(sounds.begin(), sounds.end(), [](const DrumSound &s) { return s.readable; });
    const auto unpitched =
        std::count_if(sounds.begin(), sounds.end(), [](const DrumSound &s) { return s.readable && !s.pitch && !s.noted; });
    // More than half of the readable sounds: 2 of 4 is not enough, 3 of 4 is. Unreadable files
    // count on neither side, and a sound with a root key or a note in its name counts as pitched.
    return readable > 0 && 2 * unpitched > readable;
}

std::optional<NamedDrum> DrumOfName(const std::string &name)
{
    const Words words(WithoutExtension(name));
    // Toms first: "Tom Hi" is no hi-hat, "Floor Tom L" no low conga.
    if (auto tom = TomOfName(words)) return tom;
    for (const Rule &rule : Rules())
        if (words.HasAny(rule.words) && (rule.also.empty() || words.HasAny(rule.also))) return rule.drum;
    return std::nullopt;
}

// Works in passes so that a sound with a weak claim cannot take a key another one is named for.
// With slots "Kick", "Tom" and "Pad", the kick takes 36, the tom 45, and the pad 37, the first key
// still free from 36 up.
std::vector<DrumKey> DrumKeys(const std::vector<DrumSound> &sounds)
{
    Assigner assigner;
    std::vector<const DrumSound *> toms, rest;
    // Sounds are served in the given order, so the earlier of two alike gets the preferred key.
    // One whose keys are all taken joins the unnamed in rest.
    for (const DrumSound &sound : sounds) {
        const auto named = DrumOfName(sound.name);
        if (named && named->keys == TomKeys)
            toms.push_back(&sound);
        else if (!named || !assigner.TakeFirstFree(sound.slot, *named))
            rest.push_back(&sound);
    }
    // Sorting by pitch needs a value for every tom; if one has none, they keep their given order.
    // Sorted, the lowest tom meets the lowest key, since tomKeys ascends.
    const bool allPitched = std::all_of(toms.begin(), toms.end(), [](const DrumSound *s) { return s->pitch.has_value(); });
    if (allPitched)
        std::stable_sort(toms.begin(), toms.end(), [](const DrumSound *a, const DrumSound *b) { return *a->pitch < *b->pitch; });
    // Computed after the first pass, when the keys claimed by toms with a known position are in
    // taken.
    const std::vector<int> tomKeys = SpreadTomKeys(assigner.taken, toms.size());
    for (std::size_t i = 0; i < toms.size(); ++i) {
        if (i < tomKeys.size()) {
            assigner.taken.insert(tomKeys[i]);
            assigner.keys.push_back({toms[i]->slot, tomKeys[i], TomName(tomKeys[i])});
        } else {
            rest.push_back(toms[i]);
        }
    }
    // Toms left over were appended behind the others, so slot order is restored before the free
    // keys are handed out from 36 up.
    std::stable_sort(rest.begin(), rest.end(), [](const DrumSound *a, const DrumSound *b) { return a->slot < b->slot; });
    for (const DrumSound *sound : rest) assigner.TakeFreeKey(sound->slot);
    std::sort(assigner.keys.begin(), assigner.keys.end(), [](const DrumKey &a, const DrumKey &b) { return a.slot < b.slot; });
    return assigner.keys;
}

// Narrows each mapped slot to a single note: key 36 is stored as Key 36, StartKey 35 and EndKey
// 36. Slots without an entry in keys stay as they were.
msp::MspRecord DrumRecord(const msp::MspRecord &record, const std::vector<DrumKey> &keys)
{
    msp::MspRecord mapped = record;
    for (const DrumKey &k : keys) {
        // Key 0 is raised to 1, because 0 - 1 would wrap to 255 in the stored byte.
        const int key = std::clamp(k.key, 1, HighestNote);  // START is stored one below its note
        mapped.Pitch[k.slot].Key = static_cast<std::uint8_t>(key);
        mapped.StartKey[k.slot] = static_cast<std::uint8_t>(key - 1);
        mapped.EndKey[k.slot] = static_cast<std::uint8_t>(key);
    }
    return mapped;
}

std::vector<DrumSound> ReadDrumSounds(const msp::MspRecord &record, const SampleLocation &location)
{
    std::vector<DrumSound> sounds;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot) {
        // A slot whose file is missing keeps these values, so it can still get a key from its
        // recorded name but counts as unreadable.
        DrumSound sound{slot, SlotFileName(record, slot), false, std::nullopt, false};
        const SlotFile file = FindSlotFile(location, sound.name);
        if (file.match != WavMatch::Missing) {
            // From here on the name is that of the file found, and NoteInName and later DrumOfName
            // read this one.
            sound.name = file.FileName();
            const WavFacts facts = ReadWavFacts(file.path, {.firstSecond = true});
            sound.readable = facts.readable;
            // Left empty for an unreadable file, as there are no samples to examine.
            if (facts.readable) sound.pitch = DetectPitch(facts.firstSecond, facts.rate);
            sound.noted = facts.rootKey || NoteInName(sound.name);
        }
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

std::vector<Message> DrumSummaryLines(const msp::MspRecord &record, const std::vector<DrumSound> &sounds,
                                      const std::vector<DrumKey> &keys)
{
    std::vector<Message> lines;
    for (const DrumKey &k : keys) {
        const std::string name = SlotFileName(record, k.slot);
        const auto sound = std::find_if(sounds.begin(), sounds.end(), [&](const DrumSound &s) { return s.slot == k.slot; });
        // No drum name means a free key. Otherwise the text also quotes the name the drum was
        // recognised from, which may differ from the recorded name printed at the front of the
        // line; without a matching sound, the drum stands alone.
        const Message drum = k.drum.empty()           ? Text(QUORVEL_TRANSLATE_NOOP("DrumMapping", "a free key"))
                             : sound == sounds.end() ? Message(k.drum)
                                                     : Text(QUORVEL_TRANSLATE_NOOP("DrumMapping", "%1 from the name %2"),
                                                            {k.drum, sound->name});
        lines.push_back(Text(QUORVEL_TRANSLATE_NOOP("DrumMapping", "%1 %2: KEY %3 (%4) %5"),
                             {std::to_string(k.slot),
                              name.empty() ? Text(QUORVEL_TRANSLATE_NOOP("DrumMapping", "(no name)")) : Message(name),
                              msp::NoteName(static_cast<std::uint8_t>(k.key)), std::to_string(k.key), drum}));
    }
    return lines;
}

std::string DrumSummary(const msp::MspRecord &record, const std::vector<DrumSound> &sounds,
                        const std::vector<DrumKey> &keys)
{
    std::string text;
    // Every line ends with a newline, the last one too; no keys give an empty string.
    for (const Message &line : DrumSummaryLines(record, sounds, keys)) text += line.English() + "\n";
    return text;
}

}  // namespace kit
