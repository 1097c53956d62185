#pragma once

// An open libsndfile handle that closes itself.

#include <memory>
#include <sndfile.h>

namespace audio {

struct SoundFileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};
using SoundFileHandle = std::unique_ptr<SNDFILE, SoundFileCloser>;

}  // namespace audio
