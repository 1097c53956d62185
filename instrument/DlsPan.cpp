#include "instrument/DlsPan.h"

#include "instrument/RiffBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace instrument {

namespace {

constexpr std::uint32_t Id(const char (&text)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

// Pan is stored in tenths of a percent of full pan, -500 (left) to 500.
constexpr double FullPan = 500.0;
constexpr std::uint16_t PanDestination = 0x0004;
constexpr std::size_t BlockBytes = 12;  // source, control, destination, transform, scale
// No real articulation chunk comes near this; a larger one is passed over unread.
constexpr std::uint64_t MostArticulationBytes = 1 << 20;

// The unmodulated pan (no source, no control) of one art1 or art2 chunk: a
// header whose first four bytes give its size and the next four the count of
// connection blocks that follow it, each scale a 16.16 fixed-point number.
std::optional<int> PanOfChunk(RIFF::Chunk &chunk)
{
    const std::uint64_t size = chunk.GetSize();
    if (size < 8 || size > MostArticulationBytes) return std::nullopt;
    std::string bytes(size, '\0');
    chunk.SetPos(0);
    if (chunk.Read(bytes.data(), size, 1) != size) return std::nullopt;
    const std::uint64_t header = Le(bytes, 0, 4), count = Le(bytes, 4, 4);
    if (header < 8 || header > size) return std::nullopt;
    for (std::uint64_t b = 0; b < count && header + (b + 1) * BlockBytes <= size; ++b) {
        const std::size_t at = static_cast<std::size_t>(header + b * BlockBytes);
        if (Le(bytes, at, 2) != 0 || Le(bytes, at + 2, 2) != 0 || Le(bytes, at + 4, 2) != PanDestination) continue;
        const double tenths = static_cast<std::int32_t>(Le(bytes, at + 8, 4)) / 65536.0;
        return static_cast<int>(std::lround(std::clamp(tenths, -FullPan, FullPan) * 100.0 / FullPan));
    }
    return std::nullopt;
}

// The pan of the articulation lists (lart, lar2) directly in `list`.
std::optional<int> PanOf(RIFF::List &list)
{
    for (RIFF::List *art = list.GetFirstSubList(); art; art = list.GetNextSubList()) {
        if (art->GetListType() != Id("lart") && art->GetListType() != Id("lar2")) continue;
        for (RIFF::Chunk *chunk = art->GetFirstSubChunk(); chunk; chunk = art->GetNextSubChunk())
            if (chunk->GetChunkID() == Id("art1") || chunk->GetChunkID() == Id("art2"))
                if (const std::optional<int> pan = PanOfChunk(*chunk)) return pan;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<int>> DlsRegionPans(RIFF::File &riff)
{
    std::vector<std::vector<int>> pans;
    RIFF::List *instruments = riff.GetSubList(Id("lins"));
    if (!instruments) return pans;
    for (RIFF::List *instrument = instruments->GetFirstSubList(); instrument; instrument = instruments->GetNextSubList()) {
        if (instrument->GetListType() != Id("ins ")) continue;
        const int own = PanOf(*instrument).value_or(0);
        std::vector<int> &regions = pans.emplace_back();
        RIFF::List *list = instrument->GetSubList(Id("lrgn"));
        for (RIFF::List *region = list ? list->GetFirstSubList() : nullptr; region; region = list->GetNextSubList())
            if (region->GetListType() == Id("rgn ") || region->GetListType() == Id("rgn2"))
                regions.push_back(PanOf(*region).value_or(own));
    }
    return pans;
}

}  // namespace instrument
