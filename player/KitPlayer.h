#pragma once

#include "audio/DiskStreamer.h"
#include "audio/Mixer.h"
#include "audio/Sample.h"
#include "msp/MspRecord.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace player {

// A kit as the player needs it: the record, and each slot's WAV file as found
// beside the MSP file (index = slot, empty when there is none).
struct Kit {
    msp::MspRecord record;
    std::vector<std::string> files;
};

// Plays a kit's notes on a mixer: each note sounds the slot that holds it,
// tuned as kit::SoundForNote says, at its VOLUME, repeating its WAV file's
// loop while held. As samplers do, the head of each
// sample is decoded on a thread of the player's own as soon as the kit is
// set, so that a note never waits on a file read, and the rest of a long
// sample streams from its file while a note plays it. Then, while the memory
// budget allows, whole samples replace their heads, in list order. A note
// held while its sample is still being decoded starts the moment it is
// ready. The mixer's voices are the polyphony: a seventeenth note cuts the
// oldest. Called from one thread; decoding runs beside it.
class KitPlayer {
public:
    // Decoded sound the player keeps at most, heads and whole samples together.
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{512} << 20;
    // The longest head, in frames: a second at 48 kHz, far more than a stream needs to get going.
    static constexpr std::size_t HeadFrames = 48000;

    explicit KitPlayer(audio::Mixer &mixer, std::size_t budgetBytes = DefaultBudgetBytes);
    ~KitPlayer();
    KitPlayer(const KitPlayer &) = delete;
    KitPlayer &operator=(const KitPlayer &) = delete;

    // Plays `kit` from now on. A kit of other files silences every note and
    // drops the decoded samples; new values for the same files (another KEY,
    // START, END or VOLUME) keep both and apply from the next note.
    void SetKit(Kit kit);

    // `velocity` 1 to 127. A note no slot holds, or whose file cannot be
    // decoded, is silent. A note pressed again while held starts again.
    void NoteOn(int note, int velocity);
    // Fades the note out; it keeps sounding, when held, until its sample ends.
    void NoteOff(int note);
    void AllOff();

    // Notes held (sounding or waiting for their sample).
    std::size_t HeldNotes() const;
    // Whether every file of the kit has its head decoded, or failed to.
    bool Ready() const;
    // Bytes of decoded sound held now.
    std::size_t DecodedBytes() const;
    // The slots of the held notes that sound (their sample decoded and
    // started), for showing what plays; in slot order, each once.
    std::vector<int> SoundingSlots() const;

private:
    struct Held {
        std::string file;
        audio::VoiceSettings settings;
        audio::VoiceId voice = 0;  // 0 while the sample is being decoded
        int slot = 0;
    };

    void Decode(std::vector<std::string> files);
    void Decoded(const std::string &file, std::shared_ptr<const audio::Sample> sample, bool ready);
    void DecodeWholeWithinBudget(const std::vector<std::string> &files);
    audio::VoiceId StartVoice(const std::string &file, const std::shared_ptr<const audio::Sample> &sample,
                              audio::VoiceSettings settings);
    void StopDecoding();

    audio::Mixer &mixer_;
    const std::size_t budgetBytes_;
    audio::DiskStreamer streamer_;
    Kit kit_;
    mutable std::mutex mutex_;  // guards what follows, shared with the decoding thread
    std::map<std::string, std::shared_ptr<const audio::Sample>> samples_;  // null: cannot be decoded
    std::size_t decodedBytes_ = 0;
    std::map<int, Held> held_;
    bool decoding_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread decoder_;
};

}  // namespace player
