#pragma once

#include <string>
#include <sys/types.h>

// Points this process's JACK clients at `server` until it goes out of scope.
class JackServerName {
public:
    explicit JackServerName(const std::string &server);
    ~JackServerName();
    JackServerName(const JackServerName &) = delete;
    JackServerName &operator=(const JackServerName &) = delete;

private:
    bool hadOld_ = false;
    std::string old_;
};

// A server name that no other process, and no other call, uses.
std::string UniqueJackServerName();

// A JACK server of the test's own, on the dummy driver, under a server name
// no parallel run uses; this process's JACK clients reach it while it lives.
// It is stopped when this object goes, and by the kernel if the test process
// dies first.
class PrivateJackServer {
public:
    PrivateJackServer();
    ~PrivateJackServer();
    PrivateJackServer(const PrivateJackServer &) = delete;
    PrivateJackServer &operator=(const PrivateJackServer &) = delete;

    // Whether clients could connect within a few seconds of the start.
    bool Running() const { return running_; }

private:
    bool WaitUntilReachable();

    std::string name_;
    JackServerName use_;
    pid_t pid_ = -1;
    bool running_ = false;
};
