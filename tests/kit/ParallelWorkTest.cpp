// Work spread over the processors: each item once, a cancel that holds, a
// failure that reaches the caller.
#include "kit/ParallelWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using kit::ParallelFor;

TEST(ParallelWork, EachItemRunsOnceAndProgressCountsThemAll)
{
    constexpr std::size_t Count = 2000;
    std::vector<std::atomic<int>> runs(Count);
    std::size_t lastReport = 0;
    std::vector<std::size_t> reports;
    // Each item has its own atomic counter, as items may run on several threads. The reports have
    // no lock: the test relies on progress calls that never overlap and whose counts never go
    // down.
    const bool finished = ParallelFor(Count, [&](std::size_t i) { ++runs[i]; }, [&](std::size_t done) {
        reports.push_back(done);
        lastReport = done;
        return true;
    });
    EXPECT_TRUE(finished);
    for (std::size_t i = 0; i < Count; ++i) EXPECT_EQ(runs[i], 1) << "item " << i;
    EXPECT_EQ(lastReport, Count);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_TRUE(ParallelFor(0, [](std::size_t) { FAIL() << "no item to run"; }));
}

// Once progress says stop, the items running finish and no more are begun.
TEST(ParallelWork, ACancelStopsTheWork)
{
    constexpr std::size_t Count = 1000;
    std::atomic<std::size_t> started{0};
    const bool finished = ParallelFor(
        Count,
        [&](std::size_t) {
            ++started;
            // The pause keeps the workers from racing through the items before the stop at 10 done
            // takes hold; fewer than 500 may have begun by then.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        },
        [&](std::size_t done) { return done < 10; });
    EXPECT_FALSE(finished);
    EXPECT_LT(started.load(), Count / 2);
}

// The exception must reach the calling thread with its type kept. Item 7 counts itself before it
// throws, and items 0 to 6 are expected to have begun too, hence at least 8 runs.
TEST(ParallelWork, AFailedItemIsThrownToTheCaller)
{
    std::atomic<std::size_t> ran{0};
    EXPECT_THROW(ParallelFor(500,
                             [&](std::size_t i) {
                                 ++ran;
                                 if (i == 7) throw std::runtime_error("item 7 failed");
                             }),
                 std::runtime_error);
    EXPECT_GT(ran.load(), 7u);
}
