/*
 * Spreads numbered items over threads that draw them from a shared counter, while the calling
 * thread sleeps until some are done and reports them. A cancel or a first exception sets one stop
 * flag; items already running finish, and all threads are joined before the result is given.
 */
#include "kit/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kit {

namespace {

// `done` and `failure` are touched under `mutex` while workers run; the two atomics are used
// without it.
struct Shared {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::exception_ptr failure;
};

void Worker(Shared &shared, std::size_t count, const std::function<void(std::size_t)> &work)
{
    for (;;) {
        const std::size_t item = shared.next++;
        if (item >= count || shared.stopped) return;
        // An exception leaving a thread's function would end the program, so it is carried to the
        // caller instead; only the first is kept.
        std::exception_ptr failure;
        try {
            work(item);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(shared.mutex);
        ++shared.done;
        if (failure && !shared.failure) {
            shared.failure = failure;
            shared.stopped = true;
        }
        shared.finished.notify_one();
    }
}

}  // namespace

bool ParallelFor(std::size_t count, const std::function<void(std::size_t)> &work, const WorkProgress &progress)
{
    Shared shared;
    // hardware_concurrency may return 0, and a count of 0 would put the upper bound below the
    // lower, which clamp forbids. Three items on eight processors get three threads.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(count, 1));
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(Worker, std::ref(shared), count, std::cref(work));
    bool cancelled = false;
    {
        std::unique_lock lock(shared.mutex);
        std::size_t reported = 0;
        while (reported < count && !shared.failure) {
            // Comparing with `reported` catches items finished while the lock was released for
            // `progress`, whose notification nobody was waiting for. Several may then be reported
            // in one call.
            shared.finished.wait(lock, [&] { return shared.done != reported || shared.failure; });
            reported = shared.done;
            if (!progress || shared.failure) continue;
            lock.unlock();
            cancelled = !progress(reported);
            if (cancelled) shared.stopped = true;
            lock.lock();
            if (cancelled) break;
        }
    }
    for (std::thread &worker : workers) worker.join();
    if (shared.failure) std::rethrow_exception(shared.failure);
    return !cancelled;
}

}  // namespace kit
