#pragma once

#include <QChar>
#include <QFile>
#include <QString>

#include <string>

// A path as the file system takes it (the locale's encoding), and back.
inline std::string LocalPath(const QString &path) { return QFile::encodeName(path).toStdString(); }
inline QString FromLocalPath(const std::string &path) { return QFile::decodeName(path.c_str()); }

// True when `path` came from a file name whose bytes are no UTF-8 text (a
// Latin-1 "é"): Qt put U+FFFD in their place, and the name no longer leads
// to the file. A name that really holds U+FFFD still names its file.
inline bool LostItsName(const QString &path)
{
    return path.contains(QChar::ReplacementCharacter) && !QFile::exists(path);
}

// Why such a file cannot be used, for the user.
inline QString LostNameReason()
{
    return QStringLiteral("Its name is not UTF-8 text (a Latin-1 letter such as \"\u00e9\", say), so the program "
                          "cannot hand it back to the system. Rename the file and try again.");
}
