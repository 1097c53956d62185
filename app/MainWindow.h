#pragma once

#include "app/Document.h"
#include "keymap/core/KeyMapGeometry.h"
#include "kit/SampleParameters.h"
#include "msp/MspFile.h"
#include "msp/MspRecord.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kit {
enum class NameOctaves;
}
namespace instrument {
struct Instrument;
}

class ClickLabel;
class Dialogs;
class KeyMapWindow;
class KitPlayback;
class KitCheckWindow;
class ListBox;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTextBrowser;
class QTimer;
class SamplePreviewPanel;
class StickWindow;
class ValueBox;
struct ParameterRow;

// The main window: owns the open document and shows it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Dialogs &dialogs, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The open document: its record, path, history and unsaved changes.
    Document &document() { return *document_; }
    const Document &document() const { return *document_; }
    // The WAV file of the sample last selected or previewed.
    QString WavPath;

    // Document commands.
    void New();
    void Open();
    // Save and SaveAs return false when writing failed (a cancel is no failure).
    bool Save();
    bool SaveAs();
    void Quit();
    void About();
    // Help > Manual (F1) and Help > About Quorvel.
    void ShowManual();
    void AboutQuorvel();
    // Asks to save unsaved changes. False when the command that asked must
    // stop: the user cancelled, or the save did not run to its end.
    bool ConfirmSaveIfModified();

    // Brings the status bar up to date with the document: its path, whether
    // it has unsaved changes and its sample count.
    void ShowDocumentState();

    // Opens `path` as File > Open does once a file is chosen; a failure, or a
    // file that is no MSP file, is reported and leaves the document as it was.
    void OpenFile(const QString &path);

    // File > Recent Files. A file opened or saved goes first in the list;
    // choosing one no longer there removes it with a message.
    void RememberRecent(const QString &path);
    void OpenRecent(const QString &path);

    // Settings view.
    void RefreshView();
    QString EffectName(std::uint8_t effects);

    // Sample view.
    void ShowSelectedSample();
    static QString FolderOf(const QString &pathFileName);
    // The WAV file of the selected sample as found beside the MSP file (for
    // a kit without one, where it was added from), or an empty text when
    // there is none.
    QString FindSelectedWav() const;
    // The same for the sample at `index` of the list, and what its tooltip
    // says: the file's full path, or where none was found.
    QString FindSampleWav(int index) const;
    QString SampleToolTip(int index) const;

    // Sample slots. AddWavFile appends the chosen files, given by their full
    // paths in order, to `record`: the name of each sample added and the file
    // it came from.
    std::map<std::string, std::string> AddWavFile(msp::MspRecord &record, const QStringList &Fichiers);
    // Adds the files as Add Wav Sample does once they are chosen; a file
    // whose name Qt could not read is reported and left out.
    void AddSamples(const QStringList &wavFiles);
    static QString FileNameOf(const QString &pathFileName);

    // Kit commands.
    void CheckKit();
    void MapKeys();
    // Puts a record computed from the open one in its place, as one change named `name`.
    void ApplyKitRecord(const msp::MspRecord &record, const QString &name);
    void ExportKit();
    void RenameWavFiles();
    void RenameSample();
    void BalanceLevels();

    // File > Import Instrument…: a SoundFont, SFZ, DLS or GigaStudio
    // instrument written as a kit, which then opens as the document; several
    // presets chosen, a kit each into one folder, the first opening.
    void ImportInstrument();
    void ImportPresets(const QString &path, const instrument::Instrument &instrument, const std::vector<std::size_t> &presets,
                       const std::string &folder, int velocity);
    // File > Open Folder…: the stick window over a folder of kits.
    void OpenStickFolder();
    void ShowStickFolder(const QString &folder);

    // Preview and playback.
    void PlayIt(const QString &Fichier);
    // Says once, in the status bar, that nothing is heard on a machine without sound output.
    void TellIfNoSound();
    // The WAV preview: the header, trailing bytes and waveform of the file previewed, and its player.
    SamplePreviewPanel *SamplePreview() const { return samplePreview_; }

    // The key map, made and shown by Kit > Key Map (F4).
    void ShowKeyMap();
    // The kit played from the key map, the computer keyboard and MIDI.
    KitPlayback *Playback = nullptr;

    // The 23 value boxes, in the parameter table's order.
    QList<ValueBox *> ValueBoxes() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Each area of the window builds its controls and connects its handlers.
    void BuildLayout();
    void PlaceOnScreen();
    void BuildMenus();
    // The Edit and Kit menus, each made from one table of commands in menu order.
    struct MenuCommand;
    void BuildCommandMenus();
    void AddCommands(QMenu *menu, std::span<const MenuCommand> commands);
    void BuildStatusBar();
    // Tooltips, and names and descriptions for screen readers.
    void DescribeControls();
    void WireDocumentCommands();
    void WireRecentFiles();
    void WireHelp();
    void ShowRecentFiles();
    void WireSampleView();
    void WireSlotCommands();
    void WireEditCommands();
    void WirePreview();
    // Map Keys' drum mode, offered when most samples have no clear pitch. True when it mapped the
    // kit or the user cancelled; false when the keys are to be mapped as notes.
    bool MapKeysAsDrums();
    // How Map Keys reads the octaves of note names, asked with the last answer
    // shown first and remembered; nothing when the user cancels.
    std::optional<kit::NameOctaves> AskNameOctaves();
    void WireHistory();
    void FollowHistory(QAction *action, void (QUndoStack::*can)(bool), void (QUndoStack::*step)(const QString &));
    void WireKeyMap();
    void WireSetForAll();
    void WireDrops();
    void WireKeyboard();
    void WireImport();
    void WireStick();

    // The views follow the document: what changed is shown again.
    void ShowChanges(Document::Parts what);
    // The record shown again, with the sample at list index `selection` selected.
    void ShowRecord(int selection);
    void ShowDocument();

    // Key map.
    void UpdateKeyMap();
    void ShowKitOnKeyMap();
    void KeyMapClicked(int slot);
    void KeyMapDragged(int slot, keymap::Handle handle, int note);

    // One value for all samples.
    void ShowValueMenu(ValueBox *box, const QString &name, kit::SampleParameter parameter, QPoint at);
    void SetForAll(const QString &name, kit::SampleParameter parameter);
    // Edit > Set for All Samples: the value of the box that has the focus.
    void SetForAllFocused();

    // The document's findings, as it is now, in the Kit Check window.
    void RunKitCheck();
    // An open Kit Check checks again shortly: the kit or its files changed.
    void FollowKitCheck();

    bool ConfirmReplace(const QString &path);
    QString WavCandidate(int index) const;
    void ReportFileError(const QString &what, const QString &path, const QString &reason);
    // The invalid-file warning, saying which file (the open kit's when
    // `path` is empty) and why in its detail.
    void WarnNotMsp(const QString &path);

    // WAV files from another folder than the kit's: asks whether to copy
    // them into it and puts the copies in their place in `files`. False
    // when the user cancelled.
    bool BringIntoKitFolder(QStringList &files);
    bool AskAboutLetterCase(QStringList &wavFiles);
    // Copies `files` into `folder`, asking about a name another file has
    // there: each file's place in the folder (empty when left out), or
    // nothing when the user cancelled.
    std::optional<QStringList> CopyWavFiles(const QStringList &files, const QString &folder);
    // The WAV files the kit's samples are found by, each once.
    QStringList KitWavFiles() const;
    // After a save: offers to copy `wavFiles` (found beside the kit before,
    // or where a kit without a file found them) into its folder.
    void OfferToCopyKitWavs(const QStringList &wavFiles);

    // Sample slots.
    void AddCommand();
    // After an Add of several files, the status bar points to Map Keys.
    void SuggestMapKeys(int added);
    void RemoveCommand();

    // The widgets of a parameter table row, found by their objectNames.
    ValueBox *BoxOf(const ParameterRow &row) const;
    ClickLabel *CaptionOf(const ParameterRow &row) const;
    ListBox *ListOf(const ParameterRow &row) const;

    // Parameter edit commands: a click on a row's box opens its picker or toggles.
    int SelectedSlot() const;
    void EditParameter(const ParameterRow &row);
    void StoreChoice(const ParameterRow &row);
    // Stores what `stored` makes of the row's byte (nothing: the byte stays) as one change.
    void StoreParameter(const ParameterRow &row, int slot,
                        const std::function<std::optional<std::uint8_t>(std::uint8_t raw)> &stored);
    void OpenChoiceList(ListBox *list, const QWidget *box, const QString &current);
    void StoreEffectChain();
    void RefreshKeepingSelection();
    static std::uint8_t FindListIndex(const ListBox *list, const QString &text);

    // Kit commands. KitFolder is the folder of the kit's file (Rename works
    // there alone); KitLocation is where its WAV files are found.
    std::string KitFolder() const;
    kit::SampleLocation KitLocation() const { return document_->sampleLocation(); }
    bool SavedBeforeExport();
    void SelectSlot(int slot);

    // Preview and playback.
    void PreviewSelectedSample();

    // Controls, each with its objectName.
    ClickLabel *sampleCountLabel_ = nullptr;  // Label25
    ListBox *sampleList_ = nullptr;  // List1
    QPushButton *addButton_ = nullptr;  // Command9
    QPushButton *removeButton_ = nullptr;  // Command10
    QCheckBox *autoPlayBox_ = nullptr;  // Check1
    ClickLabel *globalTitle_ = nullptr;  // Label46
    QFrame *globalOutline_ = nullptr;  // Shape1
    QFrame *effectsRule_ = nullptr;  // Line1
    ClickLabel *effectsCaption_ = nullptr;  // Label44
    ClickLabel *effectChainLabel_ = nullptr;  // Label33
    ListBox *octaveList_ = nullptr;  // List2
    ListBox *effectChainList_ = nullptr;  // List3
    ClickLabel *sampleTitle_ = nullptr;  // Label45
    QFrame *sampleOutline_ = nullptr;  // Shape2
    SamplePreviewPanel *samplePreview_ = nullptr;

    // Status bar fields.
    QLabel *StatusPath = nullptr;
    QLabel *StatusModified = nullptr;
    QLabel *StatusSamples = nullptr;
    QLabel *StatusSound = nullptr;  // shown only when there is no sound output

    // Menus.
    QMenu *fileMenu_ = nullptr;
    QMenu *editMenu_ = nullptr;
    QMenu *kitMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *newAction_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *saveAsAction_ = nullptr;
    QAction *quitAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *manualAction_ = nullptr;
    QAction *aboutQuorvelAction_ = nullptr;
    QAction *checkKitAction_ = nullptr;
    QAction *mapKeysAction_ = nullptr;
    QAction *exportKitAction_ = nullptr;
    QAction *renameWavsAction_ = nullptr;
    QAction *balanceLevelsAction_ = nullptr;
    QAction *setForAllAction_ = nullptr;
    QAction *renameSampleAction_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QAction *keyMapAction_ = nullptr;
    QAction *importAction_ = nullptr;
    QAction *openFolderAction_ = nullptr;
    QMenu *recentMenu_ = nullptr;

    // Windows made on first use.
    QTextBrowser *manual_ = nullptr;
    KitCheckWindow *kitCheck_ = nullptr;
    KeyMapWindow *keyMap_ = nullptr;
    StickWindow *stick_ = nullptr;
    // An open Kit Check checks again once the edits of a moment are done.
    QTimer *kitCheckFollow_ = nullptr;

    Document *document_;
    Dialogs &dialogs_;
};
