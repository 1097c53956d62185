/*
 * Checks the structure of a SoundFont file and records where its parts lie. ReadSf2Layout opens
 * the file and Problem walks its top-level chunks: sdta gives the places of the sample data, INFO
 * the version and bank name, pdta the raw tables. Only after the walk are the tables compared with
 * each other, once their record sizes are known to fit. The first problem found ends the work, and
 * the layout returned then carries nothing but that message.
 */
#include "instrument/Sf2Layout.h"

#include "instrument/RiffBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

namespace instrument {

namespace {

// The bytes of one pdta chunk and the length of its records. At checks no bounds, so Problem sets
// `record` and makes sure of whole records before a field is read.
struct Table {
    std::string bytes;
    std::size_t record = 1;
    std::size_t Count() const { return bytes.size() / record; }
    std::uint32_t At(std::size_t index, std::size_t offset, int width) const { return Le(bytes, index * record + offset, width); }
};

// Each record's index field (at `offset`) rises and, like the terminal
// record's, stays within the `next` table's records.
kit::Message Indices(const Table &table, std::size_t offset, std::size_t next, const char *name)
{
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < table.Count(); ++i) {
        const std::uint32_t index = table.At(i, offset, 2);
        // Equal neighbours pass, as a record may own no entries in the next table. Indices 0, 2,
        // 2, 5 are fine when that table has six records and refused when it has five.
        if (index < last || index >= next)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its %1 table points outside the next table"), {kit::Text(name)});
        last = index;
    }
    return {};
}

// The generators naming another table's records (an instrument, a sample) stay within it; `missing` says one does not.
kit::Message Targets(const Table &gens, std::uint16_t generator, std::size_t count, const char *missing)
{
    // The last record of the generator table is skipped, and the last record of the target table
    // is refused as a target: with three instrument records only 0 and 1 may be named.
    for (std::size_t i = 0; i + 1 < gens.Count(); ++i)
        if (gens.At(i, 0, 2) == generator && gens.At(i, 2, 2) + 1 >= count) return kit::Text(missing);
    return {};
}

// The INFO list's INAM chunk, up to its first NUL.
std::string BankName(const std::string &info)
{
    for (std::size_t at = 0; at + 8 <= info.size();) {
        const std::uint32_t size = Le(info, at + 4, 4);
        if (at + 8 + size > info.size()) break;
        if (info.compare(at, 4, "INAM") == 0) {
            const std::string name = info.substr(at + 8, size);
            return name.substr(0, name.find('\0'));
        }
        // An odd size is followed by a pad byte, so a chunk of size 5 advances by 14.
        at += 8 + size + (size & 1);
    }
    return {};
}

// Every chunk in the list's body from `at` to `end` lies inside it.
bool SubChunksFit(std::ifstream &in, std::uint64_t at, std::uint64_t end)
{
    std::string header(8, '\0');
    // Fewer than eight bytes left over cannot hold a chunk header and are ignored.
    while (at + 8 <= end) {
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(header.data(), 8)) return false;
        const std::uint64_t size = Le(header, 4, 4);
        if (at + 8 + size > end) return false;
        at = ChunkEnd(in, at, size);
    }
    return true;
}

}  // namespace

// Finds where the next chunk starts. An odd-sized chunk should be followed by a pad byte, but four
// printable characters right after its data are taken as the next chunk's id, and then no byte is
// skipped: size 5 at offset 100 gives 113 instead of 114. The read position moves, so callers must
// seek before they read again.
std::uint64_t ChunkEnd(std::ifstream &in, std::uint64_t at, std::uint64_t size)
{
    const std::uint64_t next = at + 8 + size;
    if ((size & 1) == 0) return next;
    std::string id(4, '\0');
    in.seekg(static_cast<std::streamoff>(next));
    const bool unpadded = in.read(id.data(), 4) && id[0] != '\0' &&
                          std::all_of(id.begin(), id.end(), [](char c) { return c >= ' ' && c <= '~'; });
    // Reading past the end of the file sets the stream's fail state, which would make the caller's
    // later reads fail too.
    in.clear();
    return unpadded ? next : next + 1;
}

namespace {

// Where the sdta list's smpl and sm24 chunks lie.
void SampleChunks(std::ifstream &in, std::uint64_t at, std::uint64_t end, Sf2Layout &layout)
{
    std::string header(8, '\0');
    while (at + 8 <= end) {
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(header.data(), 8)) return;
        const std::uint64_t size = Le(header, 4, 4);
        // The first chunk of each id wins, and its place starts after the eight-byte header.
        if (header.compare(0, 4, "smpl") == 0 && !layout.samples) layout.samples = ChunkPlace{at + 8, size};
        if (header.compare(0, 4, "sm24") == 0 && !layout.lowBytes) layout.lowBytes = ChunkPlace{at + 8, size};
        at = ChunkEnd(in, at, size);
    }
}

