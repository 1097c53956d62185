#pragma once

#include "instrument/Instrument.h"

#include <QDialog>

class Dialogs;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// File > Import Instrument…: the instrument's presets (name, bank/program,
// zone count), one or more of them chosen, the velocity whose layer is kept,
// and the folder the kits are written to: a new one in `beside`, named after
// the preset (after the instrument when several are chosen), until the user
// picks or types another. A folder typed that does not exist yet is made on
// Import.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const instrument::Instrument &instrument, const QString &beside, Dialogs &dialogs, QWidget *parent);

    // Every preset selected, in the list's order.
    std::vector<std::size_t> ChosenPresets() const;
    QString ChosenFolder() const;
    int ChosenVelocity() const;

    QTreeWidget *Presets = nullptr;
    QSpinBox *Velocity = nullptr;
    QLineEdit *Folder = nullptr;
    QPushButton *ChooseFolder = nullptr;
    QDialogButtonBox *Buttons = nullptr;

    void accept() override;

private:
    void Choose();
    void UpdateImportButton();
    void ProposeFolder();

    Dialogs &dialogs_;
    QString beside_;
    QString instrumentName_;
    QString proposed_;  // the folder last proposed, followed while the user leaves it as it is
};
