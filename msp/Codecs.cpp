/*
 * Turns stored bytes into the numbers and names the editor shows, and picked values back into
 * bytes. Each SliderCodec pairs a function that gives the slider's opening value with one that
 * gives the byte to store. The slider and note stores go through AsByte, so a result outside 0 to
 * 255 gives nothing instead of wrapping. No function here keeps state between calls.
 */
#include "msp/Codecs.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace msp {

long RoundHalfEven(double x) { return std::lrint(x); }  // default rounding mode is to-nearest-even

std::string NumberText(long n) { return std::to_string(n); }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The length of the number at the start of `text`: sign, digits, fraction, exponent.
std::size_t NumberLength(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t digitsFrom = at;
    at = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') at = SkipDigits(text, at + 1);
    // A sign or a "." without a digit is no number: "-." gives 0, while ".5" and "5." pass.
    if (at == digitsFrom || (at == digitsFrom + 1 && text[digitsFrom] == '.')) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = SkipDigits(text, exponent);
        // An exponent counts only with a digit after it: "2e+" has length 1, "2e+3" length 4.
        if (end > exponent) at = end;
    }
    return at;
}

}  // namespace

// Cutting the text with NumberLength first keeps from_chars from accepting "inf" or "nan", so
// those give 0.
double LeadingNumber(std::string_view text)
{
    const std::size_t blanks = text.find_first_not_of(" \t");
    if (blanks == std::string_view::npos) return 0;
    text.remove_prefix(blanks);
    std::string number(text.substr(0, NumberLength(text)));
    if (number.empty()) return 0;
    // from_chars takes no leading "+".
    if (number.front() == '+') number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the sign and the exponent's sign tell which.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        if (tiny) return 0;
        return negative ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    }
    return error == std::errc() ? value : 0;
}

std::string NoteName(std::uint8_t note)
{
    static const char *const names[12] = {"C", "C#", "D", "D#", "E", "F",
                                          "F#", "G", "G#", "A", "A#", "B"};
    const int octave = note / 12 - 2;  // note >= 0, so this is the floor of (note - 24) / 12
    // Note 59 gives index 11 and octave 4 - 2, so "B2".
    return names[note % 12] + NumberText(octave);
}

std::string PitchModeName(std::uint8_t mode)
{
    if (mode == 0) return "STANDARD";
    if (mode == 1) return "FIXED";
    return NumberText(mode);
}

std::string OctaveName(std::uint8_t octave)
{
    if (octave == 254) return "-2";
    if (octave == 255) return "-1";
    if (octave == 0) return "0";
    return "+" + NumberText(octave);
}

std::string StartKeyText(std::uint8_t raw)
{
    // 255 would be note 256, which no byte names and no key can pick.
    if (raw == 255) return "INVALID";
    return NoteName(static_cast<std::uint8_t>(raw + 1));
}

std::string RotorText(std::uint8_t effects) { return (effects & RotorBit) ? "ON" : "OFF"; }

EffectLayout EffectLayoutOf(std::uint8_t effects)
{
    using C = std::optional<std::string>;
    const C none;
    // Indexed by chain number. A caption's position is its amount box, so "DELAY + CHORUS" hides
    // the middle box.
    static const EffectLayout chains[EffectChainCount] = {
        {"OFF", {none, none, none}},
        {"OVERDRIVE", {C("OVERDRIVE"), none, none}},
        {"DISTORTION", {C("DISTOR"), none, none}},
        {"CHORUS", {C("CHORUS"), none, none}},
        {"DELAY", {C("DELAY"), none, none}},
        {"DELAY + CHORUS", {C("DELAY"), none, C("CHORUS")}},
        {"DIST + CHORUS", {C("DISTOR"), none, C("CHORUS")}},
        {"DIST + DELAY", {C("DISTOR"), C("DELAY"), none}},
        {"DIST + DELAY + CHORUS", {C("DISTOR"), C("DELAY"), C("CHORUS")}},
        {"OVERDRIVE + CHORUS", {C("OVERDRIVE"), none, C("CHORUS")}},
    };
    // 0x85 loses its ROTOR bit and gives chain 5.
    const int type = effects & ~RotorBit & 0xFF;
    if (type < EffectChainCount) return chains[type];
    // Types 10 to 127 have no chain: an empty name and three hidden boxes.
    return {"", {none, none, none}};
}

