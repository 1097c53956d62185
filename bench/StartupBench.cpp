// Start-up to the first paint: the program's main window against a bare Qt
// window showing one bold label, each a fresh process, started in turn.
//
//   bench_startup [rounds] [busy processes]
//
// runs bench_startup_bare and bench_startup_form (beside it) `rounds` times
// each, interleaved, and prints both medians and the median of the ratios
// of each pair; with busy processes, that many spinning processes run
// meanwhile.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

long long NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Milliseconds from the start of `program` to its first paint; -1 when it printed none.
double TimeOneStart(const std::string &program)
{
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    const long long start = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[64] = {};
    const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    waitpid(pid, nullptr, 0);
    if (n <= 0) return -1;
    return static_cast<double>(std::atoll(buffer) - start) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<pid_t> StartBusyProcesses(int count)
{
    std::vector<pid_t> busy;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0)
            for (volatile unsigned spin = 0;; spin = spin + 1) {
            }
        busy.push_back(pid);
    }
    return busy;
}

}  // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const int busyCount = argc >= 3 ? std::atoi(argv[2]) : 0;
    std::string folder = argv[0];
    folder = folder.find('/') == std::string::npos ? "." : folder.substr(0, folder.rfind('/'));
    const std::string bareProgram = folder + "/bench_startup_bare";
    const std::string formProgram = folder + "/bench_startup_form";

    const std::vector<pid_t> busy = StartBusyProcesses(busyCount);
    // Warm the file cache.
    TimeOneStart(bareProgram);
    TimeOneStart(formProgram);
    std::vector<double> bare, form, ratios;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(TimeOneStart(bareProgram));
        form.push_back(TimeOneStart(formProgram));
        ratios.push_back(form.back() / bare.back());
    }
    for (const pid_t pid : busy) kill(pid, SIGKILL);
    for (const pid_t pid : busy) waitpid(pid, nullptr, 0);
    if (*std::min_element(bare.begin(), bare.end()) < 0 || *std::min_element(form.begin(), form.end()) < 0) {
        std::fprintf(stderr, "a window never painted (no display?)\n");
        return 1;
    }
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d busy processes, %d rounds: bare window %.1f ms, Quorvel %.1f ms, "
                "ratio %.2f (median of the pairs' ratios)\n",
                platform ? platform : "default", busyCount, rounds, Median(bare), Median(form), Median(ratios));
    return 0;
}
