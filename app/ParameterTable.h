#pragma once

// The value boxes of the main window as data: one row a box, from which the
// layout, the views, the edit commands, Set for all samples, the key map's
// drags and the help texts are all made.

#include "kit/SampleParameters.h"
#include "msp/Codecs.h"
#include "msp/MspRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Where a box sits; the boxes of Sample show and edit the selected sample.
enum class ParameterSection { Global, Effects, Sample };

// What a click on the box opens, or does.
enum class PickerKind { Slider, Keyboard, List, Toggle };

// The note the keyboard opens at, and the byte a picked note is stored as.
struct NoteCodec {
    int (*start)(std::uint8_t raw);
    std::optional<std::uint8_t> (*store)(int pickedNote);
};

// The choice list a box opens: its objectName, its item count and each item's byte.
struct ChoiceCodec {
    const char *list;
    int count;
    std::uint8_t (*stored)(int item);
};

// Where the slider's centre opens, in twips below the top of its box; the
// lowest boxes open it higher.
inline constexpr double BesideBox = 570;
inline constexpr double AboveLowBox = -300;
inline constexpr double AboveLowestBox = -1000;

struct ParameterRow {
    const char *box;          // the value box's objectName
    const char *caption;      // its caption label's objectName
    const char *captionText;  // the caption as first shown; the effect amounts' follow the chain
    ParameterSection section;
    // The byte: a sample parameter for the Sample rows, a record field for the others.
    kit::SampleParameter parameter = kit::SampleParameter::Volume;
    std::uint8_t msp::MspRecord::*setting = nullptr;
    std::string (*shown)(std::uint8_t raw) = nullptr;  // the box's text for the byte
    PickerKind picker = PickerKind::Slider;
    // The picker's codec, as `picker` says; the slider's holds its range.
    const msp::SliderCodec *slider = nullptr;
    NoteCodec note{};
    ChoiceCodec choice{};
    std::uint8_t (*toggled)(std::uint8_t raw) = nullptr;
    double sliderCentre = BesideBox;
    // The caption's place and width in twips; the box lies under it.
    double left = 0, top = 0, captionWidth = 0;
    // Tooltip and screen-reader description, translated at run time.
    const char *help = nullptr;
};

// Every row, in the order the boxes are made (and Tab reaches them).
std::span<const ParameterRow> ParameterRows();

// The row of a per-sample parameter.
const ParameterRow &RowOf(kit::SampleParameter parameter);

// The byte a row edits: the record's field, or the parameter's byte of `slot`.
std::uint8_t &ByteOf(msp::MspRecord &record, const ParameterRow &row, int slot);
std::uint8_t ByteOf(const msp::MspRecord &record, const ParameterRow &row, int slot);

// The box's text for that byte.
std::string ShownText(const msp::MspRecord &record, const ParameterRow &row, int slot);
