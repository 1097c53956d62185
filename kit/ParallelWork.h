#pragma once

#include <cstddef>
#include <functional>

namespace kit {

// Called on the calling thread with the number of items done so far; false cancels.
using WorkProgress = std::function<bool(std::size_t done)>;

// Runs `work(i)` for every i below `count` on one thread per processor, each
// item on one thread, while the calling thread reports progress. Once
// `progress` cancels, no further item starts. Returns false when cancelled.
// An exception thrown by an item is thrown again here, once all have stopped.
bool ParallelFor(std::size_t count, const std::function<void(std::size_t)> &work, const WorkProgress &progress = {});

}  // namespace kit
