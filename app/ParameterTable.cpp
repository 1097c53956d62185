/*
 * Holds the constant table behind the window's value boxes and the functions that lead from a row
 * to its byte and its text. A caller walks all the rows or looks one up by sample parameter.
 * ByteOf then picks the byte, from a sample's slot for Sample rows and from a field of the record
 * for the others, and ShownText hands that byte to the row's own formatter. Reading and writing
 * share this one choice of byte, since the const ByteOf goes through the one that returns a
 * reference. A compile-time check on the table lets the lookup by parameter go without a failure
 * path.
 */
#include "app/ParameterTable.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using R = msp::MspRecord;
using P = kit::SampleParameter;
using S = ParameterSection;
using K = PickerKind;

// Turns a converter from byte to int into the byte-to-text signature that a row's `shown` needs.
// The converter is a template argument because a plain function pointer can carry no extra state,
// so each converter gets a function of its own, whose address the constexpr table can hold.
template <int (*Shown)(std::uint8_t)>
std::string Numbered(std::uint8_t raw) { return msp::NumberText(Shown(raw)); }

// For bytes shown as they are stored: a raw 100 in VOLUME is shown as the number 100. The wrapper
// gives `shown` the exact parameter type it declares, as function pointers don't convert their
// arguments.
std::string Plain(std::uint8_t raw) { return msp::NumberText(raw); }

// START has a codec of its own because its byte isn't treated as a plain note number: both the
// note the keyboard opens at and the byte stored go through conversions, just as its text comes
// from StartKeyText and not NoteName.
constexpr NoteCodec StartNote{msp::StartKeyPickerNote, msp::StartKeyStored};
// Here the byte is the note: a raw 60 opens the keyboard at note 60. The lambda captures nothing,
// which is what lets it convert to the function pointer in NoteCodec. `store` returns an optional,
// so a picked note may yield no byte.
constexpr NoteCodec SameNote{[](std::uint8_t raw) { return int(raw); }, msp::NoteStored};

