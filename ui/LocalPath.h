#pragma once

#include <QFile>
#include <QString>

#include <string>

// A path as the file system takes it (the locale's encoding), and back.
inline std::string LocalPath(const QString &path) { return QFile::encodeName(path).toStdString(); }
inline QString FromLocalPath(const std::string &path) { return QFile::decodeName(path.c_str()); }
