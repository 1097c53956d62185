/*
 * Remembers the detected pitch of each file under its identity on disk, so a changed size or
 * modification time leads to a new detection.
 */
#include "kit/PitchCache.h"

#include "kit/PitchDetection.h"
#include "kit/WavFacts.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>

namespace kit {

namespace {

constexpr double SecondsHeard = 0.5;

using Identity = std::tuple<dev_t, ino_t, off_t, long, long>;

// The part of the first second the detector is given: its first half.
std::optional<double> BoundedPitch(std::vector<float> samples, int rate)
{
    // The rate is checked before it sizes anything. Taking the smaller length keeps resize from
    // padding a short sample with silence.
    if (rate <= 0) return std::nullopt;
    samples.resize(std::min(samples.size(), static_cast<std::size_t>(rate * SecondsHeard)));
    return DetectPitch(samples, rate);
}

}  // namespace

std::optional<double> FilePitch(const std::string &path)
{
    static std::mutex mutex;
    static std::map<Identity, std::optional<double>> known;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    const Identity identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    {
        const std::lock_guard lock(mutex);
        // A remembered "no clear pitch" is a hit too and is not tried again.
        if (const auto it = known.find(identity); it != known.end()) return it->second;
    }
    // Reading and detecting run without the lock, so that threads can work on different files at
    // once. Two that ask for the same new file may both detect it; emplace then keeps the first
    // result.
    const WavFacts facts = ReadWavFacts(path, {.firstSecond = true});
    const std::optional<double> pitch = BoundedPitch(facts.firstSecond, facts.rate);
    const std::lock_guard lock(mutex);
    known.emplace(identity, pitch);
    return pitch;
}

}  // namespace kit
