#pragma once

#include <QSettings>

// The user's settings of the program, in the usual place
// (~/.config/Quorvel/Quorvel.conf, or under $XDG_CONFIG_HOME).
class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(QStringLiteral("Quorvel"), QStringLiteral("Quorvel")) {}
};
