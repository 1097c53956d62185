#include "audio/MasterStage.h"

#include <algorithm>
#include <cmath>

namespace audio {

MasterStage::MasterStage(int rate)
    : window_(std::max<std::size_t>(1, static_cast<std::size_t>(rate) * LookAheadMilliseconds / 1000)),
      holdFrames_(static_cast<std::size_t>(rate) * HoldMilliseconds / 1000),
      releaseStep_(static_cast<float>(1.0 - std::exp(-1000.0 / (double(ReleaseMilliseconds) * rate)))),
      delayed_(2 * window_, 0.0f), needed_(window_, 1.0f), gains_(window_, 1.0f), gainSum_(double(window_))
{
}

// The gain for the frame leaving now. Each gain averaged here is the least
// any frame of its window needs, and every one of those windows holds the
// frame leaving now: the average never lets that frame past the ceiling,
// yet moves smoothly. Held between the peaks of a chord, the gain does not
// follow its beating: that, not the smoothing, keeps the chord undistorted.
float MasterStage::Limit(float needed)
{
    needed_[at_] = needed;
    const float least = *std::min_element(needed_.begin(), needed_.end());
    if (least < released_ + 0.001f) {
        // A peak as loud as the last: the gain stays, for as long again as peaks of a chord take to recur.
        released_ = std::min(released_, least);
        holdLeft_ = holdFrames_;
    } else if (holdLeft_ > 0) {
        --holdLeft_;
    } else {
        released_ = std::min(least, released_ + (1.0f - released_) * releaseStep_);
    }
    gainSum_ += double(released_) - double(gains_[at_]);
    gains_[at_] = released_;
    return static_cast<float>(gainSum_ / double(window_));
}

void MasterStage::Process(float *stereo, std::size_t frames)
{
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float *sides = stereo + 2 * frame;
        const float peak = std::max(std::abs(sides[0]), std::abs(sides[1]));
        const float gain = Limit(peak > Ceiling ? Ceiling / peak : 1.0f);
        delayed_[2 * at_] = sides[0];
        delayed_[2 * at_ + 1] = sides[1];
        // Out goes the oldest frame of the window, which the gain was made for.
        at_ = (at_ + 1) % window_;
        sides[0] = delayed_[2 * at_] * gain;
        sides[1] = delayed_[2 * at_ + 1] * gain;
    }
}

}  // namespace audio
