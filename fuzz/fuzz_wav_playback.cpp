// Any bytes written to a file and decoded as playback decodes them, then
// played through the mixer at the file's own pitch and transposed: the decode
// must describe what it holds, and the mix must stay a number.
#include "audio/Decoder.h"
#include "audio/Mixer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int OutputRate = 44100;
constexpr std::size_t Block = 512;

// The file each input is written to, removed when the run ends.
struct InputFile {
    const std::string Path = "/tmp/fuzz_wav_playback-" + std::to_string(::getpid()) + ".wav";
    ~InputFile() { std::remove(Path.c_str()); }
};

const std::string &InputPath()
{
    static const InputFile file;
    return file.Path;
}

void CheckDecoded(const audio::Sample &sample)
{
    if (sample.Rate < 1 || sample.Channels < 1 || sample.Channels > 2 || sample.FrameCount() == 0) std::abort();
    if (sample.Frames.size() % static_cast<std::size_t>(sample.Channels) != 0) std::abort();
    for (const float value : sample.Frames)
        if (!std::isfinite(value)) std::abort();
}

void CheckMix(std::shared_ptr<const audio::Sample> sample, double pitch)
{
    audio::Mixer mixer(OutputRate);
    mixer.Start(std::move(sample), {0.5f, pitch});
    float out[2 * Block];
    for (int block = 0; block < 8 && mixer.Playing() > 0; ++block) {
        mixer.Render(out, Block);
        for (const float value : out)
            if (!std::isfinite(value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::ofstream(InputPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    const auto sample = audio::DecodeFile(InputPath());
    if (!sample) return 0;
    CheckDecoded(*sample);
    CheckMix(sample, 1.0);
    // A transposition from the input's last byte, within a keyboard's reach.
    CheckMix(sample, std::pow(2.0, (int{data[size - 1]} - 128) / 24.0));
    return 0;
}
