#pragma once

// Timing from an action to the first sound the program hands to its audio
// output, shared by the sound benchmarks.
#include "audio/qt/AudioOutput.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace onset {

using Clock = std::chrono::steady_clock;

// Runs the event loop for `duration`.
inline void Spin(std::chrono::milliseconds duration)
{
    const auto until = Clock::now() + duration;
    while (Clock::now() < until) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

// Milliseconds from `since` to the output's next onset, waiting at most
// `patience`; a negative figure when nothing came.
inline double MillisecondsToOnsetOrNone(const AudioOutput &output, Clock::time_point since,
                                        std::chrono::milliseconds patience = std::chrono::seconds(2))
{
    while (output.LastOnset() < since && Clock::now() - since < patience) QThread::usleep(100);
    if (output.LastOnset() < since) return -1;
    return std::chrono::duration<double, std::milli>(output.LastOnset() - since).count();
}

// The same, ending the benchmark when nothing is heard within two seconds.
inline double MillisecondsToOnset(const AudioOutput &output, Clock::time_point since)
{
    const double milliseconds = MillisecondsToOnsetOrNone(output, since);
    if (milliseconds < 0) {
        std::fprintf(stderr, "nothing was heard: is a sound server running?\n");
        std::exit(1);
    }
    return milliseconds;
}

inline void Report(const char *what, std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    std::printf("%-40s median %.1f ms, 90th percentile %.1f ms, 99th percentile %.1f ms, worst %.1f ms (%zu times)\n", what,
                latencies[latencies.size() / 2], latencies[latencies.size() * 9 / 10], latencies[latencies.size() * 99 / 100],
                latencies.back(), latencies.size());
}

}  // namespace onset
