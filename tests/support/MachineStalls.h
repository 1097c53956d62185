#pragma once

// Stalls of the machine around the program. A thread on each processor, at
// the highest real-time priority, wakes every two milliseconds and notes how
// late it came: such a thread is late only when its processor did not run at
// all, as when the host of a virtual machine takes the processor away (seen
// for 100 ms at a time once the guest keeps every processor busy). One more
// thread runs as the sound server's own main thread does (an ordinary thread
// at nice -11, the priority PulseAudio gives itself), through which every
// request for sound passes: on that machine it came up to 250 ms late after
// such a stall. No program plays through a stall of the machine or of its
// sound server longer than its buffer, so a recorded sound broken by one says
// nothing of the program. Threads that cannot take their priority note
// nothing, and every failure then counts.
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class MachineStalls {
public:
    MachineStalls();
    ~MachineStalls();
    MachineStalls(const MachineStalls &) = delete;
    MachineStalls &operator=(const MachineStalls &) = delete;

    // The most time stalled, by any one watching thread, within `window`
    // since the last Reset: stalls close together drain a buffer as one
    // long one does.
    std::chrono::milliseconds Worst(std::chrono::milliseconds window) const;
    void Reset();

private:
    struct Stall {
        std::size_t watcher;
        long long end, length;  // microseconds
    };

    void Watch(std::size_t watcher, const std::function<bool()> &takePriority);
    void Note(Stall stall);

    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Stall> stalls_;
    std::vector<std::thread> threads_;
};

// What came of playing a case's sound through, attempt after attempt.
struct PlayedThrough {
    QString failure;  // empty when an attempt held
    bool stalledEachTime = false;
};

// Runs `attempt` (a case's play and its checks, returning what failed or
// nothing) until it holds. A failing attempt is played again only when the
// machine stalled during it for more than three quarters of the program's
// `buffer`; any other failure is the answer.
PlayedThrough PlayThrough(std::chrono::milliseconds buffer, const std::function<QString()> &attempt);

// A case whose every attempt the machine stalled through is skipped: it
// could show nothing either way.
#define QVERIFY_PLAYED_THROUGH(buffer, attempt)                                    \
    do {                                                                           \
        const PlayedThrough played_ = PlayThrough((buffer), (attempt));            \
        if (played_.stalledEachTime) QSKIP(qPrintable(played_.failure));           \
        QVERIFY2(played_.failure.isEmpty(), qPrintable(played_.failure));          \
    } while (false)
