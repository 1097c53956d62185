/*
 * Lists the kits of one folder and removes or exports them, or deletes WAV files no kit plays.
 * ShowFolder reads the folder in the background and passes the result to Fill, which keeps kits_
 * and the tree's rows in the same order, so that a row number finds its kit. The deleting commands
 * look at the disk again, ask, delete, report what failed and call ShowFolder, so that the list
 * follows the disk. Exporting leaves the list as it is.
 */
#include "app/StickWindow.h"

#include "app/KitExportFlow.h"
#include "ui/BackgroundWork.h"
#include "ui/Dialogs.h"
#include "ui/LastFolders.h"
#include "ui/LocalPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column numbers of the tree, in the order of the header labels set in the constructor; the two
// must change together.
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
    QString text = QCoreApplication::translate("StickWindow", "Remove the kit %1 from %2?").arg(FromLocalPath(removal.msp), folder);
    if (!removal.wavs.empty())
        text += QCoreApplication::translate("StickWindow", "\n\nThese WAV files, which no other kit plays, are "
                                                           "deleted with it:\n  ") +
                Joined(removal.wavs, QStringLiteral("\n  "));
    // With an unreadable kit this paragraph is left out, even if some files are shared: the next
    // one then gives the reason for all the WAV files.
    if (!removal.kept.empty() && removal.unreadable.empty())
        text += QCoreApplication::translate("StickWindow", "\n\nThese stay, as other kits play them:\n  ") + Joined(removal.kept, QStringLiteral("\n  "));
    // The names listed here are those of the unreadable kits, not of WAV files.
    if (!removal.unreadable.empty())
        text += QCoreApplication::translate("StickWindow", "\n\nIts WAV files stay, as kits that could not be read "
                                                           "might play them:\n  ") +
                Joined(removal.unreadable, QStringLiteral("\n  "));
    return text;
}

// Compares the paths with symbolic links and ".." resolved, so that two spellings of one file
// match. The canonical path of a missing file is empty; without the test for that, two missing
// files would count as the same.
bool SameFile(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

StickWindow::StickWindow(Dialogs &dialogs, QWidget *parent) : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("StickWindow"));
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("StickSummary"));
    Kits = new QTreeWidget(this);
    Kits->setObjectName(QStringLiteral("StickKits"));
    Kits->setAccessibleName(tr("Kits"));
    Kits->setHeaderLabels({tr("Kit"), tr("Samples"), tr("Size"), tr("Errors"),
                           tr("Warnings"), tr("Shared WAV files")});
    Kits->setRootIsDecorated(false);
    Kits->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Kits->header()->setStretchLastSection(true);
    CheckAll = new QPushButton(tr("Check &All"), this);
    CheckAll->setObjectName(QStringLiteral("StickCheckAll"));
    RemoveKit = new QPushButton(tr("&Remove Kit…"), this);
    RemoveKit->setObjectName(QStringLiteral("StickRemoveKit"));
    DeleteUnused = new QPushButton(tr("Delete &Unused WAVs…"), this);
    DeleteUnused->setObjectName(QStringLiteral("StickDeleteUnused"));
    ExportKits = new QPushButton(tr("E&xport Selected Kits…"), this);
    ExportKits->setObjectName(QStringLiteral("StickExportKits"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CheckAll);
    buttons->addStretch();
    buttons->addWidget(ExportKits);
    buttons->addWidget(DeleteUnused);
    buttons->addWidget(RemoveKit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Kits);
    layout->addLayout(buttons);
    resize(760, 420);
    connect(CheckAll, &QPushButton::clicked, this, [this] { ShowFolder(folder_); });
    connect(RemoveKit, &QPushButton::clicked, this, &StickWindow::RemoveChosenKit);
    connect(DeleteUnused, &QPushButton::clicked, this, &StickWindow::DeleteUnusedWavs);
    connect(ExportKits, &QPushButton::clicked, this, &StickWindow::ExportSelectedKits);
    // Remove Kit takes exactly one row, an export one or more: with three rows selected, only the
    // export is enabled.
    connect(Kits, &QTreeWidget::itemSelectionChanged, this, [this] {
        RemoveKit->setEnabled(Kits->selectedItems().size() == 1);
        ExportKits->setEnabled(!Kits->selectedItems().isEmpty());
    });
    // The item's row is used as an index into kits_. Sorting the tree would break that and open
    // another kit than the one clicked.
    connect(Kits, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        emit KitChosen(FromLocalPath(Dir() + kits_[static_cast<std::size_t>(Kits->indexOfTopLevelItem(item))].name));
    });
}

