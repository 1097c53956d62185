// Any bytes as a WAV file on the disk, through the preview's real file
// reads: the header inspection with its trailing part read a page at a time
// and its lines counted a piece at a time, and the waveform's sample reads,
// positioned or decoded by libsndfile.
#include "FuzzFile.h"
#include "msp/ReadOnlyFile.h"
#include "preview/core/ByteCode.h"
#include "preview/core/LineIndex.h"
#include "preview/core/WavInspection.h"
#include "preview/core/WaveformReading.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr double PictureWidth = 9315;

void CheckInspection(const std::string &path, const std::string &bytes)
{
    const preview::WavInspection shown = preview::InspectWav(path);
    if (shown.FileLength != std::to_string(bytes.size())) std::abort();
    if (!shown.TrailingBytes || shown.TrailingBytes->Size() == 0) return;
    const preview::TrailingText &text = *shown.TrailingBytes;
    const std::size_t offset = bytes.size() - text.Size();
    std::string expected = bytes.substr(offset);
    std::replace(expected.begin(), expected.end(), '\0', static_cast<char>(preview::NulShownAs));
    if (text.Text() != expected) std::abort();

    // Counted a block at a time from the file, the lines are those of the text read whole.
    preview::LineIndex counted(text);
    while (!counted.ScanMore(1)) {
    }
    const preview::LineIndex whole(expected);
    if (counted.Count() != whole.Count() || counted.Longest() != whole.Longest()) std::abort();
    for (std::size_t line = 0; line < whole.Count(); ++line)
        if (counted.Start(line) != whole.Start(line) || counted.Length(line) != whole.Length(line)) std::abort();
}

void CheckWaveform(const std::string &path, const std::string &bytes)
{
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) std::abort();
    // The loop bound as the data-size box would show it, and one typed at random.
    const double bounds[] = {bytes.size() - 44.0, bytes.size() > 8 ? double(bytes[8]) * 1e6 : 0};
    for (const double bound : bounds) {
        const auto drawn = preview::ReadWaveform(file, bound, PictureWidth);
        if (drawn.empty() || drawn.size() > PictureWidth + 3) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = fuzzfile::Write("sample.wav", data, size);
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    CheckInspection(path, bytes);
    CheckWaveform(path, bytes);
    return 0;
}
