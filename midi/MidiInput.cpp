#include "midi/MidiInput.h"

#include "midi/MidiSystems.h"
#include "midi/NoteMessage.h"

#include <RtMidi.h>

#include <algorithm>

namespace midi {

namespace {

RtMidi::Api ApiOf(MidiSystem system)
{
    return system == MidiSystem::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}

// Given an API it was built without, RtMidi complains and takes another.
bool Compiled(MidiSystem system)
{
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    return std::find(apis.begin(), apis.end(), ApiOf(system)) != apis.end();
}

bool Reachable(MidiSystem system)
{
    if (!Compiled(system)) return false;
    return system == MidiSystem::Jack ? JackServerRunning() : AlsaSequencerAvailable();
}

// RtMidi reports through this instead of printing; a failure is noted in the
// flag handed over as user data, when there is one.
void NoteError(RtMidiError::Type, const std::string &, void *failed)
{
    if (failed) *static_cast<bool *>(failed) = true;
}

}  // namespace

MidiInput::MidiInput(NoteCallback onNote, std::vector<MidiSystem> systems) : onNote_(std::move(onNote))
{
    for (const MidiSystem system : systems) {
        port_ = OpenOn(system);
        if (port_) {
            system_ = system;
            delivery_ = std::thread(&MidiInput::Deliver, this);
            return;
        }
    }
}

MidiInput::~MidiInput()
{
    port_.reset();  // no more events come in
    if (!delivery_.joinable()) return;
    quitting_ = true;
    arrived_.release();
    delivery_.join();
}

void MidiInput::Deliver()
{
    while (!quitting_) {
        arrived_.acquire();
        while (const auto event = queue_.Pop()) onNote_(event->note, event->velocity);
    }
}

std::unique_ptr<RtMidiIn> MidiInput::OpenOn(MidiSystem system)
{
    if (!Reachable(system)) return nullptr;
    try {
        auto port = std::make_unique<RtMidiIn>(ApiOf(system), PortName);
        bool failed = false;
        port->setErrorCallback(NoteError, &failed);
        port->setCallback(Receive, this);
        port->openVirtualPort(PortName);
        if (failed) return nullptr;
        // Later troubles, such as a JACK server going away, are not worth a message either.
        port->setErrorCallback(NoteError, nullptr);
        return port;
    } catch (const RtMidiError &) {
        return nullptr;
    }
}

void MidiInput::Receive(double, std::vector<unsigned char> *message, void *self)
{
    const auto event = NoteEventOf(message->data(), message->size());
    if (!event) return;
    auto &input = *static_cast<MidiInput *>(self);
    input.queue_.Push(*event);
    input.arrived_.release();
}

}  // namespace midi
