#include "audio/qt/RealtimeThread.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace audio {

bool RaiseToRealtime()
{
    // Below the sound server's own threads (PulseAudio and PipeWire take 5 to
    // 20 through RealtimeKit), above every ordinary process.
    constexpr rlim_t Wanted = 10;
    rlimit limit{};
    rlim_t priority = Wanted;
    if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur > 0)
        priority = std::min(priority, limit.rlim_cur);
    sched_param param{};
    param.sched_priority = static_cast<int>(priority);
    // Children the thread might start run as ordinary processes.
    return pthread_setschedparam(pthread_self(), SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

}  // namespace audio
