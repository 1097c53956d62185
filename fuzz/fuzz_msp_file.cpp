// Any bytes as an MSP file on the disk, read, saved over, and read again
// through the format's file functions: the read gives the file's first 2644
// bytes, and the save writes the new record there and keeps what follows.
#include "FuzzFile.h"
#include "msp/MspFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string path = fuzzfile::Write("BANK.MSP", data, size);
    const msp::ReadResult read = msp::ReadMspFile(path);
    const std::size_t head = std::min<std::size_t>(size, msp::ImageSize);
    if (!read.ok() || read.bytes.size() != head || !std::equal(read.bytes.begin(), read.bytes.end(), data)) std::abort();

    // The record saved over it: the input turned end for end, so that every byte changes place.
    msp::Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = size ? data[(size - 1 - i % size)] : static_cast<std::uint8_t>(i);
    if (!msp::WriteMspFile(path, image).empty()) std::abort();
    const std::string saved = Contents(path);
    const std::string after = size > msp::ImageSize ? std::string(reinterpret_cast<const char *>(data) + msp::ImageSize, size - msp::ImageSize) : "";
    if (saved != std::string(image.begin(), image.end()) + after) std::abort();
    const msp::ReadResult again = msp::ReadMspFile(path);
    if (!again.ok() || !std::equal(image.begin(), image.end(), again.bytes.begin(), again.bytes.end())) std::abort();
    return 0;
}
