#pragma once

#include <span>

namespace preview {

// The height of every header box, in twips.
constexpr double HeaderBoxHeight = 285;

// One field of the WAV header as the preview panel shows it: the box that
// shows it, the caption beside it, and what its tooltip and a screen reader
// say of it. The panel makes its boxes and captions, their help and what
// they show from these rows alone.
struct HeaderFieldRow {
    // Which of the read header's fields the box shows (an index of
    // WavInspection::Fields, in the header's order).
    int field;
    const char *box;  // the box's objectName
    double boxLeft, boxTop, boxWidth;  // in the window, in twips
    const char *caption;      // the caption's objectName
    const char *captionText;  // as laid out beside the box (UTF-8)
    double captionLeft, captionTop, captionWidth, captionHeight;  // in the header frame, in twips
    const char *name;  // what a screen reader calls the box (translated in the panel's context)
    const char *help;  // the field's bytes and meaning, for its tooltip (translated likewise)
};

// The rows, in the header's order.
std::span<const HeaderFieldRow> HeaderFieldRows();

}  // namespace preview
