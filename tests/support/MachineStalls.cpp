/*
 * Tells a playback failure caused by a stalled machine from one the program caused. Watcher
 * threads sleep for short periods and note each wake-up that comes far too late. PlayThrough
 * clears those notes, runs an attempt and, if it fails, plays it again only when the noted stalls
 * could have drained the program's buffer. The notes are shared between the threads under one
 * mutex.
 */
#include "support/MachineStalls.h"

#include <QtGlobal>

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#include <time.h>

namespace {

constexpr std::chrono::milliseconds Period{2};
// Lateness below this is the scheduler's own.
constexpr long long NoticedMicroseconds = 10000;
// Attempts before a case the machine stalled through each time is given up.
constexpr int Attempts = 12;

long long MicrosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Pins the calling thread to `processor` above every other real-time thread.
bool PinAtTopPriority(unsigned processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0 &&
           pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

// Ordinary scheduling at the sound server's niceness.
bool AsTheSoundServer()
{
    // On Linux a thread id here changes the niceness of the calling thread alone.
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -11) == 0;
}

}  // namespace

MachineStalls::MachineStalls()
{
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned processor = 0; processor < processors; ++processor)
        threads_.emplace_back([this, processor] { Watch(processor, [processor] { return PinAtTopPriority(processor); }); });
    // This watcher takes the number after the last processor, so its stalls are never added to
    // those of a pinned one.
    threads_.emplace_back([this, processors] { Watch(processors, AsTheSoundServer); });
}

MachineStalls::~MachineStalls()
{
    stop_ = true;
    for (std::thread &thread : threads_) thread.join();
}

void MachineStalls::Watch(std::size_t watcher, const std::function<bool()> &takePriority)
{
    // A watcher refused its priority ends here and notes nothing, since its own lateness would
    // prove little about the machine.
    if (!takePriority()) return;
    const timespec period{0, std::chrono::duration_cast<std::chrono::nanoseconds>(Period).count()};
    while (!stop_) {
        const long long before = MicrosecondsNow();
        clock_nanosleep(CLOCK_MONOTONIC, 0, &period, nullptr);
        const long long after = MicrosecondsNow();
        // A 2 ms sleep that ends after 15 ms is 13 ms late and is noted; one that ends after 9 ms
        // is not.
        const long long late = after - before - std::chrono::microseconds(Period).count();
        if (late >= NoticedMicroseconds) Note({watcher, after, late});
    }
}

void MachineStalls::Note(Stall stall)
{
    const std::lock_guard lock(mutex_);
    stalls_.push_back(stall);
}

void MachineStalls::Reset()
{
    const std::lock_guard lock(mutex_);
    stalls_.clear();
}

// Tries the end of each noted stall as the end of a window and keeps the largest sum; with nothing
// noted the result is 0.
std::chrono::milliseconds MachineStalls::Worst(std::chrono::milliseconds window) const
{
    const long long span = std::chrono::microseconds(window).count();
    const std::lock_guard lock(mutex_);
    long long worst = 0;
    for (const Stall &last : stalls_) {
        long long within = 0;
        // Only one watcher's stalls are summed, because a single stall can delay several watchers
        // at once. With a 100 ms window, stalls of 30 ms ending at 50 and 40 ms ending at 120 give
        // 70.
        for (const Stall &stall : stalls_)
            if (stall.watcher == last.watcher && stall.end <= last.end && stall.end > last.end - span) within += stall.length;
        worst = std::max(worst, within);
    }
    return std::chrono::milliseconds(worst / 1000);
}

PlayedThrough PlayThrough(std::chrono::milliseconds buffer, const std::function<QString()> &attempt)
{
    // Started by the first call and kept until the program exits, so later calls share the same
    // watchers.
    static MachineStalls stalls;
    // A 100 ms buffer excuses a failure only when stalls add up to more than 75 ms.
    const std::chrono::milliseconds excused = buffer * 3 / 4;
    PlayedThrough played;
    for (int i = 0; i < Attempts; ++i) {
        // Stalls from an earlier attempt must not excuse this one.
        stalls.Reset();
        played.failure = attempt();
        if (played.failure.isEmpty()) return played;
        const std::chrono::milliseconds stalled = stalls.Worst(buffer);
        if (stalled <= excused) {
            played.failure += QStringLiteral(" (the machine stalled for %1 ms at most within %2 ms)").arg(stalled.count()).arg(buffer.count());
            return played;
        }
        qInfo("attempt %d: %s, while the machine stalled for %lld ms within %lld ms; played again", i + 1, qPrintable(played.failure),
              static_cast<long long>(stalled.count()), static_cast<long long>(buffer.count()));
    }
    played.stalledEachTime = true;
    played.failure = QStringLiteral("the machine stalled for longer than the program's buffer in each of %1 attempts; last: %2")
                         .arg(Attempts)
                         .arg(played.failure);
    return played;
}
