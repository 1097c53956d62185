/*
 * Checks the chunk structure of a DLS or GigaStudio file and returns the first problem found as a
 * message, or an empty message when there is none. After the RIFF header is checked, a recursive
 * walk goes through the lists, tests each known chunk's sizes and counts, and gathers facts about
 * the collection and its regions in shared state. A region's dimensions are checked as soon as its
 * list ends, with the version read up to then. Its sample link waits until the walk is over,
 * because the pool table may come after the regions.
 */
#include "instrument/DlsLayout.h"

#include "instrument/RiffBytes.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <vector>

namespace instrument {

namespace {

// Deeper than any DLS or GigaStudio file nests (RIFF, lins, ins, lrgn, rgn, 3prg, 3ewl).
constexpr int MaxDepth = 12;
// A GigaStudio region's link chunk: its count of dimension regions and the
// dimension definitions, up to byte 68 in the third version, 44 before.
constexpr std::size_t LinkBytes = 68;

// The size is the one in the chunk's header, without the pad byte. It is a 32-bit number in the
// file; 64 bits here keep sums of offset and size from wrapping.
struct Chunk {
    std::string id;
    std::uint64_t body = 0;  // file offset of its first byte after the header
    std::uint64_t size = 0;
};

// What a region's list names, checked once the whole file is read.
struct Region {
    std::uint32_t link = 0;  // into the pool table; libgig takes 0 when the wlnk chunk is missing
    bool linked = false;     // it has a GigaStudio link (3lnk) chunk
    std::string dimensions;  // that chunk's first LinkBytes
    // The chunk's full size, not the length of the part kept above, because the room for links is
    // worked out from it.
    std::size_t dimensionsSize = 0;
    std::uint32_t loaded = 0;  // dimension region (3ewl) lists
};

// Makes an id fit for a message: "rgn " becomes "rgn", an id of four spaces becomes empty (npos +
// 1 is 0), and bytes outside printable ASCII become question marks, whether char is signed or not.
std::string Printable(const std::string &id)
{
    std::string text = id.substr(0, id.find_last_not_of(' ') + 1);
    for (char &c : text)
        if (c < 0x20 || c > 0x7e) c = '?';
    return text;
}

// Good for one Run: the flags and the regions gathered are not reset. The stream is held by
// reference and must outlive the object.
class LayoutCheck {
public:
    LayoutCheck(std::ifstream &in, bool gig) : in_(in), gig_(gig) {}

    kit::Message Run(std::uint64_t end)
    {
        // The 12 bytes skipped are "RIFF", the size and the type "DLS ".
        if (kit::Message problem = Walk(12, end, "DLS ", 0); !problem.Empty()) return problem;
        if (!hasCollection_) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its colh chunk is missing"));
        if (!poolSize_) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its pool table (ptbl chunk) is missing"));
        // Comes after the test of the pool size, which Link dereferences.
        for (const Region &region : regions_)
            if (kit::Message problem = Link(region); !problem.Empty()) return problem;
        return {};
    }

private:
    // Reads the chunks from `at` up to `end` and stops at the first problem. Fewer than 8 bytes
    // left over cannot hold a chunk header and are passed over.
    kit::Message Walk(std::uint64_t at, std::uint64_t end, const std::string &listType, int depth)
    {
        if (depth > MaxDepth) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its lists nest too deep"));
        while (at + 8 <= end) {
            const std::string header = Read(at, 8);
            const Chunk chunk{header.substr(0, 4), at + 8, Le(header, 4, 4)};
            // The loop condition guarantees at + 8 <= end, so this subtraction cannot wrap. With
            // at = 100 and end = 120, a size of 12 fits and 13 does not.
            if (chunk.size > end - at - 8 && depth == 0)
                return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its %1 runs past the end of the file"), {Name(chunk)});
            if (chunk.size > end - at - 8)
                return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its %1 runs past the end of its %2 list"),
                                 {Name(chunk), Printable(listType)});
            const kit::Message problem = chunk.id == "LIST" ? List(chunk, listType, depth) : Leaf(chunk, listType);
            if (!problem.Empty()) return problem;
            // Chunks start at even distances: a size of 5 moves on by 8 + 5 + 1 = 14. If the last
            // chunk lacks its pad byte, `at` ends one past `end` and the loop stops.
            at += 8 + chunk.size + (chunk.size & 1);
        }
        return {};
    }

