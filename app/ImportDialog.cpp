/*
 * Asks which presets of an instrument to import, at which velocity and into which folder, and
 * closes with success only once that folder exists. The constructor fills the list and wires the
 * widgets: a change of selection may propose a new folder and then refreshes the Import button,
 * while a change of the folder text refreshes the button alone. The last proposal is kept beside
 * the text, and the two being equal is what tells that the user has not chosen a folder. The
 * Chosen methods read the widgets directly, so they give what the dialog shows at that moment.
 */
#include "app/ImportDialog.h"

#include "instrument/ZoneSelection.h"
#include "ui/Dialogs.h"
#include "ui/LocalPath.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

namespace {

// A folder's name for a preset's: no separators or control characters.
QString FolderNameOf(const QString &preset)
{
    QString name;
    for (const QChar c : preset) {
        const bool unfit = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
        name += unfit ? QLatin1Char(' ') : c;
    }
    // Trims both ends and folds runs of blanks into one: "Bass/ /Sub" has become "Bass", three
    // spaces, "Sub" by now and ends as "Bass Sub".
    name = name.simplified();
    // A preset named only with separators is empty here, and "." or ".." would mean the folder
    // itself or its parent, so these become "Kit".
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ? QStringLiteral("Kit") : name;
}

// `name` in `folder`, numbered when a file or folder has that name already.
QString FreeName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString free = name;
    // With "Piano" and "Piano 2" already there, n runs through 2 and 3 and "Piano 3" is the
    // result. The bound ends the search at 999 at the latest.
    for (int n = 2; QFileInfo::exists(dir.filePath(free)) && n < 1000; ++n)
        free = QStringLiteral("%1 %2").arg(name).arg(n);
    return dir.filePath(free);
}

}  // namespace

ImportDialog::ImportDialog(const instrument::Instrument &instrument, const QString &beside, Dialogs &dialogs,
                           QWidget *parent)
    : QDialog(parent), dialogs_(dialogs), beside_(beside), instrumentName_(QString::fromStdString(instrument.name))
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import Instrument"));
    auto *layout = new QVBoxLayout(this);
    auto *presetsLabel = new QLabel(tr("&Preset of %1:").arg(QString::fromStdString(instrument.name)), this);
    layout->addWidget(presetsLabel);
    Presets = new QTreeWidget(this);
    Presets->setObjectName(tr("Presets"));
    Presets->setHeaderLabels({tr("Preset"), tr("Bank/Program"), tr("Zones")});
    Presets->setRootIsDecorated(false);
    Presets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Presets->setAccessibleName(tr("Presets"));
    // Rows are added in the order of instrument.presets and the list is not sorted, so a row's
    // index is also the preset's index. ChosenPresets() depends on this.
    for (const instrument::Preset &preset : instrument.presets)
        new QTreeWidgetItem(Presets, {QString::fromStdString(preset.name),
                                      QStringLiteral("%1/%2").arg(preset.bank).arg(preset.program),
                                      QString::number(preset.zones.size())});
    Presets->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Selected before the signals are connected, so neither slot runs for it; the two calls at the
    // end of the constructor make up for that.
    Presets->setCurrentItem(Presets->topLevelItem(0));
    presetsLabel->setBuddy(Presets);
    layout->addWidget(Presets);

    auto *velocityRow = new QHBoxLayout;
    auto *velocityLabel = new QLabel(tr("Keep the layer played at &velocity:"), this);
    Velocity = new QSpinBox(this);
    Velocity->setObjectName(QStringLiteral("Velocity"));
    Velocity->setRange(1, 127);
    Velocity->setValue(instrument::DefaultLayerVelocity);
    velocityLabel->setBuddy(Velocity);
    velocityRow->addWidget(velocityLabel);
    velocityRow->addWidget(Velocity);
    velocityRow->addStretch();
    layout->addLayout(velocityRow);

    auto *folderLabel = new QLabel(tr("Write the kit to the &folder:"), this);
    layout->addWidget(folderLabel);
    auto *folderRow = new QHBoxLayout;
    Folder = new QLineEdit(this);
    Folder->setObjectName(QStringLiteral("Folder"));
    folderLabel->setBuddy(Folder);
    ChooseFolder = new QPushButton(tr("&Choose…"), this);
    ChooseFolder->setObjectName(QStringLiteral("ChooseFolder"));
    folderRow->addWidget(Folder);
    folderRow->addWidget(ChooseFolder);
    layout->addLayout(folderRow);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    layout->addWidget(Buttons);
    // QDialog::accept is virtual, so this reaches the override below, which makes the folder
    // first.
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ChooseFolder, &QPushButton::clicked, this, &ImportDialog::Choose);
    connect(Folder, &QLineEdit::textChanged, this, &ImportDialog::UpdateImportButton);
    // Qt calls these two slots in the order of their connection: the folder is proposed, then the
    // button judged. The second is needed because ProposeFolder() may return without touching the
    // text, for example when the last preset is deselected, and then textChanged does not fire.
    connect(Presets, &QTreeWidget::itemSelectionChanged, this, &ImportDialog::ProposeFolder);
    connect(Presets, &QTreeWidget::itemSelectionChanged, this, &ImportDialog::UpdateImportButton);
    connect(Presets, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double-click would otherwise get past a disabled Import button.
        if (Buttons->button(QDialogButtonBox::Ok)->isEnabled()) accept();
    });
    ProposeFolder();
    UpdateImportButton();
    resize(560, 420);
}

