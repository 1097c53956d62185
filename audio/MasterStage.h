#pragma once

#include <cstddef>
#include <vector>

namespace audio {

// The last stage before the sound leaves the program: the mix, summed at
// full level with all the headroom of floating point, is brought under full
// scale by a look-ahead peak limiter instead of being clipped. A single
// normalised sample passes at its level (the ceiling is 0.25 dB below full
// scale); a chord is turned down smoothly ahead of its peaks, and the gain
// comes back within a second of it. The sound comes out LookAhead
// frames less one late. Allocates only when made.
class MasterStage {
public:
    static constexpr float Ceiling = 0.9716f;  // -0.25 dBFS
    static constexpr int LookAheadMilliseconds = 2;
    // How long the gain stays down after a peak, then the time constant of
    // its return towards unity.
    static constexpr int HoldMilliseconds = 50;
    static constexpr int ReleaseMilliseconds = 150;

    explicit MasterStage(int rate);

    // Limits `frames` interleaved stereo frames in place.
    void Process(float *stereo, std::size_t frames);

    std::size_t LookAheadFrames() const { return window_; }

private:
    float Limit(float needed);

    const std::size_t window_;  // look-ahead, in frames
    const std::size_t holdFrames_;
    const float releaseStep_;
    std::vector<float> delayed_;  // the last window_ frames of input, stereo
    std::vector<float> needed_;   // the gain each of them needs
    std::vector<float> gains_;    // the released gains, averaged over the window
    double gainSum_;
    float released_ = 1.0f;
    std::size_t holdLeft_ = 0;
    std::size_t at_ = 0;  // where the frame coming in goes
};

}  // namespace audio
