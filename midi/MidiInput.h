#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;

namespace midi {

enum class MidiSystem { AlsaSequencer, Jack };

// The name of the input port, and of the client that owns it: under JACK the
// port is "Quorvel:Quorvel" (JACK may number the client when the name is
// taken); under ALSA it is client "Quorvel", port "Quorvel".
constexpr char PortName[] = "Quorvel";

// The program's MIDI input: a port other programs and keyboards connect to.
// Every Note On and Note Off of every channel reaches the callback.
class MidiInput {
public:
    // note 0 to 127; velocity 1 to 127 for a key pressed, 0 for a key released.
    // Runs on RtMidi's own thread, which under JACK is the JACK process thread:
    // it must return at once, never block or wait on a lock the GUI may hold.
    // Queue the event to the audio side.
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

    NoteCallback onNote_;
    MidiSystem system_ = MidiSystem::AlsaSequencer;
    // Declared last so that the port closes, and its thread stops, before
    // the callback goes away.
    std::unique_ptr<RtMidiIn> port_;
};

}  // namespace midi
