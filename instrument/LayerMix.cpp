#include "instrument/LayerMix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace instrument {

namespace {

struct Shape {
    std::uint64_t frames = 0;
    std::optional<audio::LoopFrames> loop;
    kit::Message unlooped;
};

// The mix's length and loop: the loops laid over each other from the latest
// start, over the least common multiple of their lengths, where that is at
// most HeldFrames (loops of 50 and 100 frames make one of 100).
Shape ShapeOf(const std::vector<LayerPart> &parts)
{
    Shape shape;
    std::optional<std::uint64_t> length;
    std::uint64_t start = 0, longest = 0;
    for (const LayerPart &part : parts) {
        longest = std::max<std::uint64_t>(longest, part.pcm.Frames());
        if (!part.loop) continue;
        const std::uint64_t frames = part.loop->end - part.loop->start;
        if (length && shape.unlooped.Empty() && *length / std::gcd(*length, frames) * frames > HeldFrames)
            shape.unlooped = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "their loops run over %1 and %2 frames"),
                                       {std::to_string(*length), std::to_string(frames)});
        else if (shape.unlooped.Empty())
            length = length ? *length / std::gcd(*length, frames) * frames : frames;
        start = std::max(start, part.loop->start);
    }
    for (const LayerPart &part : parts)
        if (length && !part.loop && part.pcm.Frames() > start && shape.unlooped.Empty())
            shape.unlooped = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "a layer that does not loop sounds on into the loop of another"));
    if (!length || !shape.unlooped.Empty()) {
        shape.frames = length ? std::max(longest, HeldFrames) : longest;
        return shape;
    }
    shape.frames = start + *length;
    shape.loop = audio::LoopFrames{start, start + *length};
    return shape;
}

// The part's frame heard at `frame` of the mix: a kept loop repeats over the
// loop's whole frames; an unlooped mix plays on what the part holds (its loop
// played on before its rate was converted, true to a loop of any length).
std::optional<std::uint64_t> FrameAt(const LayerPart &part, std::uint64_t frame, bool keptLoop)
{
    if (!keptLoop && frame < part.pcm.Frames()) return frame;
    if (part.loop && frame >= part.loop->end)
        return part.loop->start + (frame - part.loop->start) % (part.loop->end - part.loop->start);
    if (frame < part.pcm.Frames()) return frame;
    return std::nullopt;
}

}  // namespace

std::pair<double, double> PanGains(int pan)
{
    if (pan == 0) return {1.0, 1.0};  // exactly: a centred mono mix stays mono
    const double angle = (std::clamp(pan, -100, 100) + 100) / 200.0 * M_PI / 2;
    return {std::sqrt(2.0) * std::cos(angle), std::sqrt(2.0) * std::sin(angle)};
}

LayerMix MixLayers(const std::vector<LayerPart> &parts, std::uint64_t mostValues)
{
    LayerMix mix;
    const bool stereo = std::any_of(parts.begin(), parts.end(),
                                    [](const LayerPart &p) { return p.pcm.channels == 2 || p.leftGain != p.rightGain; });
    const std::uint64_t channels = stereo ? 2 : 1;
    Shape shape = ShapeOf(parts);
    if (shape.frames * channels > mostValues) {
        shape.frames = mostValues / channels;
        if (shape.loop)
            shape.unlooped = kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "their loop would end beyond the longest sound a slot may hold"));
        shape.loop.reset();
    }
    mix.loop = shape.loop;
    mix.unlooped = shape.unlooped;
    mix.pcm.channels = static_cast<int>(channels);
    mix.pcm.bits = 32;  // a sum of scaled parts: dithered to 16 bits when written
    mix.pcm.samples.assign(shape.frames * channels, 0.0f);
    for (const LayerPart &part : parts) {
        mix.pcm.rate = part.pcm.rate;
        const auto partChannels = static_cast<std::uint64_t>(part.pcm.channels);
        for (std::uint64_t f = 0; f < shape.frames; ++f) {
            const std::optional<std::uint64_t> from = FrameAt(part, f, shape.loop.has_value());
            if (!from) continue;
            const float left = part.pcm.samples[*from * partChannels];
            const float right = part.pcm.samples[*from * partChannels + partChannels - 1];
            if (stereo) {
                mix.pcm.samples[2 * f] += static_cast<float>(left * part.leftGain);
                mix.pcm.samples[2 * f + 1] += static_cast<float>(right * part.rightGain);
            } else {
                mix.pcm.samples[f] += static_cast<float>(left * part.leftGain);
            }
        }
    }
    float peak = 0.0f;
    for (const float value : mix.pcm.samples) peak = std::max(peak, std::abs(value));
    if (peak > 1.0f) {
        mix.scaledDownDb = 20.0 * std::log10(peak);
        for (float &value : mix.pcm.samples) value /= peak;
    }
    return mix;
}

}  // namespace instrument
