#pragma once

// Conversions between a stored byte and what the editor shows or hands to a
// picker. Every rule lives here once; the views and edit commands call these.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace msp {

// Nearest integer, exact halves to the even neighbour.
long RoundHalfEven(double x);

// Shown numbers: plain decimal, "-" for negatives.
std::string NumberText(long n);

// The leading number of a shown text, as a user reads it: blanks, an
// optional sign, digits, an optional fraction and exponent. 0 when the text
// does not start with a number; a number too large for a double is the
// largest double of its sign.
double LeadingNumber(std::string_view text);

std::string NoteName(std::uint8_t note);        // 0 -> C-2, 60 -> C3, 255 -> D#19
std::string PitchModeName(std::uint8_t mode);   // STANDARD, FIXED, or the number
std::string OctaveName(std::uint8_t octave);    // -2, -1, 0, +1 ... +253
std::string StartKeyText(std::uint8_t raw);     // the note one above the byte; INVALID for 255
std::string RotorText(std::uint8_t effects);    // ON / OFF

// The effect chain of an Effects byte (bit 7 ignored) and which amount boxes
// it uses: a caption for each shown box, nothing for a hidden one.
struct EffectLayout {
    std::string name;
    std::array<std::optional<std::string>, 3> amountCaptions;
};
EffectLayout EffectLayoutOf(std::uint8_t effects);

constexpr int EffectChainCount = 10;
constexpr std::uint8_t RotorBit = 0x80;

// Display rules of the plain numeric boxes.
int HalfShown(std::uint8_t raw);       // r / 2 rounded down
int FineTuneShown(std::uint8_t raw);   // r - 64
int FineShown(std::uint8_t raw);       // r * 99 / 252, half to even
int AttackShown(std::uint8_t raw);     // 127 - r
int DecayShown(std::uint8_t raw);      // 99 - r
int ReleaseShown(std::uint8_t raw);    // 96 - r
int OffsShown(std::uint8_t raw);       // high nibble
int SlopShown(std::uint8_t raw);       // low nibble

// A slider-edited field: its range, the value the slider opens at, and the
// byte stored for the value picked. `store` gets the field's byte at the
// moment of storing (the nibble fields keep the other nibble) and gives
// nothing when the value has no byte: only an out-of-range byte from a
// foreign file, handed back unchanged, can lead there.
struct SliderCodec {
    int min;
    int max;
    int (*start)(std::uint8_t raw);
    std::optional<std::uint8_t> (*store)(std::uint8_t raw, int value);
};

extern const SliderCodec HalvedCodec;    // REVERB, LEVEL, the effect amounts
extern const SliderCodec FineTuneCodec;
extern const SliderCodec VolumeCodec;    // also SUSTAIN
extern const SliderCodec FineCodec;
extern const SliderCodec AttackCodec;
extern const SliderCodec DecayCodec;
extern const SliderCodec ReleaseCodec;
extern const SliderCodec CutOffCodec;
extern const SliderCodec OffsCodec;      // DCA OFFS, DCF OFFS
extern const SliderCodec SlopCodec;      // DCA SLOP, DCF SLOP

// Notes handed to and taken from the keyboard.
int StartKeyPickerNote(std::uint8_t raw);                       // r + 1
std::optional<std::uint8_t> StartKeyStored(int pickedNote);     // v - 1, 0 counts as 1
std::optional<std::uint8_t> NoteStored(int pickedNote);         // END and KEY: v

// List choices and toggles.
constexpr int OctaveChoiceCount = 5;
std::uint8_t OctaveStored(int itemIndex);                          // 0..4 -> 254, 255, 0, 1, 2
std::uint8_t EffectsStored(std::uint8_t effects, int chainIndex);  // keeps ROTOR
std::uint8_t RotorToggled(std::uint8_t effects);
std::uint8_t PitchModeToggled(std::uint8_t mode);                  // 0 <-> 1, others stay

}  // namespace msp