int HalfShown(std::uint8_t raw) { return raw / 2; }
int FineTuneShown(std::uint8_t raw) { return raw - 64; }
// Byte 42 gives exactly 16.5, which goes to the even 16.
int FineShown(std::uint8_t raw) { return static_cast<int>(RoundHalfEven(raw * 99 / 252.0)); }
int AttackShown(std::uint8_t raw) { return 127 - raw; }
int DecayShown(std::uint8_t raw) { return 99 - raw; }
int ReleaseShown(std::uint8_t raw) { return 96 - raw; }
int OffsShown(std::uint8_t raw) { return raw >> 4; }
int SlopShown(std::uint8_t raw) { return raw & 15; }

namespace {

std::optional<std::uint8_t> AsByte(long value)
{
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// The picked value of an inverted envelope field is taken as a byte first.
std::uint8_t ByteOf(int value) { return static_cast<std::uint8_t>(value); }

// Rounds where HalfShown cuts: byte 7 shows as 3, but the slider opens at 4.
int HalfStart(std::uint8_t raw) { return static_cast<int>(RoundHalfEven(raw / 2.0)); }
int Same(std::uint8_t raw) { return raw; }

}  // namespace

const SliderCodec HalvedCodec{0, 63, HalfStart,
    [](std::uint8_t, int v) { return AsByte(2L * v); }};
const SliderCodec FineTuneCodec{-64, 64, FineTuneShown,
    [](std::uint8_t, int v) { return AsByte(v + 64L); }};
const SliderCodec VolumeCodec{0, 127, Same,
    [](std::uint8_t, int v) { return AsByte(v); }};
// Picking 16 gives 40.73 and stores 41, which FineShown turns back into 16.
const SliderCodec FineCodec{0, 99, FineShown,
    [](std::uint8_t, int v) { return AsByte(RoundHalfEven(v * 252L / 99.0)); }};
// Byte 200 opens at -73; ByteOf makes that 183, and 127 - 183 is negative, so nothing is stored.
const SliderCodec AttackCodec{0, 127, AttackShown,
    [](std::uint8_t, int v) { return AsByte(127L - ByteOf(v)); }};
const SliderCodec DecayCodec{0, 99, DecayShown,
    [](std::uint8_t, int v) { return AsByte(99L - ByteOf(v)); }};
// 0 stores 96 and 64 stores 32, so picks within the range reach only bytes 32 to 96.
const SliderCodec ReleaseCodec{0, 64, ReleaseShown,
    [](std::uint8_t, int v) { return AsByte(96L - ByteOf(v)); }};
const SliderCodec CutOffCodec{3, 127, Same,
    [](std::uint8_t, int v) { return AsByte(v); }};
// Byte 0x34 with 5 picked gives 80 + 4 = 0x54: the low nibble stays.
const SliderCodec OffsCodec{0, 7, OffsShown,
    [](std::uint8_t r, int v) { return AsByte(16L * v + (r & 15)); }};
// Byte 0x34 with 7 picked gives 48 + 7 = 0x37: the high nibble stays.
const SliderCodec SlopCodec{1, 7, SlopShown,
    [](std::uint8_t r, int v) { return AsByte(16L * (r >> 4) + v); }};

// An int, so that byte 255 gives 256 and does not wrap to 0.
int StartKeyPickerNote(std::uint8_t raw) { return raw + 1; }

std::optional<std::uint8_t> StartKeyStored(int pickedNote)
{
    // Notes 0 and 1 both store 0; without the swap, 0 would become -1 and store nothing.
    return AsByte((pickedNote == 0 ? 1 : pickedNote) - 1L);
}

std::optional<std::uint8_t> NoteStored(int pickedNote) { return AsByte(pickedNote); }

std::uint8_t OctaveStored(int itemIndex)
{
    static const std::uint8_t bytes[OctaveChoiceCount] = {254, 255, 0, 1, 2};
    // itemIndex must be 0 to 4, since it indexes the table directly.
    return bytes[itemIndex];
}

std::uint8_t EffectsStored(std::uint8_t effects, int chainIndex)
{
    // chainIndex must stay below 128 to leave the ROTOR bit alone: 0x82 with chain 5 gives 0x85.
    return static_cast<std::uint8_t>(chainIndex | (effects & RotorBit));
}

std::uint8_t RotorToggled(std::uint8_t effects) { return effects ^ RotorBit; }

std::uint8_t PitchModeToggled(std::uint8_t mode)
{
    if (mode == 0) return 1;
    if (mode == 1) return 0;
    return mode;
}

}  // namespace msp

