#pragma once

#include <memory>
#include <string>
#include <vector>

// A MIDI keyboard for the tests: a JACK client with one output port that
// sends what it is given on its next cycle. It stops its process callback
// before it frees what that callback reads; RtMidi's JACK output frees its
// buffers first, and on a busy machine its callback then read freed memory.
class JackMidiSender {
public:
    explicit JackMidiSender(const std::string &client = "Quorvel test");
    ~JackMidiSender();
    JackMidiSender(const JackMidiSender &) = delete;
    JackMidiSender &operator=(const JackMidiSender &) = delete;

    // Whether the client runs on the server this process's clients reach.
    bool Open() const;

    // Connects the output port to the input port named `port` ("client:port").
    bool ConnectTo(const std::string &port);

    // Queues a message for the next cycle; waits while the queue is full.
    void Send(const std::vector<unsigned char> &message);

private:
    // JACK's own headers stay out of the tests that use this.
    struct Client;
    std::unique_ptr<Client> client_;
};
