#pragma once

#include "app/RecordStep.h"
#include "kit/SampleFiles.h"
#include "msp/MspFile.h"
#include "msp/MspRecord.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QUndoStack;

// The open document: the record, the path of its file, its undo history,
// whether it has unsaved changes and where the samples of a kit without a
// file lie. It is the only writer of all five; the window's views follow its
// `changed` signal.
//
// Unsaved changes are its own flag, not the undo stack's clean state, so a
// save that failed can never be undone into "saved".
class Document : public QObject {
    Q_OBJECT
public:
    enum class Part { Record = 1, Path = 2, Modified = 4, Selection = 8 };
    Q_DECLARE_FLAGS(Parts, Part)
    static constexpr Parts Everything{Part::Record, Part::Path, Part::Modified, Part::Selection};

    // What open() says about a file that is no MSP file.
    static inline const QString NotMspText = QStringLiteral("This is not a valid Ketron MSP file !");

    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    const msp::MspRecord &record() const { return record_; }
    const QString &path() const { return path_; }
    bool isModified() const { return modified_; }
    // The samples the kit lists: none for a record that is no multisample.
    int sampleCount() const { return msp::HasMagic(record_) ? msp::ListedSlots(record_) : 0; }
    // The history, to follow and to read; undo() and redo() walk it.
    const QUndoStack &history() const { return *undoStack_; }
    void undo();
    void redo();
    // The sample (list index, -1 for none) to show after a change that names
    // one, an undo or a redo: read it when `changed` includes Selection.
    int selection() const { return selection_; }
    // Where the kit's WAV files are looked for: beside its file, and while it
    // has none, where each added sample came from.
    kit::SampleLocation sampleLocation() const;
    // True while samples lie where they were added from, not beside the kit.
    bool hasSamplesElsewhere() const { return !added_.empty(); }
    // A kit without a file finds these samples (sample name -> the file it
    // was added from) where they lie, until a save succeeds, Open or New.
    // Kept by name, across undo and redo: the name is what finds the file.
    // A kit with a file finds its samples beside it alone.
    void placeSamples(const std::map<std::string, std::string> &added);
    // Where an undo step reads the sample shown before the change.
    void setSelectionSource(std::function<int()> source) { selectionSource_ = std::move(source); }

    // Runs `edit` on a copy of the record and, when that changed it, makes it
    // the record as one undo step named `name`, showing `selectionAfter`
    // (by default the sample shown before). False when nothing changed.
    bool change(const QString &name, const std::function<void(msp::MspRecord &)> &edit,
                std::optional<int> selectionAfter = {}, RecordStep::Files files = {});
    // The record replaced by `record` as one undo step named `name`.
    void replace(const msp::MspRecord &record, const QString &name);
    // The commands that count as a change even when the record stayed (a
    // picker closed on the same value, Add at 64 samples, Remove with none
    // selected) say so here.
    void markModified();

    // New: the new-record values, no file, no history, nothing unsaved.
    void clear();
    // A document that starts as `record` at `path`, with no history and
    // nothing unsaved.
    void start(const msp::MspRecord &record, const QString &path = {});
    // Reads `path` as the document. Empty when done; otherwise the system's
    // reason, or NotMspText, and the document stays as it was.
    QString open(const QString &path);
    // Writes the record to path(); `tail` says what becomes of bytes past the
    // record. Empty when done; otherwise the system's reason, and the
    // document stays unsaved until a save succeeds, whatever is undone.
    QString save(msp::Tail tail = msp::Tail::Keep);
    // The same to `path`, which stays the document's path even when the
    // write fails, so that a later Save retries it.
    QString saveAs(const QString &path, msp::Tail tail);

signals:
    // What the views show again: once for each clear, start, open and save;
    // Record and Selection for each step made, undone or redone; Modified
    // alone whenever unsaved changes come or go otherwise.
    void changed(Document::Parts what);

private:
    QString write(msp::Tail tail, Parts parts);
    void restore(const DocumentSnapshot &snapshot);
    void followHistory();
    bool storeModified(bool modified);
    int currentSelection() const { return selectionSource_ ? selectionSource_() : -1; }

    msp::MspRecord record_;
    QString path_;
    QUndoStack *undoStack_;
    // The history's index at which the file holds the record; none when no
    // index does (never saved there, a failed save, or its step discarded).
    std::optional<int> savedIndex_ = 0;
    bool modified_ = false;
    std::map<std::string, std::string> added_;
    int selection_ = -1;
    std::function<int()> selectionSource_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Document::Parts)
