#pragma once

#include "audio/Mixer.h"

#include <QAudioFormat>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <vector>

class QAudioSink;
class QIODevice;

// Keeps an audio sink's buffer topped up with the mixer's sound, in the
// sink's format (stereo float or 16-bit), rendering only what the sink has
// room for: a new sound then waits behind no more than that buffer. Between
// sounds it hands over silence, so that the stream never stops. Lives on the
// sink's thread.
class SinkFeeder : public QObject {
    Q_OBJECT
public:
    using Onset = std::atomic<std::chrono::steady_clock::rep>;
    static constexpr int PeriodMilliseconds = 10;

    // Starts `sink`; stores in `onset` when the stream turns from silence to sound.
    SinkFeeder(audio::Mixer &mixer, QAudioSink &sink, Onset &onset);

private:
    void Feed();
    void NoteOnset();
    void Convert(char *out) const;

    audio::Mixer &mixer_;
    QAudioSink &sink_;
    QIODevice *stream_;
    const QAudioFormat format_;
    Onset &onset_;
    QTimer timer_;
    std::vector<float> mix_;
    std::vector<char> bytes_;
    bool sounding_ = false;
};
