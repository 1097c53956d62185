// Writes what the end-to-end run needs into a folder: two WAV files to add,
// one with a long name and one whose name already is an 8.3 name, and the
// image the saved document must have once both are added and the second
// sample's VOLUME is set to the value given, written from the file layout.
//
//   e2e_fixtures FOLDER VOLUME
//
// The expected image goes to FOLDER/expected.msp, the WAV files to FOLDER/wav/.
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

    // The expected image, byte by byte from the file layout, so that no call
    // the program saves with can cancel out a fault of its own. The long name
    // is the only one of its folder that needs an alias, so it gets the
    // first; the 8.3 name is its own, letter case kept, padded with blanks.
    std::string image(2644, '\0');
    image.replace(0, 6, "KMSP00");
    image[7] = 2;    // the sample count
    image[14] = 64;  // LEVEL
    image[19] = 64;  // FINE TUNE
    image.replace(20, 8, "GRANDP~1");
    image.replace(28, 8, "Strings ");
    for (std::size_t slot = 0; slot < 64; ++slot) {
        image[596 + slot] = 127;             // END
        image[660 + slot] = 127;             // VOLUME
        image[724 + slot] = 0x14;            // DCA: OFFS 1, SLOP 4
        image[788 + slot] = 127;             // CUTOFF
        image[852 + slot] = 0x34;            // DCF: OFFS 3, SLOP 4
        image[916 + 3 * slot + 2] = 60;      // KEY
        image[1876 + slot] = 127;            // ATTACK
        image[2068 + slot] = 96;             // RELEASE
    }
    image[660 + 1] = static_cast<char>(volume);  // the second sample's VOLUME
    return Write(folder / "expected.msp", image.data(), image.size()) ? 0 : 1;
}
