#include "app/StickWindow.h"

#include "ui/BackgroundWork.h"
#include "ui/Dialogs.h"
#include "ui/LocalPath.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { Name, Samples, Size, Errors, Warnings, Shared };

QString Joined(const std::vector<std::string> &names, const QString &separator)
{
    QStringList list;
    for (const std::string &name : names) list << FromLocalPath(name);
    return list.join(separator);
}

QString SizeText(std::uint64_t bytes) { return QLocale().formattedDataSize(static_cast<qint64>(bytes)); }

// The question before Remove Kit: what goes, and what stays for other kits.
QString RemovalQuestion(const kit::KitRemoval &removal, const QString &folder)
{
    QString text = QStringLiteral("Remove the kit %1 from %2?").arg(FromLocalPath(removal.msp), folder);
    if (!removal.wavs.empty())
        text += QStringLiteral("\n\nThese WAV files, which no other kit plays, are deleted with it:\n  ") +
                Joined(removal.wavs, QStringLiteral("\n  "));
    if (!removal.kept.empty())
        text += QStringLiteral("\n\nThese stay, as other kits play them:\n  ") + Joined(removal.kept, QStringLiteral("\n  "));
    return text;
}

}  // namespace

StickWindow::StickWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("StickWindow"));
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("StickSummary"));
    Kits = new QTreeWidget(this);
    Kits->setObjectName(QStringLiteral("StickKits"));
    Kits->setAccessibleName(QStringLiteral("Kits"));
    Kits->setHeaderLabels({QStringLiteral("Kit"), QStringLiteral("Samples"), QStringLiteral("Size"), QStringLiteral("Errors"),
                           QStringLiteral("Warnings"), QStringLiteral("Shared WAV files")});
    Kits->setRootIsDecorated(false);
    Kits->header()->setStretchLastSection(true);
    CheckAll = new QPushButton(QStringLiteral("Check &All"), this);
    CheckAll->setObjectName(QStringLiteral("StickCheckAll"));
    RemoveKit = new QPushButton(QStringLiteral("&Remove Kit…"), this);
    RemoveKit->setObjectName(QStringLiteral("StickRemoveKit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CheckAll);
    buttons->addStretch();
    buttons->addWidget(RemoveKit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Kits);
    layout->addLayout(buttons);
    resize(760, 420);
    connect(CheckAll, &QPushButton::clicked, this, [this] { ShowFolder(folder_); });
    connect(RemoveKit, &QPushButton::clicked, this, &StickWindow::RemoveChosenKit);
    connect(Kits, &QTreeWidget::itemSelectionChanged, this, [this] { RemoveKit->setEnabled(Kits->currentItem()); });
    connect(Kits, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        emit KitChosen(FromLocalPath(Dir() + kits_[static_cast<std::size_t>(Kits->indexOfTopLevelItem(item))].name));
    });
}

bool StickWindow::ShowFolder(const QString &folder)
{
    folder_ = folder;
    setWindowTitle(QStringLiteral("Kits in %1").arg(QDir::toNativeSeparators(folder)));
    std::vector<kit::StickKit> kits;
    const bool whole = RunInBackground(this, QStringLiteral("Checking the kits in %1…").arg(folder),
                                       [&, dir = Dir()](const ProgressFn &progress) { kits = kit::ReadStickKits(dir, progress); });
    Fill(kits);
    if (!whole) Summary->setText(QStringLiteral("Cancelled: Check All reads the folder again."));
    return whole;
}

std::string StickWindow::Dir() const { return LocalPath(QDir(folder_).absolutePath()) + "/"; }

void StickWindow::Fill(const std::vector<kit::StickKit> &kits)
{
    kits_ = kits;
    Kits->clear();
    std::uint64_t bytes = 0;
    int errors = 0;
    for (const kit::StickKit &k : kits) {
        auto *item = new QTreeWidgetItem(Kits);
        item->setText(Name, FromLocalPath(k.name));
        item->setText(Samples, QString::number(k.samples));
        item->setText(Size, SizeText(k.bytes));
        item->setText(Errors, QString::number(k.errors));
        item->setText(Warnings, QString::number(k.warnings));
        item->setText(Shared, Joined(k.shared, QStringLiteral(", ")));
        item->setToolTip(Shared, item->text(Shared));
        for (const int column : {Samples, Size, Errors, Warnings}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (k.errors > 0) item->setForeground(Errors, QColor(192, 0, 0));
        bytes += k.bytes;
        errors += k.errors > 0;
    }
    for (const int column : {Name, Samples, Size, Errors, Warnings}) Kits->resizeColumnToContents(column);
    Summary->setText(QStringLiteral("%1 kit(s), %2; %3 with errors. Double-click a kit to open it.")
                         .arg(kits.size())
                         .arg(SizeText(bytes))
                         .arg(errors));
    RemoveKit->setEnabled(false);
}

void StickWindow::RemoveChosenKit()
{
    const int row = Kits->indexOfTopLevelItem(Kits->currentItem());
    if (row < 0) return;
    const std::string dir = Dir();
    const kit::KitRemoval removal = kit::PlanKitRemoval(kit::ReadFolderKits(dir), kits_[static_cast<std::size_t>(row)].name);
    if (dialogs_.MsgBox(this, RemovalQuestion(removal, QDir::toNativeSeparators(folder_)), MsgStyle::YesNoQuestion,
                        QStringLiteral("Remove Kit")) != MsgYes)
        return;
    const std::vector<std::string> failed = kit::RemoveKit(dir, removal);
    if (!failed.empty())
        dialogs_.MsgBox(this, QStringLiteral("Could not delete:\n") + Joined(failed, QStringLiteral("\n")), MsgStyle::OkExclamation);
    ShowFolder(folder_);
}
