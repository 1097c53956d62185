// Start-up to the first painted main window, Quorvel's against a bare Qt
// main window, each measured in fresh processes.
//
//   bench_startup [rounds]          runs both and prints the medians
//   bench_startup child bare|form   one start; prints the time of the first paint
#include "app/Form1.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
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

// Prints the clock at the window's first paint and leaves without tearing down.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("%lld\n", NowNs());
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

int Child(int argc, char *argv[], const std::string &which)
{
    QApplication app(argc, argv);
    FirstPaint probe;
    ScreenDialogs dialogs;
    QMainWindow bare;
    std::unique_ptr<Form1> form;
    QMainWindow *window = &bare;
    if (which == "form") {
        form = std::make_unique<Form1>(dialogs);
        window = form.get();
    }
    window->installEventFilter(&probe);
    window->showMaximized();
    return QApplication::exec();
}

// Runs one child and returns the milliseconds from its start to its first paint.
double TimeOneStart(const char *self, const char *which)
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
        execl(self, self, "child", which, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[64] = {};
    const ssize_t n = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (n <= 0) return -1;
    return static_cast<double>(std::atoll(buffer) - start) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::string(argv[1]) == "child") return Child(argc, argv, argv[2]);
    const int rounds = argc >= 2 ? std::atoi(argv[1]) : 15;
    std::vector<double> bare, form;
    TimeOneStart(argv[0], "form");  // warm the file cache
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(TimeOneStart(argv[0], "bare"));
        form.push_back(TimeOneStart(argv[0], "form"));
    }
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d rounds: bare QMainWindow %.1f ms, Quorvel %.1f ms, ratio %.2f\n",
                platform ? platform : "default", rounds, Median(bare), Median(form),
                Median(form) / Median(bare));
    return 0;
}
