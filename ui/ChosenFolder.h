#pragma once

#include <QStringList>

// Windows' file dialogs make the folder of the chosen files the program's
// working folder, and a document without a path of its own looks its WAV
// files up there by their bare names. The commands that take files from a
// dialog call this to do the same. A folder that cannot be entered leaves
// the working folder as it is.
void MakeChosenFolderCurrent(const QStringList &chosen);
