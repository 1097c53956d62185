#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

// What the command line asks of a start. Options that only print something
// (help, version, errors) are answered here, before any window system is
// touched, and give the status to exit with at once; otherwise the window
// opens, with the named file when there is one.
struct StartRequest {
    std::optional<int> exitStatus;
    QString fileToOpen;
};

// `arguments` as main receives them, the program's name first. Help and
// version go to `out`, errors and the usage that follows them to `err`.
StartRequest ParseCommandLine(const QStringList &arguments, std::FILE *out, std::FILE *err);
