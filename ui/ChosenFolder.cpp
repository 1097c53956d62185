/*
 * Takes the folder of the first path only; an empty list or an empty first path changes nothing.
 */
#include "ui/ChosenFolder.h"

#include <QDir>
#include <QFileInfo>

void MakeChosenFolderCurrent(const QStringList &chosen)
{
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    QDir::setCurrent(QFileInfo(chosen.first()).absolutePath());
}