std::vector<std::size_t> ImportDialog::ChosenPresets() const
{
    std::vector<std::size_t> chosen;
    // Walks the rows instead of selectedItems(), whose order need not be that of the list.
    for (int i = 0; i < Presets->topLevelItemCount(); ++i)
        if (Presets->topLevelItem(i)->isSelected()) chosen.push_back(static_cast<std::size_t>(i));
    return chosen;
}

// The text as typed, untrimmed: the same string from which accept() makes the folder.
QString ImportDialog::ChosenFolder() const { return Folder->text(); }

int ImportDialog::ChosenVelocity() const { return Velocity->value(); }

void ImportDialog::Choose()
{
    const QString chosen = dialogs_.ChooseFolder(this, tr("Folder for the Kit"), Folder->text());
    // An empty answer leaves the folder as it was.
    if (!chosen.isEmpty()) Folder->setText(chosen);
}

void ImportDialog::ProposeFolder()
{
    const QList<QTreeWidgetItem *> selected = Presets->selectedItems();
    // Both strings start empty, so the first call gets through. A text that differs from the last
    // proposal is the user's own and is kept; with nothing selected the old proposal stays.
    if (selected.isEmpty() || Folder->text() != proposed_) return;
    // With only "Grand" selected the proposal is "Grand" in beside_, or "Grand 2" if that exists;
    // with two or more presets selected the instrument's name takes its place.
    proposed_ = FreeName(beside_, FolderNameOf(selected.size() == 1 ? selected.first()->text(0) : instrumentName_));
    Folder->setText(proposed_);
}

// Import with a preset or more chosen and a folder named, made on Import
// when new; not into a file.
void ImportDialog::UpdateImportButton()
{
    // A blank text names nothing that exists and would pass as a folder still to be made, hence
    // the separate check of the trimmed text.
    const QFileInfo folder(Folder->text());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(!Presets->selectedItems().isEmpty() && !Folder->text().trimmed().isEmpty() &&
                                                      (folder.isDir() || !folder.exists()));
}

void ImportDialog::accept()
{
    std::error_code error;
    // Missing parent folders are made too, and a folder that is there already is no error. The
    // error_code form reports a failure without throwing.
    std::filesystem::create_directories(LocalPath(Folder->text()), error);
    if (error) {
        dialogs_.MsgBox(this,
                        tr("Could not make the folder %1.").arg(Folder->text()) + QStringLiteral("\r\n\r\n") +
                            QString::fromLocal8Bit(error.message().c_str()),
                        MsgStyle::OkExclamation);
        // The dialog stays open with all its entries, so another folder can be tried.
        return;
    }
    QDialog::accept();
}
