#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

// What a drop on the main window holds, by the names of its files: WAV files
// to add as samples, one MSP file to open, one folder (a stick) whose kits
// to show, or nothing the window takes.
struct DroppedFiles {
    enum class Kind { Refused, WavFiles, MspFile, Folder };
    Kind kind = Kind::Refused;
    QStringList paths;  // local paths, in the order dropped
};

// Every item must be a local file; WAV and MSP are told by their extension in
// any letter case, and WAV and MSP files are never taken together.
DroppedFiles ClassifyDrop(const QList<QUrl> &urls);
