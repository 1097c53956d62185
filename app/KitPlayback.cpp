#include "app/KitPlayback.h"

#include "audio/qt/AudioOutput.h"
#include "kit/SampleFile.h"
#include "midi/MidiInput.h"
#include "player/KitPlayer.h"

#include <QFile>
#include <algorithm>

KitPlayback::KitPlayback(const msp::MspRecord &record, const QString &mspPath, QObject *parent)
    : QObject(parent), record_(record), mspPath_(mspPath)
{
    // RtMidi calls from its own thread: the note is handed to this one.
    midi_ = std::make_unique<midi::MidiInput>([this](int note, int velocity) {
        QMetaObject::invokeMethod(
            this, [this, note, velocity] { velocity > 0 ? NoteOn(note, velocity) : NoteOff(note); }, Qt::QueuedConnection);
    });
}

KitPlayback::~KitPlayback() { midi_.reset(); }

bool KitPlayback::MidiOpen() const { return midi_->IsOpen(); }

std::size_t KitPlayback::HeldNotes() const { return player_ ? player_->HeldNotes() : 0; }

player::KitPlayer &KitPlayback::Player()
{
    if (!player_) {
        output_ = AudioOutput::Shared();
        player_ = std::make_unique<player::KitPlayer>(output_->Mixer());
    }
    return *player_;
}

void KitPlayback::Prepare() { FollowDocument(true); }

void KitPlayback::NoteOn(int note, int velocity)
{
    FollowDocument(false);
    Player().NoteOn(note, velocity);
}

void KitPlayback::NoteOff(int note)
{
    if (player_) player_->NoteOff(note);
}

void KitPlayback::FollowDocument(bool findFiles)
{
    // Finding the files reads the folder: only when the document changed, or when asked.
    if (!findFiles && player_ && record_ == lastRecord_ && mspPath_ == lastPath_) return;
    lastRecord_ = record_;
    lastPath_ = mspPath_;
    player::Kit kitFiles{record_, {std::string()}};
    const std::string mspFile = QFile::encodeName(mspPath_).toStdString();
    const int listed = std::min<int>(record_.SampleCount, msp::SlotCount);
    for (int slot = 1; slot <= listed; ++slot)
        kitFiles.files.push_back(mspPath_.isEmpty() ? std::string() : kit::SampleWavFile(record_, slot, mspFile));
    Player().SetKit(std::move(kitFiles));
}
