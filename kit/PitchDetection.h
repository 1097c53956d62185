#pragma once

#include <optional>
#include <vector>

namespace kit {

// The fundamental frequency of `samples` (mono, at `rate` Hz) by the YIN
// method, taken as the median over frames spread across the input, its
// octave then settled by the sound's partials. Nothing when too few frames
// have a clear period (noise, silence, a short file).
std::optional<double> DetectPitch(const std::vector<float> &samples, int rate);

// The nearest MIDI note of a frequency (note 69 is 440 Hz); nothing outside 0..127.
std::optional<int> NearestNote(double hertz);

// True when `hertz` lies more than a semitone from MIDI note `note`.
bool MoreThanASemitoneFrom(double hertz, double note);

}  // namespace kit