bool StickWindow::ShowFolder(const QString &folder)
{
    // Set before anything else, as Dir() is worked out from it.
    folder_ = folder;
    setWindowTitle(tr("Kits in %1").arg(QDir::toNativeSeparators(folder)));
    std::vector<kit::StickKit> kits;
    // Dir() is called here, while the capture is made, so the background work holds its own copy
    // and does not read folder_. The work fills kits by reference, so it must be over before the
    // next line uses them.
    const bool whole = RunInBackground(this, tr("Checking the kits in %1…").arg(folder),
                                       [&, dir = Dir()](const ProgressFn &progress) { kits = kit::ReadStickKits(dir, progress); });
    // Runs after a cancel too, so that the rows of an earlier folder do not stay under the new
    // title; the summary it writes is then replaced.
    Fill(kits);
    if (!whole) Summary->setText(tr("Cancelled: Check All reads the folder again."));
    return whole;
}

// Callers append a file name directly. "/media/stick" and "/media/stick/" both give
// "/media/stick/", since absolutePath drops the slash at the end.
std::string StickWindow::Dir() const { return LocalPath(QDir(folder_).absolutePath()) + "/"; }

void StickWindow::Fill(const std::vector<kit::StickKit> &kits)
{
    // Replaced together with the rows below, one item for each kit in the same order.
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
        // Counts the kits that have errors, not the errors: kits with 0, 3 and 1 errors give 2.
        errors += k.errors > 0;
    }
    // Shared is left out, as the last column stretches to the space that remains.
    for (const int column : {Name, Samples, Size, Errors, Warnings}) Kits->resizeColumnToContents(column);
    Summary->setText(tr("%n kit(s), %1; %2 with errors. Double-click a kit to open it.", nullptr, static_cast<int>(kits.size()))
                         .arg(SizeText(bytes))
                         .arg(errors));
    // No row is selected now. On the first fill the selection has not changed, so the handler in
    // the constructor has not run and both buttons would still be enabled.
    RemoveKit->setEnabled(false);
    ExportKits->setEnabled(false);
}

void StickWindow::RemoveChosenKit()
{
    const QList<QTreeWidgetItem *> chosen = Kits->selectedItems();
    if (chosen.size() != 1) return;
    const int row = Kits->indexOfTopLevelItem(chosen.first());
    const std::string dir = Dir();
    const std::string name = kits_[static_cast<std::size_t>(row)].name;
    // Calling an empty std::function throws, so openKit_ is tested first. An untitled document has
    // an empty path, which SameFile matches with nothing.
    if (openKit_ && SameFile(openKit_(), FromLocalPath(dir + name))) {
        dialogs_.MsgBox(this,
                        tr("%1 is the kit open in the window. Open another kit, or start a new one (File > New), "
                                       "before removing it.")
                            .arg(FromLocalPath(name)),
                        MsgStyle::OkExclamation, tr("Remove Kit"));
        return;
    }
    // Planned from a fresh reading of the folder, not from kits_, which may be older than the
    // files. The same plan words the question and is then carried out, so what is removed is what
    // the user agreed to.
    const kit::KitRemoval removal = kit::PlanKitRemoval(kit::ReadFolderKits(dir), name);
    if (dialogs_.MsgBox(this, RemovalQuestion(removal, QDir::toNativeSeparators(folder_)), MsgStyle::YesNoQuestion,
                        tr("Remove Kit")) != MsgYes)
        return;
    ReportFailures(kit::RemoveKit(dir, removal));
    // Read again even after failures, so that the list shows what is really left.
    ShowFolder(folder_);
}

