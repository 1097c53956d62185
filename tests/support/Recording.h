#pragma once

// What a test hears in a recording of the sink's monitor: 16-bit mono
// samples at 44.1 kHz.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace recording {

constexpr int Rate = 44100;
constexpr qsizetype BytesPerSecond = Rate * 2;

inline qsizetype Samples(const QByteArray &pcm) { return pcm.size() / 2; }

inline std::int16_t At(const QByteArray &pcm, qsizetype i)
{
    return reinterpret_cast<const std::int16_t *>(pcm.constData())[i];
}

// The amplitude of a tone of `hertz` in samples [from, to), by the Goertzel filter.
inline double ToneAmplitude(const QByteArray &pcm, double hertz, qsizetype from, qsizetype to)
{
    to = std::min(to, Samples(pcm));
    if (to <= from) return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * hertz / Rate);
    double previous = 0, beforePrevious = 0;
    for (qsizetype i = from; i < to; ++i) {
        const double current = At(pcm, i) + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2 * std::sqrt(std::max(0.0, power)) / double(to - from);
}

inline int Loudest(const QByteArray &pcm, qsizetype from, qsizetype to)
{
    int loudest = 0;
    for (qsizetype i = from; i < std::min(to, Samples(pcm)); ++i) loudest = std::max(loudest, std::abs(int{At(pcm, i)}));
    return loudest;
}

// The frequency in samples [from, to), from the rising zero crossings.
inline double Frequency(const QByteArray &pcm, qsizetype from, qsizetype to)
{
    qsizetype first = -1, last = -1, crossings = 0;
    for (qsizetype i = from + 1; i < std::min(to, Samples(pcm)); ++i)
        if (At(pcm, i - 1) < 0 && At(pcm, i) >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    return crossings < 2 ? 0 : double(crossings - 1) * Rate / double(last - first);
}

// A stretch of sound between silences.
struct Sound {
    qsizetype From, To;  // samples
    double Seconds() const { return double(To - From) / Rate; }
};

// "in 2 pieces: 0.012 s at 3 ms, 0.410 s at 150 ms", the times from sample `from`.
inline QString Pieces(const QList<Sound> &sounds, qsizetype from)
{
    QStringList pieces;
    for (const Sound &sound : sounds)
        pieces.append(QStringLiteral("%1 s at %2 ms").arg(sound.Seconds(), 0, 'f', 3).arg(1000.0 * double(sound.From - from) / Rate, 0, 'f', 0));
    return QStringLiteral("in %1 pieces: %2").arg(sounds.size()).arg(pieces.join(QStringLiteral(", ")));
}

// The sounds from sample `from` on: runs above `threshold`, with gaps shorter than 20 ms inside one.
inline QList<Sound> Sounds(const QByteArray &pcm, qsizetype from, int threshold = 1000)
{
    constexpr qsizetype Gap = Rate / 50;
    QList<Sound> sounds;
    for (qsizetype i = from; i < Samples(pcm); ++i) {
        if (std::abs(int{At(pcm, i)}) <= threshold) continue;
        if (!sounds.isEmpty() && i - sounds.last().To < Gap)
            sounds.last().To = i + 1;
        else
            sounds.append({i, i + 1});
    }
    return sounds;
}

// Where stretches of silence of `minimum` samples or more start inside
// samples [from, to): where a steady tone broke off. Quiet is at most
// `threshold`, so that the tone's own zero crossings never count.
inline QList<qsizetype> GapStarts(const QByteArray &pcm, qsizetype from, qsizetype to, qsizetype minimum, int threshold = 1000)
{
    QList<qsizetype> starts;
    qsizetype quiet = 0;
    for (qsizetype i = from; i < std::min(to, Samples(pcm)); ++i) {
        quiet = std::abs(int{At(pcm, i)}) <= threshold ? quiet + 1 : 0;
        if (quiet == minimum) starts.append(i + 1 - minimum);
    }
    return starts;
}

inline int Gaps(const QByteArray &pcm, qsizetype from, qsizetype to, qsizetype minimum, int threshold = 1000)
{
    return int(GapStarts(pcm, from, to, minimum, threshold).size());
}

}  // namespace recording
