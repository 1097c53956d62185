// The waveform's sample reads of a real (not sparse) 256 MiB file, warm and
// with the file's pages evicted before each iteration: the positioned reads
// the preview uses against a batch of io_uring reads through liburing.
//
//   bench_sample_reads [--benchmark_filter=...]   the file goes to $TMPDIR or /tmp
#include "preview/core/SampleReads.h"
#include "preview/core/Waveform.h"

#include <benchmark/benchmark.h>
#include <liburing.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

constexpr std::int64_t FileSize = 256LL << 20;
constexpr double PictureWidth = 9315;  // twips, as the main window's picture

// A file of random bytes written to the disk, removed when the program ends.
class RealFile {
public:
    RealFile()
    {
        const char *tmp = std::getenv("TMPDIR");
        path_ = std::filesystem::path(tmp ? tmp : "/tmp") / ("quorvel-bench-reads-" + std::to_string(::getpid()));
        std::ofstream out(path_, std::ios::binary);
        std::mt19937_64 random(1);
        std::vector<std::uint64_t> block(1 << 17);
        for (std::int64_t done = 0; done < FileSize; done += std::int64_t(block.size() * 8)) {
            for (auto &word : block) word = random();
            out.write(reinterpret_cast<const char *>(block.data()), std::streamsize(block.size() * 8));
        }
        out.close();
        const int fd = ::open(path_.c_str(), O_RDONLY);
        ::fsync(fd);  // dirty pages cannot be evicted
        ::close(fd);
    }
    ~RealFile() { std::filesystem::remove(path_); }
    const std::filesystem::path &Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const RealFile &TheFile()
{
    static const RealFile file;
    return file;
}

// The offsets the waveform reads for this file taken as one data chunk.
std::vector<std::int64_t> WaveformOffsets()
{
    std::vector<std::int64_t> offsets;
    for (const auto &sample : preview::PlanWaveform(std::int32_t(FileSize - 44), 45, double(FileSize - 44), PictureWidth))
        offsets.push_back(sample.Offset);
    return offsets;
}

// All reads submitted in batches of the ring's size, each batch waited for
// whole; every submitted read is reaped before a failure returns.
std::vector<std::int16_t> ReadThroughRing(int fd, const std::vector<std::int64_t> &offsets)
{
    constexpr unsigned Entries = 4096;
    std::vector<std::int16_t> values(offsets.size());
    io_uring ring;
    if (io_uring_queue_init(Entries, &ring, 0) < 0) return {};
    bool failed = false;
    for (std::size_t from = 0; from < offsets.size() && !failed; from += Entries) {
        const unsigned count = unsigned(std::min<std::size_t>(Entries, offsets.size() - from));
        for (unsigned i = 0; i < count; ++i)
            io_uring_prep_read(io_uring_get_sqe(&ring), fd, &values[from + i], 2, std::uint64_t(offsets[from + i]));
        const int submitted = io_uring_submit(&ring);
        for (int reaped = 0; reaped < std::max(submitted, 0); ++reaped) {
            io_uring_cqe *done = nullptr;
            if (io_uring_wait_cqe(&ring, &done) < 0) { failed = true; continue; }
            if (done->res < 0) failed = true;
            io_uring_cqe_seen(&ring, done);
        }
        if (submitted < int(count)) failed = true;
    }
    io_uring_queue_exit(&ring);
    return values;
}

void Evict(int fd) { ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED); }

template <typename Read>
void Run(benchmark::State &state, bool cold, Read read)
{
    const msp::ReadOnlyFile file(TheFile().Path().string());
    const std::vector<std::int64_t> offsets = WaveformOffsets();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            Evict(file.Descriptor());
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(read(file, offsets));
    }
    state.counters["reads"] = double(offsets.size());
}

void BM_PositionedWarm(benchmark::State &state)
{
    Run(state, false, [](const msp::ReadOnlyFile &f, const auto &o) { return preview::ReadSamplesAt(f, o); });
}
void BM_PositionedCold(benchmark::State &state)
{
    Run(state, true, [](const msp::ReadOnlyFile &f, const auto &o) { return preview::ReadSamplesAt(f, o); });
}
void BM_IoUringWarm(benchmark::State &state)
{
    Run(state, false, [](const msp::ReadOnlyFile &f, const auto &o) { return ReadThroughRing(f.Descriptor(), o); });
}
void BM_IoUringCold(benchmark::State &state)
{
    Run(state, true, [](const msp::ReadOnlyFile &f, const auto &o) { return ReadThroughRing(f.Descriptor(), o); });
}
BENCHMARK(BM_PositionedWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IoUringWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PositionedCold)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_IoUringCold)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
