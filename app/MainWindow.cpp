#include "app/MainWindow.h"

#include "ui/Dialogs.h"
#include "ui/ValueBox.h"

#include <QCloseEvent>

MainWindow::MainWindow(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), document_(new Document(this)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    BuildLayout();
    BuildMenus();
    BuildCommandMenus();
    BuildStatusBar();
    DescribeControls();
    PlaceOnScreen();
    WireDocumentCommands();
    WireRecentFiles();
    WireHelp();
    WireSampleView();
    WireSlotCommands();
    WireEditCommands();
    WirePreview();
    WireHistory();
    WireKeyMap();
    WireSetForAll();
    WireDrops();
    WireKeyboard();
    WireImport();
    WireStick();
    New();
}

MainWindow::~MainWindow()
{
    // The document, a child, goes after the window it reports to.
    document_->disconnect(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Cancel at the prompt, or a save that does not complete, keeps the window
    // open, so nothing is lost.
    if (ConfirmSaveIfModified())
        event->accept();
    else
        event->ignore();
}
