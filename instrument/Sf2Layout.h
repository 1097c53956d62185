#pragma once

#include "kit/Message.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace instrument {

// Where a chunk's body lies in the file.
struct ChunkPlace {
    std::uint64_t at = 0, size = 0;
};

// A SoundFont's chunks as its layout check found them.
struct Sf2Layout {
    // What is wrong with the layout, or an empty text: every chunk inside the
    // file, the nine preset-data chunks there in whole records, and every
    // index from one table into the next in range. The rest is set only when
    // this is empty.
    kit::Message problem;
    std::map<std::string, std::string> tables;  // the preset data: phdr, pbag, ... shdr, each whole
    std::optional<ChunkPlace> samples;          // smpl: the sample data's 16 bits (or compressed streams)
    std::optional<ChunkPlace> lowBytes;         // sm24: a 24-bit sample's low byte of each point
    std::uint32_t major = 0;                    // of its version (ifil)
    std::string bankName;                       // INAM, up to its first NUL
};

// The chunk layout of the SoundFont at `path`. Its preset data (a few
// hundred kilobytes in real fonts) is read whole: no more than the file holds.
Sf2Layout ReadSf2Layout(const std::string &path);

// Where the chunk at `at` of `size` bytes ends: past its pad byte when its
// size is odd, unless the writer left the pad out (some SoundFont 3 writers
// do after the sample data) and the next chunk's id starts right after it.
std::uint64_t ChunkEnd(std::ifstream &in, std::uint64_t at, std::uint64_t size);

}  // namespace instrument
