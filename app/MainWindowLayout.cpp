// Builds the main window's controls at their design places (twips).
#include "app/MainWindow.h"

#include "app/ParameterTable.h"

#include "preview/SamplePreviewPanel.h"
#include "ui/AfterFirstPaint.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/DesignCaptions.h"
#include "ui/FixedPalette.h"
#include "ui/Fonts.h"
#include "ui/ListBox.h"
#include "ui/StartUpIcons.h"
#include "ui/Twips.h"
#include "ui/ValueBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QUndoStack>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QScreen>

#include <algorithm>
#include <functional>

namespace {

const QColor WindowBlue(192, 192, 255);
const QColor ChoiceGrey(224, 224, 224);
// Small enough for any screen, large enough to show the menus and a useful
// part of the window.
const QSize MinimumWindowSize(480, 320);
// What a window manager's frame and title bar usually take beyond the client.
const QSize FrameAllowance(16, 48);

ValueBox *MakeValueBox(QWidget *parent, const char *name, double left, double top, double width = 1455)
{
    auto *box = MakeControl<ValueBox>(parent, name, left, top, width, 375);
    box->SetLocked(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(DesignFont("Tahoma", 12, true));
    return box;
}

QFrame *MakeOutline(QWidget *parent, const char *name, double left, double top, double width, double height)
{
    auto *frame = MakeControl<QFrame>(parent, name, left, top, width, height);
    frame->setFrameShape(QFrame::Box);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

ListBox *MakeChoiceList(QWidget *parent, const char *name, double left, double top, double width,
                        double height, double points, const QStringList &items)
{
    auto *list = MakeControl<ListBox>(parent, name, left, top, width, height);
    list->setFont(DesignFont("Tahoma", points, true));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, ChoiceGrey);
    list->setPalette(palette);
    list->addItems(items);
    list->hide();
    return list;
}

// Each of the section's rows as a caption over its value box, in the table's order.
void MakeParameterBoxes(QWidget *parent, ParameterSection section)
{
    for (const ParameterRow &row : ParameterRows()) {
        if (row.section != section) continue;
        MakeCaption(parent, row.caption, QString::fromLatin1(row.captionText), row.left, row.top, row.captionWidth, 270);
        MakeValueBox(parent, row.box, row.left, row.top + 240);
    }
}

}  // namespace

// The resources live in a static library, whose resources are linked only when named.
static void InitWindowResources() { Q_INIT_RESOURCE(resources); }

void MainWindow::BuildLayout()
{
    setWindowTitle(QStringLiteral("   Quorvel for KETRON SD1   By Velmora"));
    InitWindowResources();
    AfterFirstPaint(this, [this] { setWindowIcon(PngIcon(QStringLiteral(":/quorvel.png"))); });

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    // The background is fixed, so what is drawn on it keeps its dark text
    // and light boxes under a dark theme too.
    const QPalette palette = FixedLightPalette(WindowBlue);
    client->setPalette(palette);
    client->setFont(DesignFont("MS Sans Serif", 8.25));
    // The controls keep their design places; on a screen too small for them
    // the scroll area brings every one of them within reach.
    client->setMinimumSize(twips::ToPxX(15240), twips::ToPxY(10830));
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    QWidget *w = client;

    // Sample list and slot commands.
    sampleCountLabel_ = MakeCaption(w, "Label25", QStringLiteral("0 SAMPLES"), 120, 0, 1575, 270);
    sampleList_ = MakeControl<ListBox>(w, "List1", 120, 240, 1575, 10590);
    sampleList_->setFont(DesignFont("Verdana", 8.25));
    addButton_ = MakeControl<QPushButton>(w, "Command9", 1920, 240, 2055, 375);
    addButton_->setText(QStringLiteral("Add Wav Sample"));
    removeButton_ = MakeControl<QPushButton>(w, "Command10", 1920, 720, 2055, 375);
    removeButton_->setText(QStringLiteral("Remove Selected Sample"));
    autoPlayBox_ = MakeControl<QCheckBox>(w, "Check1", 1920, 1200, 1695, 255);
    autoPlayBox_->setText(QStringLiteral("Auto Play"));

    // Global settings.
    globalTitle_ = MakeTitle(w, "Label46", QStringLiteral("Global MSP settings"), 2325, 1560, 2445, 285);
    globalOutline_ = MakeOutline(w, "Shape1", 1920, 1920, 3255, 3495);
    MakeParameterBoxes(w, ParameterSection::Global);
    effectsRule_ = MakeControl<QFrame>(w, "Line1", 1920, 3240, 3240, 15);
    effectsRule_->setFrameShape(QFrame::HLine);
    effectsCaption_ = MakeCaption(w, "Label44", QStringLiteral("EFFECTS"), 1920, 3240, 3255, 270);
    effectsCaption_->setFont(DesignFont("Tahoma", 11.25, true, true));
    effectChainLabel_ = MakeCaption(w, "Label33", QString(), 2040, 3600, 3015, 375);
    effectChainLabel_->setFrameShape(QFrame::Panel);
    effectChainLabel_->setFrameShadow(QFrame::Sunken);
    effectChainLabel_->setAutoFillBackground(true);
    effectChainLabel_->setBackgroundRole(QPalette::Base);
    effectChainLabel_->setForegroundRole(QPalette::Text);
    MakeParameterBoxes(w, ParameterSection::Effects);

    // Sample settings.
    sampleTitle_ = MakeTitle(w, "Label45", QStringLiteral("Sample settings"), 2565, 5520, 1965, 285);
    sampleOutline_ = MakeOutline(w, "Shape2", 1920, 5880, 3255, 4935);
    MakeParameterBoxes(w, ParameterSection::Sample);

    // WAV preview area, below the choice lists.
    samplePreview_ = new SamplePreviewPanel(w);

    // The choice lists lie above everything else when shown.
    octaveList_ = MakeChoiceList(w, "List2", 5640, 3720, 1455, 1455, 12,
                           {QStringLiteral("       -2"), QStringLiteral("       -1"),
                            QStringLiteral("        0"), QStringLiteral("      +1"),
                            QStringLiteral("      +2")});
    effectChainList_ = MakeChoiceList(w, "List3", 7200, 3720, 3015, 2730, 11.25,
                           {QStringLiteral("OFF"), QStringLiteral("OVERDRIVE"),
                            QStringLiteral("DISTORTION"), QStringLiteral("CHORUS"),
                            QStringLiteral("DELAY"), QStringLiteral("DELAY + CHORUS"),
                            QStringLiteral("DIST + CHORUS"), QStringLiteral("DIST + DELAY"),
                            QStringLiteral("DIST + DELAY + CHORUS"),
                            QStringLiteral("OVERDRIVE + CHORUS")});

}

// A menu item: what the menu shows, its objectName, its keys (two separated by
// "; "), where the window keeps it and what it runs. An empty label is a line.
struct MainWindow::MenuCommand {
    const char *label = nullptr;
    const char *objectName = nullptr;
    const char *keys = "";
    QAction *MainWindow::*action = nullptr;
    std::function<void()> handler;
    // Its keys work in the key map's window too.
    bool everywhere = false;
};

void MainWindow::BuildCommandMenus()
{
    const MenuCommand edit[] = {
        {QT_TR_NOOP("&Undo"), "MnuUndo", "Ctrl+Z", &MainWindow::undoAction_, [this] { document_->undo(); }, true},
        {QT_TR_NOOP("&Redo"), "MnuRedo", "Ctrl+Shift+Z; Ctrl+Y", &MainWindow::redoAction_, [this] { document_->redo(); }, true},
        {},
        {QT_TR_NOOP("Set for &All Samples"), "MnuSetForAll", "", &MainWindow::setForAllAction_, [this] { SetForAllFocused(); }},
        {QT_TR_NOOP("Re&name Sample…"), "MnuRenameSample", "F2", &MainWindow::renameSampleAction_, [this] { RenameSample(); }},
    };
    const MenuCommand kit[] = {
        {QT_TR_NOOP("&Check Kit"), "MnuCheckKit", "F7", &MainWindow::checkKitAction_, [this] { CheckKit(); }},
        {QT_TR_NOOP("&Map Keys"), "MnuMapKeys", "Ctrl+M", &MainWindow::mapKeysAction_, [this] { MapKeys(); }},
        {QT_TR_NOOP("&Export Kit to Folder…"), "MnuExportKit", "Ctrl+E", &MainWindow::exportKitAction_, [this] { ExportKit(); }},
        {QT_TR_NOOP("&Rename WAV Files to Sample Names"), "MnuRenameWavs", "", &MainWindow::renameWavsAction_,
         [this] { RenameWavFiles(); }},
        {QT_TR_NOOP("&Balance Levels"), "MnuBalanceLevels", "", &MainWindow::balanceLevelsAction_, [this] { BalanceLevels(); }},
        {QT_TR_NOOP("&Key Map"), "MnuKeyMap", "F4", &MainWindow::keyMapAction_, [this] { ShowKeyMap(); }, true},
    };
    AddCommands(editMenu_, edit);
    AddCommands(kitMenu_, kit);
}

void MainWindow::AddCommands(QMenu *menu, std::span<const MenuCommand> commands)
{
    for (const MenuCommand &command : commands) {
        if (!command.label) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(tr(command.label));
        action->setObjectName(QString::fromLatin1(command.objectName));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.keys)));
        if (command.everywhere) action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, command.handler);
        this->*command.action = action;
    }
}

void MainWindow::PlaceOnScreen()
{
    setMinimumSize(MinimumWindowSize);
    // Normal size: 15240 x 10830 twips, centred on the screen, and no larger
    // than the screen leaves room for, frame included.
    QSize normal(twips::ToPxX(15240), twips::ToPxY(10830));
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(normal);
        return;
    }
    const QRect room = screen->availableGeometry();
    // Menus and status bar come on top of the controls' area.
    normal.rheight() += menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const QSize fits = room.size() - FrameAllowance;
    // Where one way does not fit, the other makes room for its scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (normal.height() > fits.height()) normal.rwidth() += scrollBar;
    if (normal.width() > fits.width()) normal.rheight() += scrollBar;
    normal = normal.boundedTo(fits).expandedTo(minimumSize());
    resize(normal);
    const QSize framed = normal + FrameAllowance;
    const QPoint corner = room.center() - QPoint(framed.width() / 2, framed.height() / 2);
    move(std::max(corner.x(), room.left()), std::max(corner.y(), room.top()));
}
