#pragma once

#include "kit/StickKits.h"

#include <QDialog>

#include <functional>

class Dialogs;
class QLabel;
class QPushButton;
class QTreeWidget;

// File > Open Folder…: the kits of a folder, as a stick holds them, one row
// a kit (name, samples, size, Kit Check's errors and warnings, the WAV files
// it shares with other kits). A double-click opens a kit; Remove Kit deletes
// the chosen kit and the WAV files no other kit plays, after a question
// naming them; Delete Unused WAVs deletes, after a question listing them, the
// WAV files no kit plays; Export Selected Kits exports each chosen kit to
// another folder as Export Kit to Folder does; Check All reads the folder
// again.
class StickWindow : public QDialog {
    Q_OBJECT
public:
    StickWindow(Dialogs &dialogs, QWidget *parent);

    // Shows the kits of `folder`, read and checked off the event thread; false when cancelled.
    bool ShowFolder(const QString &folder);
    QString Folder() const { return folder_; }
    // The kit open as the document, which is never removed from under it.
    void SetOpenKit(std::function<QString()> openKit) { openKit_ = std::move(openKit); }

    QTreeWidget *Kits = nullptr;
    QLabel *Summary = nullptr;
    QPushButton *CheckAll = nullptr;
    QPushButton *RemoveKit = nullptr;
    QPushButton *DeleteUnused = nullptr;
    QPushButton *ExportKits = nullptr;

signals:
    void KitChosen(const QString &path);

private:
    void Fill(const std::vector<kit::StickKit> &kits);
    void RemoveChosenKit();
    void DeleteUnusedWavs();
    void ExportSelectedKits();
    void ReportFailures(const std::vector<std::string> &failed);

    // The folder as the file system names it, ending in "/".
    std::string Dir() const;

    Dialogs &dialogs_;
    QString folder_;
    std::vector<kit::StickKit> kits_;  // a row each
    std::function<QString()> openKit_;
};
