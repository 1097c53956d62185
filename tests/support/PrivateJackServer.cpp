#include "support/PrivateJackServer.h"

#include "midi/MidiSystems.h"
#include "support/TiedProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

}  // namespace

std::string UniqueJackServerName()
{
    static int count = 0;
    return "quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

// The dummy driver, without real-time threads (an ordinary user gets none).
// In its default, asynchronous mode the server goes on to the next cycle
// without a client that has not finished the last, and the MIDI events of
// that cycle never reach it: on a busy machine a Note On was lost so. In
// synchronous mode (-S) every client runs every cycle, waited for up to
// five seconds (-t). It is always let go with SIGTERM, given time to
// unregister even on a busy machine.
PrivateJackServer::PrivateJackServer() : name_(UniqueJackServerName()), use_(name_)
{
    pid_ = tiedprocess::Spawn({"jackd", "--no-realtime", "-S", "-t", "5000", "-n", name_, "-d", "dummy", "-r", "48000", "-p", "256"},
                              {{"JACK_NO_AUDIO_RESERVATION", "1"}}, SIGTERM);
    running_ = pid_ > 0 && WaitUntilReachable();
}

PrivateJackServer::~PrivateJackServer() { tiedprocess::Stop(pid_, 20s); }

bool PrivateJackServer::WaitUntilReachable()
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (tiedprocess::Ended(pid_)) {
            pid_ = -1;
            return false;
        }
        if (midi::JackServerRunning()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

JackServerName::JackServerName(const std::string &server)
{
    if (const char *old = std::getenv("JACK_DEFAULT_SERVER")) {
        hadOld_ = true;
        old_ = old;
    }
    ::setenv("JACK_DEFAULT_SERVER", server.c_str(), 1);
}

JackServerName::~JackServerName()
{
    if (hadOld_)
        ::setenv("JACK_DEFAULT_SERVER", old_.c_str(), 1);
    else
        ::unsetenv("JACK_DEFAULT_SERVER");
}