void StickWindow::DeleteUnusedWavs()
{
    const std::string dir = Dir();
    const kit::UnusedWavs unused = kit::FindUnusedWavs(dir);
    const QString folder = QDir::toNativeSeparators(folder_);
    const QString title = tr("Delete Unused WAVs");
    // Tested before the names: a WAV file played only by an unreadable kit cannot be told from an
    // unused one, so a single such kit stops the whole deletion.
    if (!unused.unreadable.empty()) {
        dialogs_.MsgBox(this,
                        tr("Nothing is deleted: these kits in %1 could not be read, and might play any WAV file:\n  %2")
                            .arg(folder, Joined(unused.unreadable, QStringLiteral("\n  "))),
                        MsgStyle::OkExclamation, title);
        return;
    }
    if (unused.names.empty()) {
        dialogs_.MsgBox(this, tr("Every WAV file in %1 is played by a kit there.").arg(folder), MsgStyle::Ok, title);
        return;
    }
    // Both texts go to one call of arg, which fills %1 and %2 in a single pass. With two chained
    // calls, a folder name containing "%2" would have the list of files put into it.
    const QString question = tr("Delete these %n WAV files from %1? No kit there plays them.\n  %2", nullptr,
                                static_cast<int>(unused.names.size()))
                                 .arg(folder, Joined(unused.names, QStringLiteral("\n  ")));
    // No and Cancel both end here with nothing deleted.
    if (dialogs_.MsgBox(this, question, MsgStyle::YesNoCancelNoFirst, title) != MsgYes) return;
    ReportFailures(kit::DeleteFiles(dir, unused.names));
    ShowFolder(folder_);
}

void StickWindow::ExportSelectedKits()
{
    std::vector<QString> chosen;
    // Going through the rows, rather than selectedItems(), exports the kits in the order they are
    // listed. The full paths are collected before any dialog opens, so the loop below no longer
    // depends on the tree.
    for (int row = 0; row < Kits->topLevelItemCount(); ++row)
        if (Kits->topLevelItem(row)->isSelected()) chosen.push_back(FromLocalPath(Dir() + kits_[static_cast<std::size_t>(row)].name));
    if (chosen.empty()) return;
    const QString convertKey = QStringLiteral("export/convertSamples");
    // Starts from the choice saved last time, or unchecked when there is none. The dialog gets its
    // address and leaves the user's choice in convert.checked.
    FolderOption convert{tr("Convert samples to 16-bit 44.1 kHz PCM"), QSettings().value(convertKey).toBool()};
    const QString target = dialogs_.ChooseFolder(this, tr("Export Selected Kits"), LastFolder(QStringLiteral("export"), folder_),
                                                 &convert);
    // Leaving here on a cancel keeps the remembered folder and the saved choice as they were.
    if (target.isEmpty()) return;
    RememberFolder(QStringLiteral("export"), target);
    QSettings().setValue(convertKey, convert.checked);
    const QString folder = target.endsWith(QLatin1Char('/')) ? target : target + QLatin1Char('/');
    // One after the other: each kit is planned beside those exported before it.
    QStringList reports;
    bool whole = true;
    for (const QString &msp : chosen) {
        // No outcome means that this kit was not exported; the loop still goes on to the next, and
        // the report says so.
        const std::optional<ExportOutcome> outcome = ExportKitTo(this, dialogs_, msp, folder, convert.checked);
        const QString name = QFileInfo(msp).fileName();
        reports << (outcome ? name + QStringLiteral(":\r\n") + outcome->report : name + tr(": not exported."));
        // Once false it stays false, so one kit missing or incomplete gives the closing message
        // its exclamation style.
        whole = whole && outcome && outcome->whole;
    }
    dialogs_.MsgBox(this, reports.join(QStringLiteral("\r\n\r\n")), whole ? MsgStyle::Ok : MsgStyle::OkExclamation,
                    tr("Export Selected Kits"));
}

// Says nothing when the list is empty, so callers pass the result of a deletion straight on.
void StickWindow::ReportFailures(const std::vector<std::string> &failed)
{
    if (!failed.empty())
        dialogs_.MsgBox(this, tr("Could not delete:\n") + Joined(failed, QStringLiteral("\n")), MsgStyle::OkExclamation);
}
