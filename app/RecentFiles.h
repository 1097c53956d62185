#pragma once

#include <QString>
#include <QStringList>

// The list of recently opened or saved MSP files, newest first.
namespace recent {

constexpr int MaxFiles = 8;

// `files` with `path` put first: once, and no more than MaxFiles in all.
QStringList WithFile(const QStringList &files, const QString &path);

// The list kept in the program's settings, and its replacement.
QStringList Load();
void Store(const QStringList &files);

}  // namespace recent
