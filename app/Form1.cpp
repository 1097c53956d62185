#include "app/Form1.h"

#include "ui/Dialogs.h"
#include "ui/ValueBox.h"

#include <QCloseEvent>

Form1::Form1(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent), document_(new Document(this)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    BuildLayout();
    BuildMenus();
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
    WireKitCommands();
    WireKitToolCommands();
    WireHistory();
    WireKeyMap();
    WireSetForAll();
    WireDrops();
    WireKeyboard();
    WireImport();
    New();
}

Form1::~Form1()
{
    // The document, a child, goes after the window it reports to.
    document_->disconnect(this);
}

QList<ValueBox *> Form1::ValueBoxes() const
{
    return {Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22,
            Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30,
            Text31, Text32, Text33, Text34, Text35, Text36, Text37};
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Cancel at the prompt, or a save that does not complete, keeps the window
    // open, so nothing is lost.
    if (ConfirmSaveIfModified())
        event->accept();
    else
        event->ignore();
}
