#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// A sample in a sound file of its own (WAV, FLAC, Ogg, AIFF, ...), decoded
// with libsndfile; its loop from the file's sampler chunk, if any.
class SoundFileSource : public SampleSource {
public:
    explicit SoundFileSource(std::string path) : path_(std::move(path)) {}
    SampleAudio Read() const override;

private:
    std::string path_;
};

}  // namespace instrument
