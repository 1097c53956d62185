#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace preview {

// Where the samples start, as a 1-based file position: 8 bytes after the
// first "data" tag found at positions 1 to 100 of `head` (the file's first
// 103 bytes or fewer), or 45, the start of the canonical header's samples,
// when there is no such tag.
std::int64_t SampleStart(std::span<const std::uint8_t> head);

// One sample of the drawing: where it lies in the file and how far across
// the picture it is drawn.
struct WaveformSample {
    std::int64_t Offset;  // 0-based byte offset of the 16-bit sample
    double X;             // twips from the picture's left edge
};

// The samples that the waveform joins, in drawing order, for a data size D
// (`dataSize`), samples starting at 1-based position `sampleStart`, a loop
// bound taken from the data-size box (`shownDataSize`), and a picture
// `width` twips wide. The first sample lies at x 0; then, with
// step = max(1, D / width) and inc = 2 * floor(step), one sample every inc
// bytes from 2 bytes after the start, each at x = width * offset / D, while
// its position stays within shownDataSize + start - 2. Since x grows with
// the offset, the list ends with the first sample drawn beyond either edge
// of the picture: every later one would lie further out, so a bound typed
// into the box cannot make the drawing run on. With D of 0 no later sample
// has a place, and only the first is drawn.
std::vector<WaveformSample> PlanWaveform(std::int32_t dataSize, std::int64_t sampleStart,
                                         double shownDataSize, double width);

// True for the canonical 16-bit mono header: "RIFF", "WAVE", a 16-byte
// "fmt " chunk of PCM (tag 1) with one channel of 16 bits, then the "data"
// tag at offset 36. The samples of such a file are drawn straight from its
// bytes; files of every other kind are decoded first.
bool IsCanonical16BitMono(std::span<const std::uint8_t> head);

// A decoded frame the waveform joins.
struct WaveformFrame {
    std::int64_t Frame;  // 0-based; the frame count itself lies just past the sound
    double X;            // twips from the picture's left edge
};

// The frames that the waveform of a decoded sound of `frames` frames joins,
// laid out as PlanWaveform lays out a canonical 16-bit mono file holding
// that sound's first channel with D = 2 x frames: frame 0, then one frame
// in every Int(max(1, 2 x frames / width)) from frame 1 up to and
// including `frames`, each at x = width * frame / frames.
std::vector<WaveformFrame> PlanFrames(std::int64_t frames, double width);

// A decoded sample, full scale being +-1, brought to the 16-bit scale:
// times 32768, to the nearest whole number, held within -32768 to 32767.
std::int16_t SixteenBitValue(double decoded);

// The height at which a sample value is drawn in a picture `height` twips
// high: 32767 at the top, 0 in the middle, -32768 at the bottom.
double SampleY(std::int16_t value, double height);

}  // namespace preview
