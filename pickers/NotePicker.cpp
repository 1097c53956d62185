/*
 * Runs a modal keyboard dialog around two notes: highlighted_, which the arrow keys move, and
 * picked_, which is what the caller gets and which changes only in Pick. Load sets the highlight
 * from the note given, paints the keys and scrolls to it; MoveHighlight repeats the painting and
 * scrolling for each step. A mouse press or a confirming key goes through Pick, which stores the
 * note and accepts. The scroll bar holds the position in twips, and the keyboard picture follows
 * its change signal.
 */
#include "pickers/NotePicker.h"

#include "pickers/KeyboardLayout.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const QColor Highlight = FromBgr(0xFF0000);
const QColor LabelRed = FromBgr(0x000000FF);
constexpr int OpeningScroll = 2500;

}  // namespace

NotePicker::NotePicker(int note, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), picked_(note)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAccessibleName(tr("Keyboard"));
    setAccessibleDescription(tr("Pick a note: Left and Right move, Enter picks, Esc closes without a pick."));
    resize(twips::ToPxX(9810), twips::ToPxY(1485));
    setFont(DesignFont(QStringLiteral("Tahoma"), 8.25));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
    setAutoFillBackground(true);
    BuildControls();
    Load();
}

void NotePicker::BuildControls()
{
    Picture1 = MakeControl<QFrame>(this, "Picture1", 0, 0, 9760, 1485);
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Only the bare edge beside the viewport takes the double-click.
    Picture1->setAttribute(Qt::WA_NoMousePropagation);

    // The area inside the border, which clips the keyboard.
    auto *inside = new QWidget(Picture1);
    inside->setGeometry(Picture1->contentsRect());

    Picture2 = MakeControl<PictureBox>(inside, "Picture2", 0, 0, 9735, 1215);
    Picture2->SetBackColor(FromBgr(0x00FFFFFF));
    Picture2->SetForeColor(LabelRed);
    Picture2->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));

    HScroll1 = MakeControl<QScrollBar>(inside, "HScroll1", 0, 1200, 9735, 255);
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setMinimum(0);
    HScroll1->setSingleStep(200);
    HScroll1->setPageStep(1000);
    // The keys belong to the keyboard, not to the scroll bar.
    HScroll1->setFocusPolicy(Qt::NoFocus);

    connect(HScroll1, &QScrollBar::valueChanged, this, &NotePicker::HScroll1_Change);
    connect(Picture2, &PictureBox::MouseDown, this, &NotePicker::Picture2_MouseDown);
}

void NotePicker::Load()
{
    const double height = twips::Height(Picture2);
    twips::Place(Picture2, twips::Left(Picture2), twips::Top(Picture2), keyboard::Width, height);
    HScroll1->setMaximum(static_cast<std::int16_t>(twips::Width(Picture2) - twips::Width(Picture1)));
    highlighted_ = picked_;
    DrawKeyboard(height);
    // Needs the maximum set above, which both caps the result and limits setValue. With note 12
    // the key starts at 1400, left of 2500, so the picker opens at 1400.
    HScroll1->setValue(keyboard::ScrollShowing(highlighted_, OpeningScroll, VisibleWidth(), HScroll1->maximum()));
}

// Measures the clipping widget inside the border, since Picture1's own width counts the frame too.
double NotePicker::VisibleWidth() const { return twips::Width(Picture2->parentWidget()); }

void NotePicker::DrawKeyboard(double height)
{
    const double blackKeyBottom = height * 2 / 3;
    for (int i = 1; i <= keyboard::BoundaryCount; ++i) {
        const double x = i * keyboard::WhiteKeyWidth;
        Picture2->Line({x, 0}, {x, height}, Qt::black);
    }
    if (const auto white = keyboard::WhiteKeyOf(highlighted_)) {
        const double x = *white * keyboard::WhiteKeyWidth;
        Picture2->FillRect({x, 0}, {x + keyboard::WhiteKeyWidth, height}, Highlight);
    }
    auto blackKey = [&](int boundary, const QColor &color) {
        const double x = boundary * keyboard::WhiteKeyWidth;
        Picture2->FillRect({x - keyboard::BlackKeyHalfWidth, 0}, {x + keyboard::BlackKeyHalfWidth, blackKeyBottom},
                           color);
    };
    for (int i = 1; i <= keyboard::BoundaryCount; ++i)
        if (keyboard::HasBlackKey(i)) blackKey(i, Qt::black);
    if (const auto black = keyboard::BlackKeyBoundaryOf(highlighted_)) blackKey(*black, Highlight);
    for (int k = 0; k < keyboard::OctaveCount; ++k) {
        Picture2->SetCurrentPoint({k * keyboard::OctaveWidth, height * 4 / 5});
        Picture2->Print(QStringLiteral("C") + QString::number(k - 2));
    }
}

void NotePicker::HScroll1_Change(int value) { Picture2->move(-twips::ToPxX(value), Picture2->y()); }

void NotePicker::Picture2_MouseDown(int, double x, double y)
{
    Pick(keyboard::NoteAt(x, y <= twips::Height(Picture2) * 2 / 3));
}

void NotePicker::Pick(int note)
{
    // Stored before accept, which ends the exec in Choose.
    picked_ = note;
    accept();
}

std::optional<int> NotePicker::Choose()
{
    // picked_ still holds the note given after a rejection, so an empty result says that none was
    // picked.
    if (exec() != Accepted) return std::nullopt;
    return picked_;
}

void NotePicker::MoveHighlight(int note)
{
    highlighted_ = note;
    // Drawing never paints a white key white, so without clearing the old highlight would remain.
    Picture2->Cls();
    DrawKeyboard(twips::Height(Picture2));
    // Starts from the current scroll, so the keyboard stays still while the key is in view.
    HScroll1->setValue(keyboard::ScrollShowing(note, HScroll1->value(), VisibleWidth(), HScroll1->maximum()));
}

void NotePicker::keyPressEvent(QKeyEvent *event)
{
    // A highlight outside the keys' range steps back onto the keyboard.
    const int note = std::clamp(highlighted_, 0, keyboard::HighestKeyNote);
    switch (event->key()) {
    // From 60 this goes to 59. From 130 the clamp gives 127, which differs from the highlight, so
    // 127 itself is the step.
    case Qt::Key_Left: MoveHighlight(std::max(0, note - (note == highlighted_ ? 1 : 0))); break;
    case Qt::Key_Right: MoveHighlight(std::min(keyboard::HighestKeyNote, note + (note == highlighted_ ? 1 : 0))); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Takes the highlight unclamped: a given note outside 0 to 127 comes back as it was.
    case Qt::Key_Space: Pick(highlighted_); break;
    // Esc gets here, and QDialog rejects on it.
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

void NotePicker::wheelEvent(QWheelEvent *event)
{
    // Either wheel scrolls along the keyboard; turning towards you moves to
    // higher notes, as it moves down a page. Parts of a notch add up.
    const QPoint delta = event->angleDelta();
    wheelTurn_ += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    // Division drops the fraction and the remainder keeps its sign: turns of 80 and 80 make 160,
    // one notch of 120 with 40 carried over.
    const int notches = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    // With 3 lines a notch this moves 600 twips; setValue keeps the result within the bar's range.
    HScroll1->setValue(HScroll1->value() - notches * QApplication::wheelScrollLines() * HScroll1->singleStep());
    event->accept();
}

void NotePicker::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return;
    // Set before reject, so it already holds when the dialog reports that it finished.
    ownerCloseAsked_ = true;
    reject();
}
