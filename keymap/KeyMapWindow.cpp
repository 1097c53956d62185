#include "keymap/KeyMapWindow.h"

#include "keymap/KeyMapView.h"
#include "keymap/KeyboardStrip.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

KeyMapWindow::KeyMapWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("KeyMap"));
    setWindowTitle(QStringLiteral("Key Map"));

    Legend = new QLabel(QStringLiteral("Drag a bar's ends to set START and END, its mark to set KEY.   "
                                       "Red: keys more than one sample plays.   Yellow: keys no sample plays."),
                        this);
    Legend->setObjectName(QStringLiteral("Legend"));
    DragNote = new QLabel(this);
    DragNote->setObjectName(QStringLiteral("DragNote"));
    QFont bold = DragNote->font();
    bold.setBold(true);
    DragNote->setFont(bold);
    DragNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DragNote->setMinimumWidth(100);

    Bars = new KeyMapView(this);
    Keyboard = new KeyboardStrip(this);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(6, 3, 6, 3);
    top->addWidget(Legend, 1);
    top->addWidget(DragNote);
    // The bars and the keyboard share the window's full width, so their notes line up.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(Bars, 1);
    layout->addWidget(Keyboard);

    connect(Bars, &KeyMapView::SlotClicked, this, &KeyMapWindow::SlotClicked);
    connect(Bars, &KeyMapView::RangeDragged, this, &KeyMapWindow::RangeDragged);
    connect(Bars, &KeyMapView::DragText, DragNote, &QLabel::setText);
    connect(Keyboard, &KeyboardStrip::NotePressed, this, &KeyMapWindow::NotePressed);
    connect(Keyboard, &KeyboardStrip::NoteReleased, this, &KeyMapWindow::NoteReleased);
    resize(1024, 480);
}

void KeyMapWindow::ShowKit(const std::vector<kit::SlotRange> &ranges, const QStringList &names)
{
    Bars->SetKit(ranges, names);
}

void KeyMapWindow::ShowSelected(int slot) { Bars->SetSelectedSlot(slot); }

void KeyMapWindow::OpenBeside(const QWidget *main)
{
    if (!isVisible()) {
        const QRect frame = main->frameGeometry();
        const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : frame;
        // Tall enough for every sample's name to be read, as far as the screen allows.
        const int wanted = height() - Bars->height() + Bars->PreferredHeight();
        resize(width(), std::clamp(wanted, 360, std::max(360, free.height() - 40)));
        // Right of the main window when there is room, else over its lower
        // part (the waveform), where it hides no value box.
        QPoint at(frame.right() + 1, frame.top());
        if (at.x() + width() > free.right())
            at = QPoint(free.right() - width(), free.bottom() - frameGeometry().height());
        move(at.x() < free.left() ? free.left() : at.x(), at.y() < free.top() ? free.top() : at.y());
    }
    show();
    raise();
    activateWindow();
}
