#pragma once

#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <QObject>
#include <QString>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AudioOutput;
class Document;
class QTimer;
namespace midi { class MidiInput; }
namespace player { class KitPlayer; }

// The document's kit as an instrument: notes from the key map, the computer
// keyboard and MIDI sound through the program's audio output. The output
// opens with the first note; the MIDI port opens with the first Prepare (the
// key map's opening), since probing the MIDI systems takes longer than the
// rest of start-up, and where none can be reached it stays closed without a
// word.
class KitPlayback : public QObject {
    Q_OBJECT
public:
    // The document's record and where its WAV files lie are read at each note.
    KitPlayback(const Document &document, QObject *parent);
    ~KitPlayback() override;

    // Opens the MIDI port if it is not open yet, finds the kit's files and
    // decodes them ahead, so that its first notes sound at once.
    void Prepare();
    // Takes up the document's changes: new values at once, new files (another
    // sample name, count or place of the files) found and decoded ahead.
    void Follow();
    // The kit's files changed on disk (copied beside it, renamed): a player
    // already made finds and decodes them again.
    void FilesChanged();
    // The files found for the slots (index = slot; empty where none is).
    const std::vector<std::string> &Files() const { return files_; }

    void NoteOn(int note, int velocity);
    void NoteOff(int note);

    // The notes held now, from any source, and the slots that sound.
    const std::set<int> &NotesOn() const { return notesOn_; }
    std::vector<int> SoundingSlots() const;

    bool MidiOpen() const;
    // Notes held, for tests; 0 before the first note.
    std::size_t HeldNotes() const;

signals:
    // A note started or stopped; repeated while notes are held, since a
    // sample starts to sound once decoded.
    void NotesChanged();

private:
    player::KitPlayer &Player();
    void OpenMidi();
    void FindFiles();

    const Document &document_;
    const msp::MspRecord &record_;
    // The files found for these names where this location says (index = slot).
    std::vector<std::string> files_;
    std::set<int> notesOn_;
    QTimer *whileHeld_ = nullptr;
    msp::MspRecord named_{};
    kit::SampleLocation namedLocation_;
    std::shared_ptr<AudioOutput> output_;
    std::unique_ptr<player::KitPlayer> player_;
    // Last, so that it stops delivering before the player goes.
    std::unique_ptr<midi::MidiInput> midi_;
};
