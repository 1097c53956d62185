#include "keymap/KeyMapWindow.h"

#include "keymap/KeyMapView.h"
#include "keymap/KeyboardStrip.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

// A tool window of the main window: it stays above it, and the main
// window's shortcuts work while it has the focus.
KeyMapWindow::KeyMapWindow(QWidget *parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("KeyMap"));
    setWindowTitle(tr("Key Map"));

    Legend = new QLabel(tr("Drag a bar's ends to set START and END, its mark to set KEY.   "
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

    PlayNote = new QLabel(this);
    PlayNote->setObjectName(QStringLiteral("PlayNote"));
    // Neither line of help widens the window; on a narrow one both wrap.
    PlayNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PlayNote->setWordWrap(true);
    Legend->setWordWrap(true);
    Legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ShowOctave();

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
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, 3, 6, 3);
    bottom->addWidget(PlayNote);
    layout->addLayout(bottom);

    connect(Bars, &KeyMapView::SlotClicked, this, &KeyMapWindow::SlotClicked);
    connect(Bars, &KeyMapView::RangeDragged, this, &KeyMapWindow::RangeDragged);
    connect(Bars, &KeyMapView::DragText, DragNote, &QLabel::setText);
    connect(Keyboard, &KeyboardStrip::NotePressed, this, &KeyMapWindow::NotePressed);
    connect(Keyboard, &KeyboardStrip::NoteReleased, this, &KeyMapWindow::NoteReleased);
    // The computer's keys play while the window has the focus, whichever of its parts was clicked.
    setFocusPolicy(Qt::StrongFocus);
    Bars->setFocusPolicy(Qt::NoFocus);
    Keyboard->setFocusPolicy(Qt::NoFocus);
    resize(1024, 480);
    // Small enough for a 1024 x 768 screen at 200 %.
    setMinimumSize(320, 240);
    placed_ = RememberPlacement(this, QStringLiteral("KeyMap"));
}

void KeyMapWindow::ShowOctave()
{
    const int low = 60 + 12 * computerKeys_.OctaveShift();
    PlayNote->setText(tr("Plays each sample at its KEY, FINE, PITCH and VOLUME, the kit's OCTAVE and FINE TUNE, "
                                     "its loop while held; envelope, filter, effects and velocity curve are the "
                                     "instrument's own and not imitated.   Keys Z-M, Q-U: C%1 up; Page Up/Down: octave.")
                          .arg(low / 12 - 2));
}

void KeyMapWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_PageUp:
        computerKeys_.OctaveUp();
        return ShowOctave();
    case Qt::Key_PageDown:
        computerKeys_.OctaveDown();
        return ShowOctave();
    default: break;
    }
    if (player::NoteOfKey(event->key(), 0)) {
        // Press() starts nothing for a key already held, so the system's repeat starts nothing either.
        if (releasing_.remove(event->key())) return;
        if (const auto note = computerKeys_.Press(event->key())) emit NotePressed(*note);
        return;
    }
    QWidget::keyPressEvent(event);
}

void KeyMapWindow::keyReleaseEvent(QKeyEvent *event)
{
    // The system's repeat sends a release before each repeated press: the key is still held.
    if (event->isAutoRepeat()) return;
    const int key = event->key();
    if (!player::NoteOfKey(key, 0)) return QWidget::keyReleaseEvent(event);
    // Under X the repeat's release comes unmarked when its press is not queued
    // yet; that press follows within milliseconds and cancels the release.
    releasing_.insert(key);
    QTimer::singleShot(ReleaseGraceMilliseconds, this, [this, key] {
        if (!releasing_.remove(key)) return;
        if (const auto note = computerKeys_.Release(key)) emit NoteReleased(*note);
    });
}

void KeyMapWindow::focusOutEvent(QFocusEvent *event)
{
    // A key let go in another window would never be heard of here.
    ReleaseComputerKeys();
    QWidget::focusOutEvent(event);
}

void KeyMapWindow::ReleaseComputerKeys()
{
    releasing_.clear();
    for (const char key : std::string_view("ZSXDCVGBHNJMQ2W3ER5T6Y7U"))
        if (const auto note = computerKeys_.Release(key)) emit NoteReleased(*note);
}

void KeyMapWindow::ShowKit(const std::vector<kit::SlotRange> &ranges, const QStringList &names,
                           const std::vector<msp::SlotPitch> &pitches)
{
    Bars->SetKit(ranges, names, pitches);
}

void KeyMapWindow::ShowSelected(int slot) { Bars->SetSelectedSlot(slot); }

void KeyMapWindow::OpenBeside(const QWidget *main)
{
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    OpenBeside(main, screen ? screen->availableGeometry() : main->frameGeometry());
}

void KeyMapWindow::OpenBeside(const QWidget *main, const QRect &room)
{
    if (!isVisible()) {
        if (!placed_) PlaceBeside(main, room);
        placed_ = true;
        // A place saved on a larger screen, or a window taller than this one.
        KeepInside(room);
    }
    show();
    raise();
    activateWindow();
}

void KeyMapWindow::PlaceBeside(const QWidget *main, const QRect &room)
{
    const QRect frame = main->frameGeometry();
    // Tall enough for every sample's name to be read, as far as the screen allows.
    const int wanted = height() - Bars->height() + Bars->PreferredHeight();
    resize(width(), std::clamp(wanted, 360, std::max(360, room.height() - FrameExtra().height())));
    // Right of the main window when there is room, else over its lower
    // part (the waveform), where it hides no value box.
    QPoint at(frame.right() + 1, frame.top());
    if (at.x() + width() + FrameExtra().width() > room.right())
        at = QPoint(room.right() - width() - FrameExtra().width(), room.bottom() - height() - FrameExtra().height());
    move(at);
}

QSize KeyMapWindow::FrameExtra() const
{
    const QSize extra = frameGeometry().size() - size();
    // Before its first showing the window has no frame yet: what a window
    // manager's frame and title bar usually take.
    return extra.isEmpty() ? QSize(16, 48) : extra;
}

void KeyMapWindow::KeepInside(const QRect &room)
{
    const QSize extra = FrameExtra();
    const QRect fitted = FitInside(QRect(pos(), size() + extra), room);
    resize((fitted.size() - extra).expandedTo(minimumSize()));
    move(fitted.topLeft());
}
