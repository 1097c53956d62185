#include "app/Document.h"

#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
#include "msp/PathParts.h"
#include "ui/LocalPath.h"

#include <QUndoStack>

Document::Document(QObject *parent) : QObject(parent), record_(msp::NewRecord()), undoStack_(new QUndoStack(this))
{
    connect(undoStack_, &QUndoStack::indexChanged, this, &Document::followHistory);
}

Document::~Document()
{
    // The history empties itself as it goes; nothing is left to follow it.
    undoStack_->disconnect(this);
}

void Document::undo() { undoStack_->undo(); }

void Document::redo() { undoStack_->redo(); }

// True when that changed the flag.
bool Document::storeModified(bool modified)
{
    if (modified_ == modified) return false;
    modified_ = modified;
    return true;
}

bool Document::change(const QString &name, const std::function<void(msp::MspRecord &)> &edit,
                      std::optional<int> selectionAfter, RecordStep::Files files)
{
    DocumentSnapshot before{record_, currentSelection()};
    msp::MspRecord edited = record_;
    edit(edited);
    if (edited == record_) return false;
    // The step that held the saved record is discarded with the redo steps.
    if (savedIndex_ && *savedIndex_ > undoStack_->index()) savedIndex_.reset();
    DocumentSnapshot after{std::move(edited), selectionAfter.value_or(before.selectedIndex)};
    undoStack_->push(new RecordStep(name, std::move(before), std::move(after),
                                    [this](const DocumentSnapshot &snapshot) { restore(snapshot); }, std::move(files)));
    return true;
}

void Document::replace(const msp::MspRecord &record, const QString &name)
{
    change(name, [&](msp::MspRecord &edited) { edited = record; });
}

void Document::clear() { start(msp::NewRecord()); }

void Document::start(const msp::MspRecord &record, const QString &path)
{
    record_ = record;
    path_ = path;
    added_.clear();
    selection_ = -1;
    savedIndex_ = 0;
    storeModified(false);
    undoStack_->clear();
    emit changed(Everything);
}

QString Document::open(const QString &path)
{
    const msp::ReadResult read = msp::ReadMspFile(LocalPath(path));
    if (!read.ok()) return QString::fromLocal8Bit(read.error.c_str());
    // Anything else (a WAV file picked by mistake) leaves the open document as it was.
    if (!msp::IsMspImage(read.bytes)) return NotMspText;
    start(msp::FromImage(read.bytes), path);
    return {};
}

QString Document::save(msp::Tail tail) { return write(tail, {}); }

QString Document::saveAs(const QString &path, msp::Tail tail)
{
    path_ = path;
    return write(tail, Part::Path);
}

QString Document::write(msp::Tail tail, Parts parts)
{
    const std::string error = msp::WriteMspFile(LocalPath(path_), msp::ToImage(record_), tail);
    if (!error.empty()) {
        // The file at path() does not hold the record (a new name, or a write
        // that stopped part-way).
        savedIndex_.reset();
        storeModified(true);
        emit changed(parts | Part::Modified);
        return QString::fromLocal8Bit(error.c_str());
    }
    savedIndex_ = undoStack_->index();
    // Saved, the kit finds its samples beside its file (copied there, if the user chose to).
    added_.clear();
    storeModified(false);
    // The view shows the record again as it was written.
    emit changed(parts | Part::Record | Part::Modified);
    return {};
}

kit::SampleLocation Document::sampleLocation() const
{
    return {msp::SplitPath(LocalPath(path_)).folder, added_};
}

void Document::placeSamples(const std::map<std::string, std::string> &added)
{
    if (!path_.isEmpty()) return;
    for (const auto &[name, file] : added) added_[name] = file;
}

void Document::restore(const DocumentSnapshot &snapshot)
{
    record_ = snapshot.record;
    selection_ = snapshot.selectedIndex;
    emit changed({Part::Record, Part::Selection});
}

void Document::markModified()
{
    if (storeModified(true)) emit changed(Part::Modified);
}

void Document::followHistory()
{
    if (storeModified(savedIndex_ != undoStack_->index())) emit changed(Part::Modified);
}
