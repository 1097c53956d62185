#pragma once

// A child process of a test that goes with the test however it ends: it runs
// in a process group of its own with whatever it starts, the kernel kills it
// if the test dies first, and it is stopped as a group. The sound servers,
// the recorder and the busy processes of the tests are all started this way.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tiedprocess {

// In the child, before it runs its program. `deathSignal` is what the
// child gets when the test dies: SIGTERM for a server that must unregister
// itself (jackd's registry of servers holds eight, and one killed outright
// keeps its place for good).
inline void TieToParent(int deathSignal = SIGKILL)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, deathSignal);
}

// Runs `argv` in a tied child with `environment` added, its output thrown
// away when `quiet`; the child's process id (its group's), or -1.
inline pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::pair<std::string, std::string>> &environment = {},
                   int deathSignal = SIGKILL, bool quiet = true)
{
    // Made before the fork: the child of a threaded process allocates nothing.
    std::vector<char *> args;
    for (const std::string &arg : argv) args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> added;
    for (const auto &[name, value] : environment) added.push_back(name + "=" + value);
    std::vector<char *> env;
    for (std::string &entry : added) env.push_back(entry.data());
    for (char **entry = environ; *entry; ++entry) env.push_back(*entry);
    env.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        TieToParent(deathSignal);
        if (::getppid() != parent) ::_exit(127);  // the test died before the tie
        if (quiet) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::execvpe(args[0], args.data(), env.data());
        ::_exit(127);
    }
    if (pid > 0) ::setpgid(pid, pid);  // also from here, so that a Stop cannot come before the child's own call
    return pid;
}

// Whether the child `pid` has ended (and is reaped).
inline bool Ended(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// Stops the group led by `group`: SIGTERM, SIGKILL after `grace` if the
// leader is still there, and SIGKILL again for what the leader left behind.
// `ended` tells whether the leader is gone (and reaps it).
template <class Ended>
void StopGroup(pid_t group, Ended ended, std::chrono::milliseconds grace = std::chrono::milliseconds(3000))
{
    if (group <= 0) return;
    ::kill(-group, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (!ended()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-group, SIGKILL);
            while (!ended()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-group, SIGKILL);
}

// The same for a child this process forked itself.
inline void Stop(pid_t group, std::chrono::milliseconds grace = std::chrono::milliseconds(3000))
{
    StopGroup(group, [group] { return Ended(group); }, grace);
}

}  // namespace tiedprocess
