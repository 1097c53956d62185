/*
 * Reads a note from the end of a file name by two patterns: a lettered note first, then a bare
 * number. NoteOfName strips the extension and picks the pattern, the helpers turn the match into a
 * MIDI note or nothing, and NoteInName drops the detail of which pattern it was.
 */
#include "kit/NoteInName.h"

#include <regex>
#include <string>

namespace kit {

namespace {

// Semitones above C, indexed by letter - 'A'.
constexpr int Semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

std::optional<int> InRange(int note)
{
    if (note < 0 || note > 127) return std::nullopt;
    return note;
}

// "Db3" is 12 * (3 + 2) + 2 - 1 = 61 with MiddleC::C3 and 49 with MiddleC::C4. The range check
// comes last, so "G8" still gives 127 under C3 and "G#8" nothing.
std::optional<int> NamedNote(const std::smatch &m, MiddleC middleC)
{
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m[1].str()[0])));
    int semitone = Semitones[letter - 'A'];
    if (m[2] == "#") ++semitone;
    if (m[2] == "b") --semitone;
    const int octave = std::stoi(m[3].str());
    const int lowestOctave = middleC == MiddleC::C3 ? -2 : -1;  // the octave that starts at note 0
    return InRange(12 * (octave - lowestOctave) + semitone);
}

constexpr int LowestNumberedNote = 12;

std::optional<int> NumberedNote(const std::string &digits)
{
    const int note = std::stoi(digits);
    if (note < LowestNumberedNote) return std::nullopt;
    return InRange(note);
}

}  // namespace

std::optional<NameNote> NoteOfName(std::string_view fileName, MiddleC middleC)
{
    const auto dot = fileName.rfind('.');
    // A name whose only dot comes first is kept whole, as is one without a dot.
    const std::string base(fileName.substr(0, dot == 0 ? fileName.size() : dot));
    static const std::regex named(R"((?:^|[ _\-])([A-Ga-g])([#b]?)(-?[0-9])$)");
    static const std::regex numbered(R"((?:^|[ _\-])([0-9]{1,3})$)");
    std::smatch m;
    // Tried first because "Bass C-1" would also match the numbered pattern, as a 1. A lettered
    // note out of range ends the search here.
    if (std::regex_search(base, m, named)) {
        const auto note = NamedNote(m, middleC);
        return note ? std::optional<NameNote>({*note, true}) : std::nullopt;
    }
    if (std::regex_search(base, m, numbered)) {
        const auto note = NumberedNote(m[1].str());
        return note ? std::optional<NameNote>({*note, false}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> NoteInName(std::string_view fileName, MiddleC middleC)
{
    const auto found = NoteOfName(fileName, middleC);
    return found ? std::optional<int>(found->note) : std::nullopt;
}

}  // namespace kit
