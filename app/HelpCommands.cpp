// The help menu: the manual (F1), made from the README bundled with the
// program, the original About box and About Quorvel.
#include "app/MainWindow.h"
#include "app/Manual.h"

#include "ui/Dialogs.h"
#include "ui/WindowPlacement.h"

#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>

// The resources live in a static library, whose resources are linked only when named.
static void InitManualResources() { Q_INIT_RESOURCE(manual); }

QString ManualText(const QString &readme)
{
    static const QStringList ForDevelopers = {QStringLiteral("Getting it running"), QStringLiteral("Installing"),
                                              QStringLiteral("Set-up"), QStringLiteral("Layout")};
    static const QRegularExpression Heading(QStringLiteral("^(#+) (.*)$"));
    QString text;
    qsizetype leftOut = 0;  // the level of the heading whose section is left out; 0 while keeping
    for (const QString &line : readme.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch heading = Heading.match(line);
        if (heading.hasMatch()) {
            const qsizetype level = heading.capturedLength(1);
            if (leftOut && level <= leftOut) leftOut = 0;
            if (!leftOut && ForDevelopers.contains(heading.captured(2).trimmed())) leftOut = level;
        }
        if (!leftOut) text += line + QLatin1Char('\n');
    }
    return text;
}

void MainWindow::WireHelp()
{
    // F1 opens the manual; the About box keeps its menu item.
    aboutAction_->setShortcut(QKeySequence());
    manualAction_ = new QAction(tr("&Manual"), this);
    manualAction_->setObjectName(QStringLiteral("MnuManual"));
    manualAction_->setShortcut(QKeySequence::HelpContents);
    helpMenu_->insertAction(aboutAction_, manualAction_);
    aboutQuorvelAction_ = helpMenu_->addAction(tr("About &Quorvel"));
    aboutQuorvelAction_->setObjectName(QStringLiteral("MnuAboutQuorvel"));
    connect(manualAction_, &QAction::triggered, this, &MainWindow::ShowManual);
    connect(aboutQuorvelAction_, &QAction::triggered, this, &MainWindow::AboutQuorvel);
}

void MainWindow::ShowManual()
{
    // Made when first asked for, so that start-up does not pay for it.
    if (!manual_) {
        InitManualResources();
        manual_ = new QTextBrowser(this);
        // A tool window, as the Key Map: above the main window, whose shortcuts work from it.
        manual_->setWindowFlags(Qt::Tool);
        manual_->setObjectName(QStringLiteral("Manual"));
        manual_->setWindowTitle(tr("Quorvel Manual"));
        manual_->setOpenExternalLinks(true);
        manual_->setSearchPaths({QStringLiteral(":/manual")});
        QFile readme(QStringLiteral(":/manual/README.md"));
        readme.open(QIODevice::ReadOnly);
        manual_->setMarkdown(ManualText(QString::fromUtf8(readme.readAll())));
        manual_->resize(860, 720);
        RememberPlacement(manual_, QStringLiteral("Manual"));
    }
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
}

void MainWindow::AboutQuorvel()
{
    dialogs_.MsgBox(this,
                    tr("Quorvel %1\r\n\r\nAn editor for the multisample (MSP) files of the Ketron SD1.\r\n\r\n"
                       "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).\r\n\r\n"
                       "Made with Qt %2, libsndfile, libsoxr, libgig, libebur128 and RtMidi.")
                        .arg(QStringLiteral(QUORVEL_VERSION), QString::fromLatin1(qVersion())),
                    MsgStyle::Ok, tr("About Quorvel"));
}