    kit::Message List(const Chunk &chunk, const std::string &parentType, int depth)
    {
        if (chunk.size < 4)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a LIST chunk is too short for its type"));
        const std::string type = Read(chunk.body, 4);
        const std::uint64_t end = chunk.body + chunk.size;
        if (type == "rgn " || type == "rgn2") {
            // The region lives on this stack frame, and Leaf fills it through region_ during the
            // walk. The outer pointer is put back before the region is moved away, so region_
            // never dangles and a nested region list does not disturb the one around it.
            Region *outer = region_;
            Region region;
            region_ = &region;
            kit::Message problem = Walk(chunk.body + 4, end, type, depth + 1);
            region_ = outer;
            if (problem.Empty() && gig_) problem = Dimensions(region);
            regions_.push_back(std::move(region));
            return problem;
        }
        // Counts just the 3ewl lists directly inside a 3prg list; the 256th passes and the next is
        // refused. A list that passes is still walked by the last return.
        if (type == "3ewl" && parentType == "3prg" && region_ && ++region_->loaded > 256)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region holds more than 256 dimension regions"));
        if (type == "wave") {
            // Cleared for each sample, or the data chunk of an earlier one would count for this
            // one.
            hasData_ = false;
            kit::Message problem = Walk(chunk.body + 4, end, type, depth + 1);
            if (problem.Empty() && !hasData_)
                problem = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a sample (wave list) has no data chunk"));
            return problem;
        }
        return Walk(chunk.body + 4, end, type, depth + 1);
    }

