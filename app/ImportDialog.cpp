#include "app/ImportDialog.h"

#include "ui/Dialogs.h"
#include "ui/LocalPath.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ImportDialog::ImportDialog(const instrument::Instrument &instrument, const QString &folder, Dialogs &dialogs,
                           QWidget *parent)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Import Instrument"));
    auto *layout = new QVBoxLayout(this);
    auto *presetsLabel = new QLabel(QStringLiteral("&Preset of %1:").arg(QString::fromStdString(instrument.name)), this);
    layout->addWidget(presetsLabel);
    Presets = new QTreeWidget(this);
    Presets->setObjectName(QStringLiteral("Presets"));
    Presets->setHeaderLabels({QStringLiteral("Preset"), QStringLiteral("Bank/Program"), QStringLiteral("Zones")});
    Presets->setRootIsDecorated(false);
    Presets->setAccessibleName(QStringLiteral("Presets"));
    for (const instrument::Preset &preset : instrument.presets)
        new QTreeWidgetItem(Presets, {QString::fromStdString(preset.name),
                                      QStringLiteral("%1/%2").arg(preset.bank).arg(preset.program),
                                      QString::number(preset.zones.size())});
    Presets->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Presets->setCurrentItem(Presets->topLevelItem(0));
    presetsLabel->setBuddy(Presets);
    layout->addWidget(Presets);

    auto *folderLabel = new QLabel(QStringLiteral("Write the kit to the &folder:"), this);
    layout->addWidget(folderLabel);
    auto *folderRow = new QHBoxLayout;
    Folder = new QLineEdit(folder, this);
    Folder->setObjectName(QStringLiteral("Folder"));
    folderLabel->setBuddy(Folder);
    ChooseFolder = new QPushButton(QStringLiteral("&Choose…"), this);
    ChooseFolder->setObjectName(QStringLiteral("ChooseFolder"));
    folderRow->addWidget(Folder);
    folderRow->addWidget(ChooseFolder);
    layout->addLayout(folderRow);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Import"));
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ChooseFolder, &QPushButton::clicked, this, &ImportDialog::Choose);
    connect(Folder, &QLineEdit::textChanged, this, &ImportDialog::UpdateImportButton);
    connect(Presets, &QTreeWidget::currentItemChanged, this, &ImportDialog::UpdateImportButton);
    connect(Presets, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Buttons->button(QDialogButtonBox::Ok)->isEnabled()) accept();
    });
    UpdateImportButton();
    resize(560, 420);
}

std::size_t ImportDialog::ChosenPreset() const
{
    return static_cast<std::size_t>(std::max(0, Presets->indexOfTopLevelItem(Presets->currentItem())));
}

QString ImportDialog::ChosenFolder() const { return Folder->text(); }

void ImportDialog::Choose()
{
    const QString chosen = dialogs_.ChooseFolder(this, QStringLiteral("Folder for the Kit"), Folder->text());
    if (!chosen.isEmpty()) Folder->setText(chosen);
}

// Import only with a preset chosen and a folder that exists.
void ImportDialog::UpdateImportButton()
{
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(Presets->currentItem() && QFileInfo(Folder->text()).isDir());
}
