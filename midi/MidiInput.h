#pragma once

#include "midi/NoteQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

class RtMidiIn;

namespace midi {

enum class MidiSystem { AlsaSequencer, Jack };

// The name of the input port, and of the client that owns it: under JACK the
// port is "Quorvel:Quorvel" (JACK may number the client when the name is
// taken); under ALSA it is client "Quorvel", port "Quorvel".
constexpr char PortName[] = "Quorvel";

// The program's MIDI input: a port other programs and keyboards connect to.
// Every Note On and Note Off of every channel reaches the callback, in order;
// a release is never lost (see NoteQueue).
class MidiInput {
public:
    // note 0 to 127; velocity 1 to 127 for a key pressed, 0 for a key released.
    // Runs on a delivery thread of the input's own, never on the MIDI
    // system's thread (under JACK its process thread, which must never wait
    // lest JACK drop the client): the callback may take its time.
    using NoteCallback = std::function<void(int note, int velocity)>;

    // Opens the port on the first of `systems` that can be reached. When none
    // can, the input stays closed and silent: nothing is thrown or printed.
    explicit MidiInput(NoteCallback onNote,
                       std::vector<MidiSystem> systems = {MidiSystem::AlsaSequencer, MidiSystem::Jack});
    ~MidiInput();
    MidiInput(const MidiInput &) = delete;
    MidiInput &operator=(const MidiInput &) = delete;

    bool IsOpen() const { return port_ != nullptr; }
    // The system the port is open on; meaningful only when IsOpen().
    MidiSystem System() const { return system_; }

private:
    static void Receive(double, std::vector<unsigned char> *message, void *self);
    std::unique_ptr<RtMidiIn> OpenOn(MidiSystem system);
    void Deliver();

    NoteCallback onNote_;
    MidiSystem system_ = MidiSystem::AlsaSequencer;
    NoteQueue queue_;
    std::counting_semaphore<> arrived_{0};
    std::atomic<bool> quitting_{false};
    std::thread delivery_;
    // Declared last so that the port closes, and its thread stops, before
    // the callback goes away.
    std::unique_ptr<RtMidiIn> port_;
};

}  // namespace midi
