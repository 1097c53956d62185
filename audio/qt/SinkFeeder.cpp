/*
 * A precise timer drives Feed: it asks the sink how many whole frames fit, has the mixer render
 * that many into mix_, notes whether sound has just begun, then writes the converted bytes to the
 * sink's stream. The constructor calls Feed once itself, so the first fill needn't wait for a
 * tick.
 */
#include "audio/qt/SinkFeeder.h"

#include <QAudioSink>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::int16_t ToInt16(float value)
{
    // Clamping comes first, so 1.5 gives 32767 instead of overflowing; -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

SinkFeeder::SinkFeeder(audio::Mixer &mixer, QAudioSink &sink, Onset &onset)
    : mixer_(mixer), sink_(sink), stream_(sink.start()), format_(sink.format()), onset_(onset)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SinkFeeder::Feed);
    timer_.start(PeriodMilliseconds);
    Feed();
}

void SinkFeeder::Feed()
{
    if (!stream_) return;
    const int frames = sink_.bytesFree() / format_.bytesPerFrame();
    if (frames <= 0) return;
    mix_.resize(2 * static_cast<std::size_t>(frames));
    mixer_.Render(mix_.data(), static_cast<std::size_t>(frames));
    NoteOnset();
    bytes_.resize(static_cast<std::size_t>(frames * format_.bytesPerFrame()));
    Convert(bytes_.data());
    stream_->write(bytes_.data(), static_cast<qint64>(bytes_.size()));
}

void SinkFeeder::Convert(char *out) const
{
    if (format_.sampleFormat() == QAudioFormat::Float)
        std::transform(mix_.begin(), mix_.end(), reinterpret_cast<float *>(out),
                       [](float value) { return std::clamp(value, -1.0f, 1.0f); });
    else
        std::transform(mix_.begin(), mix_.end(), reinterpret_cast<std::int16_t *>(out), ToInt16);
}

void SinkFeeder::NoteOnset()
{
    const bool sounding = std::any_of(mix_.begin(), mix_.end(), [](float value) { return value != 0.0f; });
    // Stored only on the change from an all-zero block to one with sound; later sounding blocks
    // leave it alone.
    if (sounding && !sounding_) onset_ = std::chrono::steady_clock::now().time_since_epoch().count();
    sounding_ = sounding;
}
