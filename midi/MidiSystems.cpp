/*
 * Probes ALSA and JACK by opening a client and closing it at once: the answer is whether opening
 * worked. Each probe first creates a guard that swaps the library's message handlers for empty
 * ones, and its destructor restores them on every return path, after the client is closed.
 */
#include "midi/MidiSystems.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

namespace midi {

namespace {

void QuietAlsa(const char *, int, const char *, int, const char *, ...) {}
void QuietJack(const char *) {}

// Silences a library's message handler while a probe runs, then puts back
// whatever handler was there.
class AlsaSilence {
public:
    // The initializer runs before the body, so the old handler is saved before it is replaced.
    AlsaSilence() : saved_(snd_lib_error) { snd_lib_error_set_handler(QuietAlsa); }
    ~AlsaSilence() { snd_lib_error_set_handler(saved_); }
    AlsaSilence(const AlsaSilence &) = delete;
    AlsaSilence &operator=(const AlsaSilence &) = delete;

private:
    snd_lib_error_handler_t saved_;
};

class JackSilence {
public:
    JackSilence() : error_(jack_error_callback), info_(jack_info_callback)
    {
        jack_set_error_function(QuietJack);
        jack_set_info_function(QuietJack);
    }
    ~JackSilence()
    {
        jack_set_error_function(error_);
        jack_set_info_function(info_);
    }
    JackSilence(const JackSilence &) = delete;
    JackSilence &operator=(const JackSilence &) = delete;

private:
    void (*error_)(const char *);
    void (*info_)(const char *);
};

}  // namespace

bool AlsaSequencerAvailable()
{
    const AlsaSilence quiet;
    snd_seq_t *sequencer = nullptr;
    // SND_SEQ_NONBLOCK opens the sequencer in non-blocking mode; after a failure there is no
    // handle to close.
    if (snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
    snd_seq_close(sequencer);
    return true;
}

bool JackServerRunning()
{
    const JackSilence quiet;
    jack_status_t status{};
    // Without JackNoStartServer, the probe itself could launch a server and then find it running.
    jack_client_t *client = jack_client_open("Quorvel probe", JackNoStartServer, &status);
    if (!client) return false;
    jack_client_close(client);
    return true;
}

}  // namespace midi
