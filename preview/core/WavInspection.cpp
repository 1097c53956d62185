/*
 * Gathers what the inspector shows for one path: opens the file, reads the header, formats its
 * fields, then locates the trailing part. The file is shared with the resulting TrailingText,
 * which reads from it later.
 */
#include "preview/core/WavInspection.h"

#include "msp/ReadOnlyFile.h"

#include <memory>

namespace preview {
namespace {

std::span<const std::uint8_t> Bytes(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// An empty but present TrailingBytes clears its box; an absent one would leave the old text
// standing.
WavInspection Unreadable()
{
    WavInspection shown;
    shown.TrailingBytes.emplace();
    return shown;
}

}  // namespace

WavInspection InspectWav(const std::string &path)
{
    auto file = std::make_shared<const msp::ReadOnlyFile>(path);
    std::string head;
    if (!file->IsOpen() || !file->ReadAt(0, CanonicalHeaderSize, head)) return Unreadable();

    WavInspection shown;
    shown.Fields = HeaderFieldTexts(Bytes(head));
    shown.FileLength = std::to_string(file->Length());
    const std::optional<std::int32_t> dataSize = DataSizeOf(Bytes(head));
    if (!dataSize) {
        shown.TrailingBytes.emplace();
        return shown;
    }
    const TrailingPart part = LocateTrailingPart(file->Length(), *dataSize);
    shown.TrailingLength = std::to_string(part.Length);
    // TrailingLength is already set, so an impossible size still shows: 1000 bytes with D 2000
    // gives -1044.
    if (!part.Shown) return shown;

    // Read as it is shown, a page at a time: the part can be gigabytes long.
    shown.TrailingBytes.emplace(std::move(file), part.Offset, static_cast<std::size_t>(part.Length));
    return shown;
}

}  // namespace preview
