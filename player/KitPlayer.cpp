/*
 * Turns notes into mixer voices while a second thread decodes the kit's files. SetKit stops the
 * previous decoder, empties the sample map and starts Decode, which stores a head for each
 * distinct file and then swaps in whole samples as the budget allows. NoteOn starts a voice from a
 * stored sample or parks the note with voice 0, for Decoded to start later. The two threads meet
 * in samples_, held_, decodedBytes_ and decoding_ under mutex_; kit_ stays with the calling
 * thread, as the decoder gets its own list of names.
 */
#include "player/KitPlayer.h"

#include "audio/Decoder.h"
#include "kit/NoteSound.h"

#include <algorithm>
#include <set>

namespace player {

namespace {

std::size_t BytesOf(const std::shared_ptr<const audio::Sample> &sample)
{
    return sample ? sample->Frames.size() * sizeof(float) : 0;
}

}  // namespace

KitPlayer::KitPlayer(audio::Mixer &mixer, std::size_t budgetBytes) : mixer_(mixer), budgetBytes_(budgetBytes) {}

KitPlayer::~KitPlayer()
{
    // The thread works on this object's members, so it is joined before they go; the mixer
    // outlives the player, so its voices are released too.
    StopDecoding();
    AllOff();
}

void KitPlayer::SetKit(Kit kit)
{
    // New values for the same files: the samples stay, and so do the notes.
    if (kit.files == kit_.files) {
        kit_.record = kit.record;
        return;
    }
    // Joining comes before clearing, or the old thread could still store a sample of the previous
    // kit; assigning to a std::thread that is still joinable would also end the program.
    StopDecoding();
    AllOff();
    kit_ = std::move(kit);
    std::set<std::string> unique(kit_.files.begin(), kit_.files.end());
    unique.erase(std::string());
    {
        const std::lock_guard lock(mutex_);
        samples_.clear();
        decodedBytes_ = 0;
        decoding_ = !unique.empty();
    }
    if (unique.empty()) return;
    cancelled_ = false;
    decoder_ = std::thread(&KitPlayer::Decode, this, std::vector<std::string>(unique.begin(), unique.end()));
}

void KitPlayer::Decode(std::vector<std::string> files)
{
    const auto cancelled = [this] { return cancelled_.load(); };
    // The heads share the budget at most, at two channels each.
    const std::size_t head =
        std::clamp<std::size_t>(budgetBytes_ / (files.size() * 2 * sizeof(float)), 1, HeadFrames);
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto sample = audio::DecodeFile(files[i], cancelled, head);
        if (cancelled_) return;
        // The last head clears decoding_ under the lock that stores it, so NoteOn sees the note's
        // sample or a reason to wait.
        Decoded(files[i], std::move(sample), i + 1 == files.size());
    }
    DecodeWholeWithinBudget(files);
}

void KitPlayer::DecodeWholeWithinBudget(const std::vector<std::string> &files)
{
    for (const std::string &file : files) {
        {
            // Held for the sums only: the file is decoded unlocked, so notes need not wait for it.
            const std::lock_guard lock(mutex_);
            const auto &head = samples_[file];
            if (!head || head->Whole()) continue;
            const std::size_t whole = std::min(head->FileFrames * static_cast<std::size_t>(head->Channels),
                                               audio::MaxDecodedValues) * sizeof(float);
            // The head's bytes come off first because the whole sample replaces it: a 384,000-byte
            // head giving way to 1,000,000 bytes adds 616,000.
            if (decodedBytes_ - BytesOf(head) + whole > budgetBytes_) continue;
        }
        auto sample = audio::DecodeFile(file, [this] { return cancelled_.load(); });
        if (cancelled_) return;
        if (sample) Decoded(file, std::move(sample), false);
    }
}

void KitPlayer::Decoded(const std::string &file, std::shared_ptr<const audio::Sample> sample, bool ready)
{
    const std::lock_guard lock(mutex_);
    auto &kept = samples_[file];
    decodedBytes_ += BytesOf(sample) - BytesOf(kept);
    kept = sample;
    if (ready) decoding_ = false;
    for (auto &[note, held] : held_)
        if (held.voice == 0 && held.file == file && sample) held.voice = StartVoice(file, sample, held.settings);
}

// Both callers hold mutex_, which keeps the two threads from starting voices at once.
audio::VoiceId KitPlayer::StartVoice(const std::string &file, const std::shared_ptr<const audio::Sample> &sample,
                                     audio::VoiceSettings settings)
{
    std::shared_ptr<audio::Stream> tail;
    if (!sample->Whole()) tail = streamer_.Open(file, sample->FrameCount(), sample->Channels, sample->Rate);
    return mixer_.Start(sample, settings, std::move(tail));
}

void KitPlayer::StopDecoding()
{
    cancelled_ = true;
    if (decoder_.joinable()) decoder_.join();
    const std::lock_guard lock(mutex_);
    decoding_ = false;
}

void KitPlayer::NoteOn(int note, int velocity)
{
    // Comes before the lock below, since NoteOff takes the same non-recursive mutex.
    NoteOff(note);
    const auto sound = kit::SoundForNote(kit_.record, note, velocity);
    if (!sound || sound->slot >= static_cast<int>(kit_.files.size())) return;
    const std::string &file = kit_.files[static_cast<std::size_t>(sound->slot)];
    if (file.empty()) return;
    Held held{file, {static_cast<float>(sound->gain), sound->ratio, true}, 0, sound->slot};
    const std::lock_guard lock(mutex_);
    const auto decoded = samples_.find(file);
    // An entry with a null sample failed to decode, so the note is dropped; no entry while
    // decoding_ is set means the note waits with voice 0.
    if (decoded != samples_.end()) {
        if (!decoded->second) return;
        held.voice = StartVoice(file, decoded->second, held.settings);
    } else if (!decoding_) {
        return;
    }
    held_[note] = held;
}

void KitPlayer::NoteOff(int note)
{
    const std::lock_guard lock(mutex_);
    const auto held = held_.find(note);
    if (held == held_.end()) return;
    if (held->second.voice != 0) mixer_.Release(held->second.voice);
    held_.erase(held);
}

void KitPlayer::AllOff()
{
    const std::lock_guard lock(mutex_);
    for (const auto &[note, held] : held_)
        if (held.voice != 0) mixer_.Release(held.voice);
    held_.clear();
}

std::size_t KitPlayer::HeldNotes() const
{
    const std::lock_guard lock(mutex_);
    return held_.size();
}

std::size_t KitPlayer::DecodedBytes() const
{
    const std::lock_guard lock(mutex_);
    return decodedBytes_;
}

bool KitPlayer::Ready() const
{
    const std::lock_guard lock(mutex_);
    return !decoding_;
}

std::vector<int> KitPlayer::SoundingSlots() const
{
    // Notes sharing a slot collapse here: slots 3, 1 and 3 come back as 1, 3.
    std::set<int> slots;
    {
        const std::lock_guard lock(mutex_);
        for (const auto &[note, held] : held_)
            if (held.voice != 0) slots.insert(held.slot);
    }
    return {slots.begin(), slots.end()};
}

}  // namespace player
