#pragma once

namespace midi {

// Whether a MIDI system can be reached right now. Both ask the system's own
// library and keep its complaints off the terminal: a machine without MIDI
// is an ordinary case, not an error worth printing.
bool AlsaSequencerAvailable();
bool JackServerRunning();  // never starts a server

}  // namespace midi
