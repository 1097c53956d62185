// Any bytes read as a WAV file by the preview: the header texts, the
// trailing part, the text layout of that part and the waveform's samples
// must all be computable, and the drawing must stay bounded by the
// picture's width whatever the header says.
#include "msp/Codecs.h"
#include "preview/core/ByteCode.h"
#include "preview/core/LineIndex.h"
#include "preview/core/TrailingText.h"
#include "preview/core/WavHeader.h"
#include "preview/core/Waveform.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr double PictureWidth = 9315;

void CheckTrailingText(const std::string &bytes)
{
    const std::string shown = preview::ReplaceByte(bytes, 0, preview::NulShownAs);
    if (shown.size() != bytes.size() || shown.find('\0') != std::string::npos) std::abort();
    const preview::LineIndex lines(shown);
    std::size_t total = 0;
    for (std::size_t line = 0; line < lines.Count(); ++line) {
        total += lines.Length(line);
        if (lines.LineOf(lines.Start(line)) != line || lines.Length(line) > lines.Longest()) std::abort();
    }
    if (total + 2 * (lines.Count() - 1) != shown.size()) std::abort();
}

void CheckWaveform(std::span<const std::uint8_t> file)
{
    const std::int32_t dataSize = preview::DataSizeOf(file).value_or(0);
    const std::int64_t start = preview::SampleStart(file.first(std::min<std::size_t>(file.size(), 103)));
    if (start < 9 || start > 108) std::abort();
    // With the data-size box holding D, one sample in every Int(D / W) at most.
    const auto plan = preview::PlanWaveform(dataSize, start, dataSize, PictureWidth);
    if (plan.size() > PictureWidth + 3) std::abort();
    for (const auto &sample : plan)
        if (sample.Offset < start - 1) std::abort();
    // Whatever was typed into the box, the drawing ends.
    const std::string typed(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(file.size(), 24)));
    if (dataSize > 0 && preview::PlanWaveform(dataSize, start, msp::LeadingNumber(typed), PictureWidth).size()
                            > std::max<double>(PictureWidth, dataSize / 2.0) + 3)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    (void)preview::HeaderFieldTexts(file);
    if (const auto dataSize = preview::DataSizeOf(file)) {
        const preview::TrailingPart part = preview::LocateTrailingPart(static_cast<std::int64_t>(size), *dataSize);
        if (part.Shown && (part.Offset < 0 || part.Offset + part.Length != static_cast<std::int64_t>(size))) std::abort();
        if (part.Shown) CheckTrailingText(std::string(data + part.Offset, data + size));
    }
    CheckWaveform(file);
    return 0;
}
