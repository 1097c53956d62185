/*
 * Runs a separate jackd with the dummy driver for a test and stops it again. The constructor
 * forks, the child turns into jackd, and the parent polls until the server answers, exits or runs
 * out of time. A pid_ above 0 stands for a child still to be reaped, and the code that reaps it
 * sets pid_ to -1. JackServerName points JACK_DEFAULT_SERVER at a server while it lives and then
 * puts back the earlier state, set or unset.
 */
#include "PrivateJackServer.h"

#include "midi/MidiSystems.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Runs in the forked child: dies with the test, stays off the test's output.
[[noreturn]] void ExecJackd(const std::string &name, pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal only covers a parent that dies after prctl. If it died before that, the
    // child already has another parent and has to quit here.
    if (::getppid() != parent) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    ::execlp("jackd", "jackd", "--no-realtime", "-n", name.c_str(), "-d", "dummy", "-r", "48000", "-p", "256",
             static_cast<char *>(nullptr));
    ::_exit(127);
}

bool Exited(pid_t pid)
{
    // WNOHANG makes waitpid return 0 while the child runs. True therefore also means the child has
    // been reaped, and its pid must not be signalled or waited for again.
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

std::string UniqueJackServerName()
{
    static int count = 0;
    return "quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}

PrivateJackServer::PrivateJackServer() : name_(UniqueJackServerName()), use_(name_)
{
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) ExecJackd(name_, parent);
    running_ = pid_ > 0 && WaitUntilReachable();
}

PrivateJackServer::~PrivateJackServer() { Stop(); }

bool PrivateJackServer::WaitUntilReachable()
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (Exited(pid_)) {
            pid_ = -1;
            return false;
        }
        if (midi::JackServerRunning()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

void PrivateJackServer::Stop()
{
    // Lets the destructor follow an explicit Stop. Without it, kill with -1 would signal every
    // process this user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!Exited(pid_)) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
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
