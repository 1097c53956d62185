#pragma once

#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Permission rules do not bind root, and CI runs as root. These run a piece
// of a test in a child process as an ordinary user: root's child becomes
// nobody, anyone else's child stays who it is.
namespace ordinary_user {

inline uid_t Uid() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }
inline gid_t Gid() { return ::geteuid() == 0 ? 65534 : ::getegid(); }

// Runs `body` as the ordinary user and returns the text it returned, or a
// text starting with "child: " when the child could not run it.
inline std::string Run(const std::function<std::string()> &body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "child: no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "child: no fork";
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(Gid()) != 0 || ::setuid(Uid()) != 0))
            ::_exit(2);
        const std::string result = body();
        const bool sent = ::write(pipeEnds[1], result.data(), result.size()) == ssize_t(result.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: failed with status " + std::to_string(status);
    return result;
}

}  // namespace ordinary_user