kit::Message Problem(std::ifstream &in, Sf2Layout &layout)
{
    // This gives the file's size only because the stream was opened at its end, so it must come
    // before the first seek.
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    std::string header(12, '\0');
    in.seekg(0);
    if (!in.read(header.data(), 12) || header.compare(0, 4, "RIFF") != 0 || header.compare(8, 4, "sfbk") != 0)
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is no SoundFont (no RIFF sfbk header)"));
    // The 64-bit 8ull keeps a size near the 32-bit limit from wrapping. Bytes after the RIFF chunk
    // are allowed and not looked at.
    if (Le(header, 4, 4) + 8ull > fileSize) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is cut short"));
    const std::uint64_t end = Le(header, 4, 4) + 8ull;
    std::map<std::string, Table> pdta;
    bool hasSamples = false, hasInfo = false;
    for (std::uint64_t at = 12; at + 12 <= end;) {
        std::string list(12, '\0');
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(list.data(), 12)) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is cut short"));
        const std::uint64_t size = Le(list, 4, 4);
        if (at + 8 + size > end)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its %1 chunk runs past the end of the file"), {list.substr(0, 4)});
        // The size - 4 used for the list bodies below would wrap round to a huge number if a
        // shorter list got past this.
        if (list.compare(0, 4, "LIST") == 0 && size < 4)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a LIST chunk is too short for its type"));
        if (list.compare(0, 4, "LIST") == 0 && !SubChunksFit(in, at + 12, at + 8 + size))
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a chunk of its %1 list runs past the list's end"), {list.substr(8, 4)});
        if (list.compare(0, 4, "LIST") == 0 && list.compare(8, 4, "sdta") == 0) {
            hasSamples = true;
            SampleChunks(in, at + 12, at + 8 + size, layout);
        }
        if (list.compare(0, 4, "LIST") == 0 && list.compare(8, 4, "INFO") == 0) {
            std::string body(size - 4, '\0');
            in.seekg(static_cast<std::streamoff>(at + 12));
            if (!in.read(body.data(), static_cast<std::streamsize>(body.size())))
                return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is cut short"));
            // The version counts only when ifil is the list's first chunk; twelve bytes cover its
            // header and four bytes of data.
            hasInfo = body.size() >= 12 && body.compare(0, 4, "ifil") == 0 && Le(body, 4, 4) >= 4;
            if (hasInfo) layout.major = Le(body, 8, 2);
            layout.bankName = BankName(body);
        }
        if (list.compare(0, 4, "LIST") == 0 && list.compare(8, 4, "pdta") == 0) {
            std::string body(size - 4, '\0');
            in.seekg(static_cast<std::streamoff>(at + 12));
            if (!in.read(body.data(), static_cast<std::streamsize>(body.size())))
                return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it is cut short"));
            for (std::size_t sub = 0; sub + 8 <= body.size();) {
                const std::uint32_t subSize = Le(body, sub + 4, 4);
                if (sub + 8 + subSize > body.size())
                    return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its preset data is cut short"));
                // When an id occurs twice, the later chunk replaces the earlier one.
                pdta[body.substr(sub, 4)].bytes = body.substr(sub + 8, subSize);
                sub += 8 + subSize + (subSize & 1);
            }
        }
        at = ChunkEnd(in, at, size);
    }
    if (!hasInfo) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its INFO list with the version is missing"));
    if (!hasSamples) return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it holds no sample data"));
    static const std::array<std::pair<const char *, std::size_t>, 9> Records{
        {{"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4}, {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46}}};
    for (const auto &[id, record] : Records) {
        auto it = pdta.find(id);
        // An empty chunk passes the remainder test, so the second size test is what guarantees at
        // least one record.
        if (it == pdta.end() || it->second.bytes.size() % record != 0 || it->second.bytes.size() < record)
            return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "its %1 chunk is missing or not whole records"), {id});
        it->second.record = record;
    }
    const Table &phdr = pdta["phdr"], &pbag = pdta["pbag"], &pmod = pdta["pmod"], &pgen = pdta["pgen"];
    const Table &inst = pdta["inst"], &ibag = pdta["ibag"], &imod = pdta["imod"], &igen = pdta["igen"];
    const Table &shdr = pdta["shdr"];
    // The last record of each table is only a terminator, so a single record means there is no
    // real entry.
    if (phdr.Count() < 2 || inst.Count() < 2)
        return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it holds no preset or no instrument"));
    const char *preset = QUORVEL_TRANSLATE_NOOP("Import", "preset"), *presetZone = QUORVEL_TRANSLATE_NOOP("Import", "preset zone");
    const char *instrument = QUORVEL_TRANSLATE_NOOP("Import", "instrument");
    const char *instrumentZone = QUORVEL_TRANSLATE_NOOP("Import", "instrument zone");
    // All eight checks run while this list is built; the first one with a message, in this order,
    // is reported.
    for (const kit::Message &problem :
         {Indices(phdr, 24, pbag.Count(), preset), Indices(pbag, 0, pgen.Count(), presetZone),
          Indices(pbag, 2, pmod.Count(), presetZone), Indices(inst, 20, ibag.Count(), instrument),
          Indices(ibag, 0, igen.Count(), instrumentZone), Indices(ibag, 2, imod.Count(), instrumentZone),
          Targets(pgen, 41, inst.Count(), QUORVEL_TRANSLATE_NOOP("Import", "a zone names a missing instrument")),
          Targets(igen, 53, shdr.Count(), QUORVEL_TRANSLATE_NOOP("Import", "a zone names a missing sample"))})
        if (!problem.Empty()) return problem;
    // The bytes are moved out last, since the checks above read them through references into pdta.
    for (auto &[id, table] : pdta) layout.tables[id] = std::move(table.bytes);
    return {};
}

}  // namespace

Sf2Layout ReadSf2Layout(const std::string &path)
{
    Sf2Layout layout;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    layout.problem = in ? Problem(in, layout) : kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "it cannot be opened"));
    // Sample places, tables or a name may have been filled in before the check that failed; they
    // are dropped here so that no caller sees half a layout.
    if (!layout.problem.Empty()) layout = Sf2Layout{layout.problem, {}, {}, {}, 0, {}};
    return layout;
}

}  // namespace instrument