// Help texts are read through tr() in the window's context.
constexpr ParameterRow Rows[] = {
    {.box = "Text22", .caption = "Label27", .captionText = "LEVEL", .section = S::Global,
     .setting = &R::Level, .shown = Numbered<msp::HalfShown>, .slider = &msp::HalvedCodec,
     .left = 2040, .top = 1920, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The kit's overall level, 0 to 63.")},
    {.box = "Text21", .caption = "Label26", .captionText = "REVERB", .section = S::Global,
     .setting = &R::Reverb, .shown = Numbered<msp::HalfShown>, .slider = &msp::HalvedCodec,
     .left = 3600, .top = 1920, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The kit's reverb amount, 0 to 63.")},
    {.box = "Text23", .caption = "Label28", .captionText = "OCTAVE", .section = S::Global,
     .setting = &R::Octave, .shown = msp::OctaveName, .picker = K::List,
     .choice = {"List2", msp::OctaveChoiceCount, msp::OctaveStored},
     .left = 2040, .top = 2520, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The octave the whole kit is shifted by, -2 to +2; opens a list.")},
    {.box = "Text37", .caption = "Label43", .captionText = "FINE TUNE", .section = S::Global,
     .setting = &R::FineTune, .shown = Numbered<msp::FineTuneShown>, .slider = &msp::FineTuneCodec,
     .left = 3600, .top = 2520, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The kit's fine tuning, -64 to 64 (0 is in tune).")},

    {.box = "Text25", .caption = "Label30", .captionText = "OVERDRIVE", .section = S::Effects,
     .setting = &R::EffectAmount1, .shown = Numbered<msp::HalfShown>, .slider = &msp::HalvedCodec,
     .left = 2040, .top = 4080, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The amount of the first effect of the chain, 0 to 63.")},
    {.box = "Text26", .caption = "Label31", .captionText = "DELAY", .section = S::Effects,
     .setting = &R::EffectAmount2, .shown = Numbered<msp::HalfShown>, .slider = &msp::HalvedCodec,
     .left = 3600, .top = 4080, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The delay's amount, 0 to 63.")},
    {.box = "Text27", .caption = "Label32", .captionText = "CHORUS", .section = S::Effects,
     .setting = &R::EffectAmount3, .shown = Numbered<msp::HalfShown>, .slider = &msp::HalvedCodec,
     .left = 2040, .top = 4680, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The chorus's amount, 0 to 63.")},
    {.box = "Text24", .caption = "Label29", .captionText = "ROTOR", .section = S::Effects,
     .setting = &R::Effects, .shown = msp::RotorText, .picker = K::Toggle, .toggled = msp::RotorToggled,
     .left = 3600, .top = 4680, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The rotary speaker effect, ON or OFF; a click switches it.")},

    {.box = "Text15", .caption = "Label19", .captionText = "START", .section = S::Sample,
     .parameter = P::Start, .shown = msp::StartKeyText, .picker = K::Keyboard, .note = StartNote,
     .left = 2040, .top = 5880, .captionWidth = 1455,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The lowest key that plays this sample, C-2 to G8; opens a keyboard.")},
    {.box = "Text18", .caption = "Label22", .captionText = "PITCH", .section = S::Sample,
     .parameter = P::Pitch, .shown = msp::PitchModeName, .picker = K::Toggle, .toggled = msp::PitchModeToggled,
     .left = 3600, .top = 5880, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "STANDARD: the sample follows the keys; FIXED: it plays at one pitch on every "
                                        "key. A click switches it.")},
    {.box = "Text16", .caption = "Label20", .captionText = "END", .section = S::Sample,
     .parameter = P::End, .shown = msp::NoteName, .picker = K::Keyboard, .note = SameNote,
     .left = 2040, .top = 6480, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The highest key that plays this sample, C-2 to G8; opens a keyboard.")},
    {.box = "Text19", .caption = "Label23", .captionText = "KEY", .section = S::Sample,
     .parameter = P::Key, .shown = msp::NoteName, .picker = K::Keyboard, .note = SameNote,
     .left = 3600, .top = 6480, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow",
                               "The key at which this sample plays at its own pitch, C-2 to G8; opens a keyboard.")},
    {.box = "Text17", .caption = "Label21", .captionText = "VOLUME", .section = S::Sample,
     .parameter = P::Volume, .shown = Plain, .slider = &msp::VolumeCodec,
     .left = 2040, .top = 7080, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "This sample's volume, 0 to 127.")},
    {.box = "Text20", .caption = "Label24", .captionText = "FINE", .section = S::Sample,
     .parameter = P::Fine, .shown = Numbered<msp::FineShown>, .slider = &msp::FineCodec,
     .left = 3600, .top = 7080, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "This sample's fine tuning, 0 to 99.")},
    {.box = "Text28", .caption = "Label34", .captionText = "ATTACK", .section = S::Sample,
     .parameter = P::Attack, .shown = Numbered<msp::AttackShown>, .slider = &msp::AttackCodec,
     .left = 2040, .top = 7680, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The envelope's attack: how fast the sound rises, 0 to 127.")},
    {.box = "Text32", .caption = "Label38", .captionText = "CUT OFF", .section = S::Sample,
     .parameter = P::CutOff, .shown = Plain, .slider = &msp::CutOffCodec,
     .left = 3600, .top = 7680, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The filter's cut-off frequency, 3 to 127 (127 leaves the sound open).")},
    {.box = "Text29", .caption = "Label35", .captionText = "DECAY", .section = S::Sample,
     .parameter = P::Decay, .shown = Numbered<msp::DecayShown>, .slider = &msp::DecayCodec,
     .left = 2040, .top = 8280, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The envelope's decay: how fast it falls to the sustain level, 0 to 99.")},
    {.box = "Text33", .caption = "Label39", .captionText = "DCA OFFS", .section = S::Sample,
     .parameter = P::DcaOffs, .shown = Numbered<msp::OffsShown>, .slider = &msp::OffsCodec,
     .left = 3600, .top = 8280, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The amplifier's (DCA) offset: where its response to the playing starts, 0 to 7. "
                                        "Shares a byte with DCA SLOP.")},
    {.box = "Text30", .caption = "Label36", .captionText = "SUSTAIN", .section = S::Sample,
     .parameter = P::Sustain, .shown = Plain, .slider = &msp::VolumeCodec,
     .left = 2040, .top = 8880, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The envelope's sustain level while a key is held, 0 to 127.")},
    {.box = "Text34", .caption = "Label40", .captionText = "DCA SLOP", .section = S::Sample,
     .parameter = P::DcaSlop, .shown = Numbered<msp::SlopShown>, .slider = &msp::SlopCodec,
     .left = 3600, .top = 8880, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The amplifier's (DCA) slope: how steeply its response to the playing rises, "
                                        "1 to 7. Shares a byte with DCA OFFS.")},
    {.box = "Text31", .caption = "Label37", .captionText = "RELEASE", .section = S::Sample,
     .parameter = P::Release, .shown = Numbered<msp::ReleaseShown>, .slider = &msp::ReleaseCodec,
     .sliderCentre = AboveLowBox, .left = 2040, .top = 9480, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow",
                               "The envelope's release: how long the sound lasts after the key is let go, 0 to 64.")},
    {.box = "Text36", .caption = "Label42", .captionText = "DCF OFFS", .section = S::Sample,
     .parameter = P::DcfOffs, .shown = Numbered<msp::OffsShown>, .slider = &msp::OffsCodec,
     .sliderCentre = AboveLowBox, .left = 3600, .top = 9480, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The filter's (DCF) offset: where its response to the playing starts, 0 to 7. "
                                        "Shares a byte with DCF SLOP.")},
    {.box = "Text35", .caption = "Label41", .captionText = "DCF SLOP", .section = S::Sample,
     .parameter = P::DcfSlop, .shown = Numbered<msp::SlopShown>, .slider = &msp::SlopCodec,
     .sliderCentre = AboveLowestBox, .left = 3600, .top = 10080, .captionWidth = 1440,
     .help = QT_TRANSLATE_NOOP("MainWindow", "The filter's (DCF) slope: how steeply its response to the playing rises, "
                                        "1 to 7. Shares a byte with DCF OFFS.")},
};

// Run by the compiler for each parameter in turn, so a parameter added without a Sample row stops
// the build. It asks for at least one row and doesn't notice a second for the same parameter;
// RowOf would then return the first.
constexpr bool EverySampleParameterHasARow()
{
    // Relies on the enumerators running from 0 without gaps and on Count coming after them as the
    // bound, not as a parameter.
    for (int p = 0; p < int(P::Count); ++p)
        if (std::none_of(std::begin(Rows), std::end(Rows), [p](const ParameterRow &row) {
                // The section has to be tested too: Global and Effects rows leave `parameter` at
                // its default, Volume, and would otherwise pass for a row of VOLUME.
                return row.section == S::Sample && row.parameter == P(p);
            }))
            return false;
    return true;
}
// RowOf depends on this check, as it dereferences its search result without a test.
static_assert(EverySampleParameterHasARow());

}  // namespace

// The span refers to a static array, so rows stay valid for the whole run and callers may keep
// references or pointers to them, for example in signal handlers.
std::span<const ParameterRow> ParameterRows() { return Rows; }

// Must not be given Count, for which no row exists.
const ParameterRow &RowOf(kit::SampleParameter parameter)
{
    // No comparison with the end is needed: the static_assert above proves a match for each
    // parameter below Count.
    return *std::find_if(std::begin(Rows), std::end(Rows), [parameter](const ParameterRow &row) {
        // Without the section test, a search for Volume would stop at the first row, LEVEL, whose
        // unused `parameter` defaults to Volume, and edits of a sample's volume would fail on its
        // null-by-default Sample fields or reach the wrong setting.
        return row.section == S::Sample && row.parameter == parameter;
    });
}

// Returns a reference into the record, so assigning to it edits the record directly. DCA OFFS and
// DCA SLOP share a byte, as do the DCF pair, so a writer must keep the other value's bits. `slot`
// counts from 1 and matters to Sample rows alone; the others ignore it, and the document view
// passes 0 for them.
std::uint8_t &ByteOf(msp::MspRecord &record, const ParameterRow &row, int slot)
{
    // Has to come first: Sample rows leave `setting` null, and the line below must not go through
    // a null member pointer.
    if (row.section == S::Sample) return kit::ByteOf(record, slot, row.parameter);
    // For LEVEL, `setting` is &R::Level, so this is record.Level.
    return record.*row.setting;
}

// Returns a copy, so no writable reference to a const record gets out.
std::uint8_t ByteOf(const msp::MspRecord &record, const ParameterRow &row, int slot)
{
    // The cast selects the overload above; without it this function would call itself endlessly.
    return ByteOf(const_cast<msp::MspRecord &>(record), row, slot);  // read only
}

// The formatter gets the whole byte, even a shared one: for DCA OFFS and DCA SLOP the same raw
// value goes to OffsShown and SlopShown, and each takes its own part. Each row in the table sets
// `shown`, so it is called without a null test; a new row must set it too.
std::string ShownText(const msp::MspRecord &record, const ParameterRow &row, int slot)
{
    return row.shown(ByteOf(record, row, slot));
}
