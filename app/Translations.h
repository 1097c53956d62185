#pragma once

#include <QLocale>

class QTranslator;

// Loads Qt's own translations (standard buttons, file dialogs) for `locale`
// from the system's Qt translations folder and installs them. The translator
// installed, or null when there are none for that language.
QTranslator *InstallQtTranslations(const QLocale &locale = QLocale::system());

// Loads the program's own translations for `locale` (its menus, dialogs and
// reports), built into the program, and installs them. The translator
// installed, or null when the program has none for that language.
QTranslator *InstallProgramTranslations(const QLocale &locale = QLocale::system());
