#pragma once

namespace audio {

// Puts the calling thread on the real-time FIFO scheduler, at a priority the
// system allows (RLIMIT_RTPRIO, or any for a privileged process), so that busy
// processes cannot keep it from the processor. Returns false, changing
// nothing, where that is not granted.
bool RaiseToRealtime();

}  // namespace audio
