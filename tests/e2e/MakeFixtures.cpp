// Writes what the end-to-end run needs into a folder: two WAV files to add,
// one with a long name and one whose name already is an 8.3 name, and the
// image the saved document must have once both are added and the second
// sample's VOLUME is set to the value given.
//
//   e2e_fixtures FOLDER VOLUME
//
// The expected image goes to FOLDER/expected.msp, the WAV files to FOLDER/wav/.
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
#include "msp/SampleSlots.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void PutLe(std::vector<std::uint8_t> &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t> &bytes, const char *text)
{
    for (; *text; ++text) bytes.push_back(static_cast<std::uint8_t>(*text));
}

// A canonical 44-byte header, 16-bit mono at 22050 Hz, and a short sine.
std::vector<std::uint8_t> SineWav(double frequency)
{
    constexpr std::uint32_t Rate = 22050;
    constexpr std::uint32_t Frames = 2205;
    constexpr std::uint32_t DataSize = Frames * 2;
    std::vector<std::uint8_t> bytes;
    PutText(bytes, "RIFF");
    PutLe(bytes, 36 + DataSize, 4);
    PutText(bytes, "WAVEfmt ");
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);  // PCM
    PutLe(bytes, 1, 2);  // mono
    PutLe(bytes, Rate, 4);
    PutLe(bytes, Rate * 2, 4);
    PutLe(bytes, 2, 2);
    PutLe(bytes, 16, 2);
    PutText(bytes, "data");
    PutLe(bytes, DataSize, 4);
    for (std::uint32_t i = 0; i < Frames; ++i) {
        const double s = std::sin(2 * std::numbers::pi * frequency * i / Rate);
        PutLe(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(12000 * s))), 2);
    }
    return bytes;
}

bool Write(const fs::path &path, const std::uint8_t *data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    if (out.flush()) return true;
    std::cerr << "e2e_fixtures: cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::cerr << "usage: e2e_fixtures FOLDER VOLUME\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const int volume = std::atoi(argv[2]);
    if (volume < 0 || volume > 127) {
        std::cerr << "e2e_fixtures: VOLUME must lie in 0..127\n";
        return 2;
    }

    const fs::path wavFolder = folder / "wav";
    std::error_code error;
    fs::create_directories(wavFolder, error);
    if (error) {
        std::cerr << "e2e_fixtures: cannot make " << wavFolder << ": " << error.message() << '\n';
        return 1;
    }
    const std::vector<std::uint8_t> piano = SineWav(440);
    const std::vector<std::uint8_t> strings = SineWav(220);
    if (!Write(wavFolder / "Grand Piano 01.wav", piano.data(), piano.size())) return 1;
    if (!Write(wavFolder / "Strings.wav", strings.data(), strings.size())) return 1;

    // The long name is the only one of its folder that needs an alias, so it
    // gets the first; the 8.3 name is its own, letter case kept.
    msp::MspRecord record = msp::NewRecord();
    msp::AppendSample(record, msp::SampleNameOf("GRANDP~1.WAV"));
    msp::AppendSample(record, msp::SampleNameOf("Strings.wav"));
    record.Volume[2] = static_cast<std::uint8_t>(volume);
    const msp::Image image = msp::ToImage(record);
    return Write(folder / "expected.msp", image.data(), image.size()) ? 0 : 1;
}
