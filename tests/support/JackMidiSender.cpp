#include "support/JackMidiSender.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Room for thousands of messages: a test sends in bursts between cycles.
constexpr std::size_t QueueBytes = 1 << 16;
constexpr std::size_t LongestMessage = 255;

}  // namespace

struct JackMidiSender::Client {
    jack_client_t *client = nullptr;
    jack_port_t *port = nullptr;
    jack_ringbuffer_t *queue = nullptr;
    bool active = false;

    // Each message is its length in a byte, then its bytes.
    static int Process(jack_nframes_t frames, void *self)
    {
        auto &sender = *static_cast<Client *>(self);
        void *buffer = jack_port_get_buffer(sender.port, frames);
        jack_midi_clear_buffer(buffer);
        unsigned char bytes[1 + LongestMessage];
        while (jack_ringbuffer_peek(sender.queue, reinterpret_cast<char *>(bytes), 1) == 1) {
            const std::size_t size = bytes[0];
            if (jack_ringbuffer_peek(sender.queue, reinterpret_cast<char *>(bytes), 1 + size) != 1 + size) break;
            // What the cycle has no room for waits for the next one.
            if (jack_midi_event_write(buffer, 0, bytes + 1, size) != 0) break;
            jack_ringbuffer_read_advance(sender.queue, 1 + size);
        }
        return 0;
    }
};

JackMidiSender::JackMidiSender(const std::string &name) : client_(std::make_unique<Client>())
{
    Client &c = *client_;
    c.client = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
    if (!c.client) return;
    c.queue = jack_ringbuffer_create(QueueBytes);
    c.port = jack_port_register(c.client, "keys", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!c.queue || !c.port || jack_set_process_callback(c.client, &Client::Process, &c) != 0) return;
    c.active = jack_activate(c.client) == 0;
}

JackMidiSender::~JackMidiSender()
{
    Client &c = *client_;
    if (c.client) {
        // Returns once the process callback has run for the last time.
        jack_deactivate(c.client);
        jack_client_close(c.client);
    }
    if (c.queue) jack_ringbuffer_free(c.queue);
}

bool JackMidiSender::Open() const { return client_->active; }

bool JackMidiSender::ConnectTo(const std::string &port)
{
    if (!client_->active) return false;
    const int result = jack_connect(client_->client, jack_port_name(client_->port), port.c_str());
    return result == 0 || result == EEXIST;
}

void JackMidiSender::Send(const std::vector<unsigned char> &message)
{
    Client &c = *client_;
    if (!c.active || message.empty() || message.size() > LongestMessage) return;
    std::vector<char> bytes(1 + message.size());
    bytes[0] = static_cast<char>(message.size());
    std::copy(message.begin(), message.end(), bytes.begin() + 1);
    while (jack_ringbuffer_write_space(c.queue) < bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // One write: the callback sees the message whole or not at all.
    jack_ringbuffer_write(c.queue, bytes.data(), bytes.size());
}
