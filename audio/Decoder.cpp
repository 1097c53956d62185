#include "audio/Decoder.h"

#include "audio/SoundReader.h"

#include <algorithm>

namespace audio {

namespace {

// Frames decoded between two looks at `cancelled`.
constexpr std::size_t BlockFrames = 65536;

}  // namespace

std::shared_ptr<const Sample> DecodeFile(const std::string &path, const std::function<bool()> &cancelled,
                                         std::size_t maxFrames)
{
    SoundReader reader(path);
    if (!reader.IsOpen()) return nullptr;
    auto sample = std::make_shared<Sample>();
    sample->Rate = reader.Rate();
    sample->Channels = reader.Channels();
    sample->FileFrames = reader.Frames();
    const auto channels = static_cast<std::size_t>(sample->Channels);
    // A head holds the loop whole, so that a held note repeats it from memory.
    const std::optional<SampleLoop> &loop = reader.Loop();
    if (loop && loop->PlayableIn(reader.Frames())) maxFrames = std::max(maxFrames, loop->End);
    const std::size_t wanted = std::min({reader.Frames(), maxFrames, MaxDecodedValues / channels});
    sample->Frames.resize(wanted * channels);
    std::size_t done = 0;
    while (done < wanted) {
        if (cancelled && cancelled()) return nullptr;
        const std::size_t got = reader.Read(sample->Frames.data() + done * channels, std::min(BlockFrames, wanted - done));
        if (got == 0) break;
        done += got;
    }
    if (done == 0) return nullptr;
    sample->Frames.resize(done * channels);
    // A file that ends before its header says has nothing more to stream.
    if (done < wanted) sample->FileFrames = done;
    if (loop && loop->PlayableIn(done)) sample->Loop = loop;
    return sample;
}

}  // namespace audio
