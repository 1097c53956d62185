#include "audio/SampleLoop.h"

#include <sndfile.h>

namespace audio {

std::optional<SampleLoop> ReadLoop(SNDFILE *file)
{
    SF_INSTRUMENT instrument{};
    if (!file || sf_command(file, SFC_GET_INSTRUMENT, &instrument, sizeof instrument) != SF_TRUE ||
        instrument.loop_count < 1)
        return std::nullopt;
    const auto &first = instrument.loops[0];
    // libsndfile gives the end one past the last frame, as a 32-bit count: an
    // end of 0xFFFFFFFF in the file comes out as 0, an empty loop.
    SampleLoop loop{first.start, first.end, SampleLoop::Kind::Unknown};
    if (first.mode == SF_LOOP_FORWARD) loop.Direction = SampleLoop::Kind::Forward;
    if (first.mode == SF_LOOP_ALTERNATING) loop.Direction = SampleLoop::Kind::Alternating;
    if (first.mode == SF_LOOP_BACKWARD) loop.Direction = SampleLoop::Kind::Backward;
    return loop;
}

}  // namespace audio
