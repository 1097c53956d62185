/*
 * Makes a temporary, repaired copy of a SoundFont that is marked version 3 or lacks a pad byte
 * after an odd-sized chunk. CopyOfSf3 walks the top-level chunks once to decide whether a copy is
 * needed, then finds the size of the sample data, which Patch needs before the preset data is
 * written. Sample data is copied unchanged, while Patch edits INFO and pdta in place without
 * changing their length. The original sample header values go back to the caller beside the copy's
 * path.
 */
#include "instrument/Sf3Copy.h"

#include "instrument/Sf2Layout.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <unistd.h>

namespace instrument {

namespace {

constexpr int VorbisSample = 0x10;
constexpr std::size_t ShdrRecord = 46;

// Little-endian, at most 4 bytes, which the caller must know to lie inside `bytes`: 34 12 (hex)
// gives 0x1234. The unsigned cast keeps bytes above 0x7F from being sign-extended into the result.
std::uint32_t Le(const std::string &bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void Put32(std::string &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// `at` is where the chunk's 8-byte header starts, and `end` is where the next chunk starts. `id`
// is the list type from the start of the body, such as INFO or pdta.
struct TopChunk {
    std::uint64_t at, size, end;
    std::string id;
};

// The sub-chunk `id` of a list's body: its body's offset and size, or none.
std::optional<std::pair<std::size_t, std::size_t>> Sub(const std::string &body, const char *id)
{
    // Starts at 4 to skip the list type. Each step covers the header, the body and its pad byte: a
    // body of 5 bytes moves on by 14.
    for (std::size_t at = 4; at + 8 <= body.size(); at += 8 + Le(body, at + 4, 4) + (Le(body, at + 4, 4) & 1))
        if (body.compare(at, 4, id) == 0 && at + 8 + Le(body, at + 4, 4) <= body.size()) return std::pair(at + 8, Le(body, at + 4, 4));
    return std::nullopt;
}

// The INFO list says version 2; compressed samples look plain, over the
// sample data (`size` bytes) and looping over its second quarter, so that
// libgig takes the loop offsets of their zones without finding them outside.
void Patch(std::string &body, std::uint64_t size, Sf3Copy &copy)
{
    if (body.compare(0, 4, "INFO") == 0)
        if (const auto ifil = Sub(body, "ifil"); ifil && ifil->second >= 2) body[ifil->first] = 2, body[ifil->first + 1] = 0;
    if (body.compare(0, 4, "pdta") != 0) return;
    const auto shdr = Sub(body, "shdr");
    if (!shdr) return;
    for (std::size_t r = shdr->first; r + ShdrRecord <= shdr->first + shdr->second; r += ShdrRecord) {
        const std::uint32_t type = Le(body, r + 44, 2);
        // Recorded before the fields are overwritten, and for plain and terminal records too, so
        // that an index into `headers` is also the sample's index in the table.
        copy.headers.push_back({(type & VorbisSample) != 0, Le(body, r + 20, 4), Le(body, r + 24, 4), Le(body, r + 28, 4),
                                Le(body, r + 32, 4)});
        SampleHeader &header = copy.headers.back();
        // Below 4 bytes the quarter would be 0, and for no sample data `size - 1` below would wrap
        // around.
        if (!header.vorbis || size < 4) continue;
        header.shownLoopStart = static_cast<std::uint32_t>(size / 4), header.shownLoopEnd = static_cast<std::uint32_t>(size / 2);
        // With 1000 bytes of sample data the record reads start 0, end 999, loop 250 to 500.
        Put32(body, r + 20, 0), Put32(body, r + 24, static_cast<std::uint32_t>(size - 1));
        Put32(body, r + 28, header.shownLoopStart), Put32(body, r + 32, header.shownLoopEnd);
        // The flag lies in the low byte, so the type's high byte can stay: 0x11 becomes 0x01.
        body[r + 44] = static_cast<char>(type & ~VorbisSample);
    }
}

}  // namespace

// An empty result means that no copy is needed, which is also the answer when no chunk can be
// read. On success the temporary file is left on disk under `path`.
Sf3Copy CopyOfSf3(const std::string &source)
{
    std::ifstream in(source, std::ios::binary | std::ios::ate);
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    std::string header(12, '\0');
    // Within the RIFF chunk only, as the layout check went.
    const std::uint64_t riffEnd = in.seekg(0) && in.read(header.data(), 12) ? std::min<std::uint64_t>(fileSize, Le(header, 4, 4) + 8ull) : 0;
    std::vector<TopChunk> chunks;
    bool needed = false;
    for (std::uint64_t at = 12; at + 12 <= riffEnd && in.seekg(static_cast<std::streamoff>(at)) && in.read(header.data(), 12);) {
        const std::uint64_t size = Le(header, 4, 4), end = ChunkEnd(in, at, size);
        chunks.push_back({at, size, end, header.substr(8, 4)});
        // True when the pad byte is missing: a chunk at 12 of 101 bytes should end at 122 but ends
        // at 121.
        needed |= end != at + 8 + size + (size & 1);
        // ChunkEnd uses the same stream, and a failure left on it would end the walk early.
        in.clear();
        at = end;
    }
    for (const TopChunk &chunk : chunks) {
        if (chunk.id != "INFO") continue;
        std::string body(chunk.size, '\0');
        in.seekg(static_cast<std::streamoff>(chunk.at + 8));
        const auto ifil = in.read(body.data(), static_cast<std::streamsize>(body.size())) ? Sub(body, "ifil") : std::nullopt;
        needed |= ifil && ifil->second >= 2 && body[ifil->first] == 3;
    }
    if (!needed) return {};
    // The size of the sample data, the first chunk of the sdta list.
    std::uint64_t samples = 0;
    for (const TopChunk &chunk : chunks) {
        in.clear();
        if (chunk.id == "sdta" && in.seekg(static_cast<std::streamoff>(chunk.at + 12)) && in.read(header.data(), 8) &&
            header.compare(0, 4, "smpl") == 0)
            samples = Le(header, 4, 4);
    }
    Sf3Copy copy;
    std::string name = (std::filesystem::temp_directory_path() / "quorvel-sf3-XXXXXX").string();
    const int fd = mkstemp(name.data());  // a new file of its own, never one already there
    if (fd < 0)
        return {{}, kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "no temporary copy can be made: %1"), {std::strerror(errno)}), {}};
    close(fd);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    // The length is given because the text holds NULs. The zero size is filled in once the copy's
    // length is known.
    out.write("RIFF\0\0\0\0sfbk", 12);
    std::string block;
    for (const TopChunk &chunk : chunks) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(chunk.at));
        const std::uint64_t whole = 8 + chunk.size;
        if (chunk.id == "INFO" || chunk.id == "pdta") {
            block.resize(whole);
            in.read(block.data(), static_cast<std::streamsize>(whole));
            std::string body = block.substr(8);
            Patch(body, samples, copy);
            out.write(block.data(), 8).write(body.data(), static_cast<std::streamsize>(body.size()));
        } else {
            // Copied in pieces of up to 1 MiB, so that large sample data is never held whole in
            // memory.
            for (std::uint64_t left = whole; left > 0 && in;) {
                block.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, 1 << 20)));
                in.read(block.data(), static_cast<std::streamsize>(block.size()));
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
                left -= block.size();
            }
        }
        // `whole` leaves out the source's pad byte, so one is written here whether or not the
        // source had it.
        if (chunk.size & 1) out.put('\0');
    }
    std::string riffSize(4, '\0');
    // The RIFF size leaves out its own 8-byte header.
    Put32(riffSize, 0, static_cast<std::uint32_t>(static_cast<std::uint64_t>(out.tellp()) - 8));
    out.seekp(4).write(riffSize.data(), 4);
    if (!in || !out.flush()) {
        std::error_code ec;
        std::filesystem::remove(name, ec);
        return {{},
                kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "no temporary copy of it can be made in %1"),
                          {std::filesystem::temp_directory_path().string()}),
                {}};
    }
    copy.path = name;
    return copy;
}

}  // namespace instrument
