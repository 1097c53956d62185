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
#include "support/WavFixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path &path, const void *data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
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
    // Short sines, 16-bit mono at 22050 Hz.
    const wavfixtures::Format format{22050, 1, 16, 1};
    const std::string piano = wavfixtures::Wav(format, wavfixtures::Tone(440, 0.1, 22050, 12000));
    const std::string strings = wavfixtures::Wav(format, wavfixtures::Tone(220, 0.1, 22050, 12000));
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
