#include "preview/core/SampleReads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace preview {
namespace {

using Piece = std::array<std::uint8_t, 2>;

// One io_uring instance with its submission and completion rings mapped.
class Ring {
public:
    explicit Ring(unsigned entries)
    {
        fd_ = static_cast<int>(::syscall(__NR_io_uring_setup, entries, &params_));
        if (fd_ < 0 || !(params_.features & IORING_FEAT_SINGLE_MMAP)) return;
        ringSize_ = std::max(params_.sq_off.array + params_.sq_entries * sizeof(unsigned),
                             params_.cq_off.cqes + params_.cq_entries * sizeof(io_uring_cqe));
        sqesSize_ = params_.sq_entries * sizeof(io_uring_sqe);
        void *ring = ::mmap(nullptr, ringSize_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, IORING_OFF_SQ_RING);
        void *sqes = ::mmap(nullptr, sqesSize_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, IORING_OFF_SQES);
        if (ring != MAP_FAILED) ring_ = static_cast<char *>(ring);
        if (sqes != MAP_FAILED) sqes_ = static_cast<io_uring_sqe *>(sqes);
    }

    ~Ring()
    {
        if (sqes_) ::munmap(sqes_, sqesSize_);
        if (ring_) ::munmap(ring_, ringSize_);
        if (fd_ >= 0) ::close(fd_);
    }

    Ring(const Ring &) = delete;
    Ring &operator=(const Ring &) = delete;

    bool Ready() const { return ring_ && sqes_; }
    unsigned Capacity() const { return params_.sq_entries; }

    // Reads each piece from its offset of `fd`; true when every read ran
    // (a short read at the end of the file is no failure).
    bool ReadBatch(int fd, std::span<const std::int64_t> offsets, std::span<Piece> pieces)
    {
        unsigned tail = Word(params_.sq_off.tail).load(std::memory_order_relaxed);
        const unsigned mask = Word(params_.sq_off.ring_mask).load(std::memory_order_relaxed);
        auto *array = reinterpret_cast<unsigned *>(ring_ + params_.sq_off.array);
        for (std::size_t i = 0; i < pieces.size(); ++i, ++tail) {
            io_uring_sqe &entry = sqes_[tail & mask];
            entry = io_uring_sqe{};
            entry.opcode = IORING_OP_READ;
            entry.fd = fd;
            entry.addr = reinterpret_cast<std::uint64_t>(pieces[i].data());
            entry.len = sizeof(Piece);
            entry.off = static_cast<std::uint64_t>(offsets[i]);
            array[tail & mask] = tail & mask;
        }
        Word(params_.sq_off.tail).store(tail, std::memory_order_release);
        return Complete(static_cast<unsigned>(pieces.size()));
    }

private:
    std::atomic_ref<unsigned> Word(std::uint32_t offset) const
    {
        return std::atomic_ref<unsigned>(*reinterpret_cast<unsigned *>(ring_ + offset));
    }

    // Submits `count` reads and collects their completions.
    bool Complete(unsigned count)
    {
        unsigned toSubmit = count;
        bool allRan = true;
        while (count > 0) {
            const long entered = ::syscall(__NR_io_uring_enter, fd_, toSubmit, count, IORING_ENTER_GETEVENTS, nullptr, 0);
            if (entered < 0 && errno != EINTR) return false;
            if (entered > 0) toSubmit -= std::min<unsigned>(toSubmit, static_cast<unsigned>(entered));
            unsigned head = Word(params_.cq_off.head).load(std::memory_order_relaxed);
            const unsigned end = Word(params_.cq_off.tail).load(std::memory_order_acquire);
            const unsigned mask = Word(params_.cq_off.ring_mask).load(std::memory_order_relaxed);
            const auto *completions = reinterpret_cast<const io_uring_cqe *>(ring_ + params_.cq_off.cqes);
            for (; head != end && count > 0; ++head, --count)
                if (completions[head & mask].res < 0) allRan = false;
            Word(params_.cq_off.head).store(head, std::memory_order_release);
        }
        return allRan;
    }

    io_uring_params params_{};
    int fd_ = -1;
    char *ring_ = nullptr;
    io_uring_sqe *sqes_ = nullptr;
    std::size_t ringSize_ = 0;
    std::size_t sqesSize_ = 0;
};

bool ReadThroughRing(int fd, std::span<const std::int64_t> offsets, std::span<Piece> pieces)
{
    constexpr unsigned MostAtOnce = 4096;
    Ring ring(static_cast<unsigned>(std::min<std::size_t>(offsets.size(), MostAtOnce)));
    if (!ring.Ready()) return false;
    for (std::size_t from = 0; from < offsets.size(); from += ring.Capacity()) {
        const std::size_t count = std::min<std::size_t>(ring.Capacity(), offsets.size() - from);
        if (!ring.ReadBatch(fd, offsets.subspan(from, count), pieces.subspan(from, count))) return false;
    }
    return true;
}

void ReadOneByOne(const msp::ReadOnlyFile &file, std::span<const std::int64_t> offsets, std::span<Piece> pieces)
{
    std::string bytes;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        pieces[i] = {};
        if (offsets[i] >= 0 && file.ReadAt(offsets[i], sizeof(Piece), bytes))
            std::copy(bytes.begin(), bytes.end(), pieces[i].begin());
    }
}

}  // namespace

std::vector<std::int16_t> ReadSamplesAt(const msp::ReadOnlyFile &file, std::span<const std::int64_t> offsets)
{
    std::vector<Piece> pieces(offsets.size());
    const bool inRange = std::all_of(offsets.begin(), offsets.end(), [](std::int64_t at) { return at >= 0; });
    if (offsets.empty() || !inRange || !ReadThroughRing(file.Descriptor(), offsets, pieces)) {
        ReadOneByOne(file, offsets, pieces);
    }
    std::vector<std::int16_t> values(pieces.size());
    std::transform(pieces.begin(), pieces.end(), values.begin(),
                   [](const Piece &p) { return static_cast<std::int16_t>(p[0] | p[1] << 8); });
    return values;
}

}  // namespace preview