    // Checks a chunk that is no list and notes what later checks need. Ids not named here pass
    // unread.
    kit::Message Leaf(const Chunk &chunk, const std::string &listType)
    {
        const std::string &id = chunk.id;
        if (id == "colh") hasCollection_ = chunk.size >= 4;
        // The major number is the upper half of the first 32-bit word, so it stands in bytes 2 and
        // 3: the bytes 00 00 03 00 give 3.
        if (id == "vers" && chunk.size >= 8) major_ = Le(Read(chunk.body, 4), 2, 2);
        if (id == "ptbl") return PoolTable(chunk);
        if (id == "wsmp") return Loops(chunk);
        if (id == "artl" || id == "art2") return Connections(chunk);
        if (id == "insh" && chunk.size < 12)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "an instrument header (insh chunk) is too short"));
        if (id == "rgnh") return RegionHeader(chunk);
        if (id == "wlnk" && region_) {
            if (chunk.size < 12)
                return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a wave link (wlnk chunk) is too short"));
            // The index into the pool table is the last of the 12 bytes' fields, at offset 8.
            region_->link = Le(Read(chunk.body, 12), 8, 4);
        }
        if (id == "3lnk" && region_) {
            region_->linked = true;
            region_->dimensions = Read(chunk.body, std::min<std::uint64_t>(chunk.size, LinkBytes));
            region_->dimensionsSize = chunk.size;
        }
        if (id == "fmt " && listType == "wave") return Format(chunk);
        if (id == "data" && listType == "wave") hasData_ = true;
        return {};
    }

    kit::Message PoolTable(const Chunk &chunk)
    {
        if (kit::Message problem = Counted(chunk, 4, 4, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its pool table (ptbl chunk)")),
                                           QUORVEL_TRANSLATE_N_NOOP("Import", "%1 counts %n samples but holds fewer"));
            !problem.Empty())
            return problem;
        // Set only after the count has been checked against the chunk, so the links are compared
        // with a table that is really there.
        poolSize_ = Le(Read(chunk.body + 4, 4), 0, 4);
        return {};
    }

    kit::Message Loops(const Chunk &chunk) const
    {
        return Counted(chunk, 16, 16, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a sampler chunk (wsmp)")),
                       QUORVEL_TRANSLATE_N_NOOP("Import", "%1 counts %n loops but holds fewer"));
    }

    kit::Message Connections(const Chunk &chunk) const
    {
        return Counted(chunk, 4, 12, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "an articulation chunk (%1)"), {chunk.id}),
                       QUORVEL_TRANSLATE_N_NOOP("Import", "%1 counts %n connections but holds fewer"));
    }

    // A chunk whose first four bytes give the size of its header, and whose
    // header ends with a count (at `countAt`) of `width`-byte records that
    // follow it: the chunk must hold them all. `fewer` says it holds fewer.
    kit::Message Counted(const Chunk &chunk, std::size_t countAt, std::uint32_t width, const kit::Message &what,
                         const char *fewer) const
    {
        // Makes sure that both the header size and the count can be read below.
        if (chunk.size < countAt + 4) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 is too short"), {what});
        const std::string head = Read(chunk.body, countAt + 4);
        const std::uint32_t headerSize = Le(head, 0, 4), count = Le(head, countAt, 4);
        // The tests run in this order so that the subtraction cannot wrap, and dividing the room
        // avoids the overflow that count * width could have. A pool table of 20 bytes with a
        // header of 8 has room for (20 - 8) / 4 = 3 entries, so a count of 4 is refused.
        if (headerSize < countAt + 4 || headerSize > chunk.size || count > (chunk.size - headerSize) / width)
            return kit::Counted(static_cast<int>(std::min<std::uint32_t>(count, INT_MAX)), nullptr, fewer, {what});
        return {};
    }

    kit::Message RegionHeader(const Chunk &chunk) const
    {
        if (chunk.size < 12)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region header (rgnh chunk) is too short"));
        const std::string head = Read(chunk.body, 4);
        const std::uint32_t low = Le(head, 0, 2), high = Le(head, 2, 2);
        // With low <= high established, testing high alone bounds both keys.
        if (low > high || high > 127)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region's keys %1 to %2 lie outside 0 to 127"),
                             {std::to_string(low), std::to_string(high)});
        return {};
    }

    kit::Message Format(const Chunk &chunk) const
    {
        if (chunk.size < 16)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a sample's format (fmt chunk) is too short"));
        const std::string head = Read(chunk.body, 16);
        const bool pcm = Le(head, 0, 2) == 1;
        // Bytes per sample times channels: 16 bits in stereo give 16 / 8 * 2 = 4, while 4 bits, or
        // no channels, give 0. Formats other than PCM (tag 1) are not held to this.
        if (pcm && Le(head, 14, 2) / 8 * Le(head, 2, 2) == 0)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a sample's format gives no bytes to a frame"));
        return {};
    }

    // The dimension regions a GigaStudio region's link chunk counts are all
    // there, and its dimensions address no more of them.
    kit::Message Dimensions(const Region &region) const
    {
        if (!region.linked) return {};
        const bool third = major_ == 3;
        // The definitions take 8 bytes each after the 4-byte count: 4 + 8 * 8 = 68, or 4 + 5 * 8 =
        // 44. The size test below therefore also covers every index used into the kept bytes.
        const std::size_t definitions = third ? 8 : 5, linksAt = third ? 68 : 44;
        const std::uint32_t maxBits = third ? 8 : 5;
        if (region.dimensionsSize < linksAt)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region's link chunk (3lnk) is too short"));
        const std::uint32_t count = Le(region.dimensions, 0, 4);
        // Each counted region needs a 3ewl list and a 4-byte link. Before the third version the
        // limit is 32, which takes a chunk of at least 44 + 32 * 4 = 172 bytes.
        if (count > region.loaded || count > (1u << maxBits) || count > (region.dimensionsSize - linksAt) / 4)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region's link chunk (3lnk) counts %1 dimension regions but holds %2"),
                             {std::to_string(count), std::to_string(region.loaded)});
        std::uint32_t bits = 0;
        for (std::size_t d = 0; d < definitions; ++d) {
            if (region.dimensions[4 + 8 * d] == 0) continue;  // no dimension
            const std::uint32_t own = Le(region.dimensions, 5 + 8 * d, 1), zones = Le(region.dimensions, 8 + 8 * d, 1);
            bits += own;
            // Testing the bits first keeps the shift in range. One bit holds 2 zones, so 3 zones
            // need two bits.
            if (own > maxBits || zones > (1u << own)) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region's dimension has more zones than its bits hold"));
        }
        // The sum can exceed the width of the shift, so it is tested first. Dimensions of 1 and 2
        // bits address 8 regions, so a count of 6 is refused; with no dimensions one region is
        // still needed, so a count of 0 is refused too.
        if (bits > maxBits || (1u << bits) > count) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region's dimensions address dimension regions it lacks"));
        return {};
    }

    // libgig bounds a GigaStudio region's links itself, not a DLS region's.
    kit::Message Link(const Region &region) const
    {
        // An empty pool table fails any DLS region, even one without a wlnk chunk, as its link
        // stays 0.
        if (gig_ || region.link < *poolSize_) return {};
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a region links to sample %1 of a pool table of %2"),
                         {std::to_string(region.link), std::to_string(*poolSize_)});
    }

    // Names a list by its type, read from the file, and any other chunk by its id.
    kit::Message Name(const Chunk &chunk) const
    {
        if (chunk.id == "LIST")
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 list"), {Printable(Read(chunk.body, 4))});
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1 chunk"), {Printable(chunk.id)});
    }

    // `size` bytes from `at`; the walk stays inside the file, so they are
    // short (and zero) only when the file shrinks meanwhile.
    std::string Read(std::uint64_t at, std::uint64_t size) const
    {
        // Callers ask for at most LinkBytes, never for a size straight from a chunk's header,
        // which keeps this allocation small.
        std::string bytes(size, '\0');
        // A read that hit the end of the file leaves the stream failed, and seekg would then do
        // nothing.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(at));
        in_.read(bytes.data(), static_cast<std::streamsize>(size));
        return bytes;
    }

    std::ifstream &in_;
    bool gig_;
    bool hasCollection_ = false;
    bool hasData_ = false;
    std::uint32_t major_ = 0;
    std::optional<std::uint32_t> poolSize_;
    // Null outside region lists; it stays set in the lists nested below a region, so their link
    // chunks count for it.
    Region *region_ = nullptr;
    std::vector<Region> regions_;
};

}  // namespace

kit::Message DlsLayoutProblem(const std::string &path, bool gig)
{
    // Opened at its end, so that tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it cannot be opened"));
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    std::string header(12, '\0');
    in.seekg(0);
    if (!in.read(header.data(), 12) || header.compare(0, 4, "RIFF") != 0 || header.compare(8, 4, "DLS ") != 0)
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no DLS file (no RIFF DLS header)"));
    // The header's size leaves out its own first 8 bytes; the 64-bit sum cannot wrap even for
    // 0xFFFFFFFF. Bytes in the file beyond this end are ignored, and a size below 4 leaves nothing
    // to walk, so the collection header is reported missing.
    const std::uint64_t end = Le(header, 4, 4) + 8ull;
    if (end > fileSize)
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is cut short: its header gives %1 bytes, the file holds %2"),
                         {std::to_string(end), std::to_string(fileSize)});
    return LayoutCheck(in, gig).Run(end);
}

}  // namespace instrument
