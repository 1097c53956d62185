#include "player/KitPlayer.h"

#include "audio/Decoder.h"
#include "kit/NoteSound.h"

#include <algorithm>
#include <set>

namespace player {

KitPlayer::KitPlayer(audio::Mixer &mixer) : mixer_(mixer) {}

KitPlayer::~KitPlayer()
{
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
    StopDecoding();
    AllOff();
    kit_ = std::move(kit);
    std::set<std::string> unique(kit_.files.begin(), kit_.files.end());
    unique.erase(std::string());
    {
        const std::lock_guard lock(mutex_);
        samples_.clear();
        decoding_ = !unique.empty();
    }
    if (unique.empty()) return;
    cancelled_ = false;
    decoder_ = std::thread(&KitPlayer::Decode, this, std::vector<std::string>(unique.begin(), unique.end()));
}

void KitPlayer::Decode(std::vector<std::string> files)
{
    for (const std::string &file : files) {
        auto sample = audio::DecodeFile(file, [this] { return cancelled_.load(); });
        if (cancelled_) return;
        Decoded(file, std::move(sample));
    }
    const std::lock_guard lock(mutex_);
    decoding_ = false;
}

void KitPlayer::Decoded(const std::string &file, std::shared_ptr<const audio::Sample> sample)
{
    const std::lock_guard lock(mutex_);
    samples_[file] = sample;
    for (auto &[note, held] : held_)
        if (held.voice == 0 && held.file == file && sample) held.voice = mixer_.Start(sample, held.settings);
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
    NoteOff(note);
    const auto sound = kit::SoundForNote(kit_.record, note, velocity);
    if (!sound || sound->slot >= static_cast<int>(kit_.files.size())) return;
    const std::string &file = kit_.files[static_cast<std::size_t>(sound->slot)];
    if (file.empty()) return;
    Held held{file, {static_cast<float>(sound->gain), sound->ratio}, 0, sound->slot};
    const std::lock_guard lock(mutex_);
    const auto decoded = samples_.find(file);
    if (decoded != samples_.end()) {
        if (!decoded->second) return;
        held.voice = mixer_.Start(decoded->second, held.settings);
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

bool KitPlayer::Ready() const
{
    const std::lock_guard lock(mutex_);
    return !decoding_;
}

std::vector<int> KitPlayer::SoundingSlots() const
{
    std::set<int> slots;
    {
        const std::lock_guard lock(mutex_);
        for (const auto &[note, held] : held_)
            if (held.voice != 0) slots.insert(held.slot);
    }
    return {slots.begin(), slots.end()};
}

}  // namespace player
