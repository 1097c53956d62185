#include "midi/MidiInput.h"
#include "midi/MidiSystems.h"
#include "midi/NoteMessage.h"

#include "support/JackMidiSender.h"
#include "support/PrivateJackServer.h"
#include "support/RequiredTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using midi::NoteEvent;
using namespace std::chrono_literals;

namespace {

// A note sent until it is heard: JACK puts a new connection to work a cycle
// or so after it is made, and what is sent before that is lost.
const NoteEvent Ping{0, 1};

// What the input's callback received, filled from RtMidi's thread.
class NoteLog {
public:
    void Add(int note, int velocity)
    {
        const std::lock_guard lock(mutex_);
        if (NoteEvent{note, velocity} == Ping)
            pinged_ = true;
        else
            events_.push_back({note, velocity});
        arrived_.notify_all();
    }

    bool WaitForPing(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, patience, [&] { return pinged_; });
    }

    // The notes heard besides the pings, once there are `count` or a few seconds passed.
    std::vector<NoteEvent> WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 5s, [&] { return events_.size() >= count; });
        return events_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    bool pinged_ = false;
    std::vector<NoteEvent> events_;
};

bool Connected(JackMidiSender &out, NoteLog &log)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        out.Send({0x90, static_cast<unsigned char>(Ping.note), static_cast<unsigned char>(Ping.velocity)});
        if (log.WaitForPing(50ms)) return true;
    }
    return false;
}

// The program's own input port.
const std::string QuorvelPort = std::string(midi::PortName) + ":" + midi::PortName;

}  // namespace

TEST(MidiInput, PlaysNotesSentToItsJackPort)
{
    REQUIRE_TOOLS_OR_SKIP("jackd");
    const PrivateJackServer server;
    ASSERT_TRUE(server.Running()) << "the private JACK server did not start";

    NoteLog log;
    const midi::MidiInput input([&log](int note, int velocity) { log.Add(note, velocity); },
                                {midi::MidiSystem::Jack});
    ASSERT_TRUE(input.IsOpen());
    EXPECT_EQ(input.System(), midi::MidiSystem::Jack);

    JackMidiSender out;
    ASSERT_TRUE(out.Open()) << "the test's JACK client did not start";
    ASSERT_TRUE(out.ConnectTo(QuorvelPort)) << "no JACK port named Quorvel:Quorvel";
    ASSERT_TRUE(Connected(out, log)) << "nothing sent to Quorvel:Quorvel arrived";

    out.Send({0x90, 60, 100});  // channel 1: C3 pressed
    out.Send({0xB0, 7, 90});    // a volume change is no note
    out.Send({0x93, 64, 80});   // channel 4: E3 pressed
    out.Send({0x80, 60, 40});   // C3 released by Note Off
    out.Send({0x93, 64, 0});    // E3 released by Note On of velocity 0

    const std::vector<NoteEvent> expected = {{60, 100}, {64, 80}, {60, 0}, {64, 0}};
    EXPECT_EQ(log.WaitFor(expected.size()), expected);
}

// A thousand note pairs on two channels while the side that plays them is
// held up, as an event loop is on a busy machine (here for 1.5 s, three
// times JACK's client timeout): no release is lost, so no note stays held.
TEST(MidiInput, LosesNoReleaseWhileThePlayingSideIsHeldUp)
{
    REQUIRE_TOOLS_OR_SKIP("jackd");
    const PrivateJackServer server;
    ASSERT_TRUE(server.Running()) << "the private JACK server did not start";

    std::mutex mutex;
    std::condition_variable done;
    std::set<int> held;
    bool pinged = false, last = false, stalled = false;
    const NoteEvent Last{127, 1};
    const midi::MidiInput input(
        [&](int note, int velocity) {
            if (NoteEvent{note, velocity} == Ping || NoteEvent{note, velocity} == Last) {
                const std::lock_guard lock(mutex);
                (NoteEvent{note, velocity} == Ping ? pinged : last) = true;
                done.notify_all();
                return;
            }
            if (!stalled) {
                stalled = true;
                std::this_thread::sleep_for(1500ms);
            }
            const std::lock_guard lock(mutex);
            if (velocity > 0)
                held.insert(note);
            else
                held.erase(note);
        },
        {midi::MidiSystem::Jack});
    ASSERT_TRUE(input.IsOpen());

    JackMidiSender out;
    ASSERT_TRUE(out.Open()) << "the test's JACK client did not start";
    ASSERT_TRUE(out.ConnectTo(QuorvelPort)) << "no JACK port named Quorvel:Quorvel";
    bool connected = false;
    for (int attempt = 0; attempt < 100 && !connected; ++attempt) {
        out.Send({0x90, static_cast<unsigned char>(Ping.note), static_cast<unsigned char>(Ping.velocity)});
        std::unique_lock lock(mutex);
        connected = done.wait_for(lock, 50ms, [&] { return pinged; });
    }
    ASSERT_TRUE(connected) << "nothing sent to Quorvel:Quorvel arrived";

    for (int pair = 0; pair < 1000; ++pair) {
        const auto note = static_cast<unsigned char>(30 + pair % 60);
        out.Send({0x90, note, 100});  // channel 1
        out.Send({0x91, note, 90});   // channel 2, the same note
        out.Send({0x80, note, 0});    // released by Note Off
        out.Send({0x91, note, 0});    // and by Note On of velocity 0
        // Paced as a sequencer sends: the sender's own buffer holds a few hundred messages.
        if (pair % 50 == 49) std::this_thread::sleep_for(10ms);
    }
    out.Send({0x90, static_cast<unsigned char>(Last.note), static_cast<unsigned char>(Last.velocity)});
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, 20s, [&] { return last; })) << "the last note never arrived";
    EXPECT_EQ(held, std::set<int>{});
}

TEST(MidiInput, OpensOnTheFirstSystemThatIsThere)
{
    REQUIRE_TOOLS_OR_SKIP("jackd");
    const PrivateJackServer server;
    ASSERT_TRUE(server.Running()) << "the private JACK server did not start";

    // Machines with a sound card (and so an ALSA sequencer) open there even
    // with JACK running; CI machines have none and fall back to JACK.
    const midi::MidiInput input([](int, int) {});
    ASSERT_TRUE(input.IsOpen());
    EXPECT_EQ(input.System(),
              midi::AlsaSequencerAvailable() ? midi::MidiSystem::AlsaSequencer : midi::MidiSystem::Jack);
}

TEST(MidiInput, WithoutAMidiSystemStaysClosedAndSilent)
{
    const JackServerName nowhere(UniqueJackServerName());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool called = false;
    {
        const midi::MidiInput input([&called](int, int) { called = true; }, {midi::MidiSystem::Jack});
        EXPECT_FALSE(input.IsOpen());
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out + err, "");
    EXPECT_FALSE(called);
}
