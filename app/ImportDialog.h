#pragma once

#include "instrument/Instrument.h"

#include <QDialog>

class Dialogs;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// File > Import Instrument…: the instrument's presets (name, bank/program,
// zone count), one of them chosen, and the folder the kit is written to.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const instrument::Instrument &instrument, const QString &folder, Dialogs &dialogs, QWidget *parent);

    std::size_t ChosenPreset() const;
    QString ChosenFolder() const;

    QTreeWidget *Presets = nullptr;
    QLineEdit *Folder = nullptr;
    QPushButton *ChooseFolder = nullptr;
    QDialogButtonBox *Buttons = nullptr;

private:
    void Choose();
    void UpdateImportButton();

    Dialogs &dialogs_;
};
