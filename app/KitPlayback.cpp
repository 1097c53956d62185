#include "app/KitPlayback.h"

#include "app/Document.h"
#include "audio/qt/AudioOutput.h"
#include "kit/SampleFiles.h"
#include "midi/MidiInput.h"
#include "player/KitPlayer.h"

#include <QSettings>
#include <QTimer>
#include <algorithm>

KitPlayback::KitPlayback(const Document &document, QObject *parent)
    : QObject(parent), document_(document), record_(document.record())
{
    whileHeld_ = new QTimer(this);
    whileHeld_->setInterval(50);
    connect(whileHeld_, &QTimer::timeout, this, &KitPlayback::NotesChanged);
}

KitPlayback::~KitPlayback() { midi_.reset(); }

void KitPlayback::OpenMidi()
{
    if (midi_) return;
    // RtMidi calls from its own thread: the note is handed to this one.
    midi_ = std::make_unique<midi::MidiInput>([this](int note, int velocity) {
        QMetaObject::invokeMethod(
            this, [this, note, velocity] { velocity > 0 ? NoteOn(note, velocity) : NoteOff(note); }, Qt::QueuedConnection);
    });
}

bool KitPlayback::MidiOpen() const { return midi_ && midi_->IsOpen(); }

std::size_t KitPlayback::HeldNotes() const { return player_ ? player_->HeldNotes() : 0; }

player::KitPlayer &KitPlayback::Player()
{
    if (!player_) {
        output_ = AudioOutput::Shared();
        // The most decoded sound the player keeps, in MiB; the rest of long samples streams from disk.
        const auto budgetMiB = QSettings().value(QStringLiteral("player/memoryBudgetMiB"), 512).toULongLong();
        player_ = std::make_unique<player::KitPlayer>(output_->Mixer(), std::size_t(budgetMiB) << 20);
    }
    return *player_;
}

void KitPlayback::Prepare()
{
    OpenMidi();
    FindFiles();
    Player().SetKit({record_, files_});
}

void KitPlayback::Follow()
{
    // Finding the files reads the folder: only for other names or another place for them.
    if (!player_ || record_.SampleCount != named_.SampleCount || record_.SampleName != named_.SampleName ||
        document_.sampleLocation() != namedLocation_)
        FindFiles();
    Player().SetKit({record_, files_});
}

void KitPlayback::FilesChanged()
{
    // Before the first note the files are found then.
    if (!player_) return;
    FindFiles();
    player_->SetKit({record_, files_});
}

void KitPlayback::NoteOn(int note, int velocity)
{
    Follow();
    // A played kit wants its notes at once: a short buffer while it plays.
    output_->Wake(AudioOutput::Latency::Low);
    Player().NoteOn(note, velocity);
    notesOn_.insert(note);
    whileHeld_->start();
    emit NotesChanged();
}

void KitPlayback::NoteOff(int note)
{
    if (player_) player_->NoteOff(note);
    if (!notesOn_.erase(note)) return;
    if (notesOn_.empty()) whileHeld_->stop();
    emit NotesChanged();
}

std::vector<int> KitPlayback::SoundingSlots() const { return player_ ? player_->SoundingSlots() : std::vector<int>{}; }

void KitPlayback::FindFiles()
{
    named_ = record_;
    namedLocation_ = document_.sampleLocation();
    files_.assign(1, std::string());
    msp::WavLookup lookup;
    const int listed = msp::ListedSlots(record_);
    for (int slot = 1; slot <= listed; ++slot)
        files_.push_back(kit::SlotWavFile(record_, slot, namedLocation_, lookup));
}
