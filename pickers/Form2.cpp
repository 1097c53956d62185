/*
 * Shows a scrolling piano keyboard in a frameless dialog and stores the note pressed in
 * PickedNote. The constructor builds the controls, then paints the keyboard once, highlighting the
 * key of PickedNote as it stands then; a later change to PickedNote does not repaint it. Scrolling
 * moves the finished picture behind a clipping widget. A press on the keyboard accepts the dialog,
 * and a double-click outside it rejects the dialog with ownerCloseAsked_ set.
 */
#include "pickers/Form2.h"

#include "pickers/KeyboardLayout.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/ProgramState.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <cstdint>

namespace {

const QColor Highlight = FromBgr(0xFF0000);
const QColor LabelRed = FromBgr(0x000000FF);
constexpr int OpeningScroll = 2500;

}  // namespace

Form2::Form2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    resize(twips::ToPxX(9810), twips::ToPxY(1485));
    setFont(DesignFont(QStringLiteral("Tahoma"), 8.25));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    setPalette(palette);
    setAutoFillBackground(true);
    BuildControls();
    Load();
}

void Form2::BuildControls()
{
    Picture1 = MakeControl<QFrame>(this, "Picture1", 0, 0, 9760, 1485);
    Picture1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Only the bare edge beside the viewport takes the double-click.
    Picture1->setAttribute(Qt::WA_NoMousePropagation);

    // The area inside the border, which clips the keyboard.
    auto *inside = new QWidget(Picture1);
    // The frame style has to be set by now: contentsRect leaves out the border's width.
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

    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(Picture2, &PictureBox::MouseDown, this, &Form2::Picture2_MouseDown);
}

void Form2::Load()
{
    const double height = twips::Height(Picture2);
    twips::Place(Picture2, twips::Left(Picture2), twips::Top(Picture2), keyboard::Width, height);
    // The scroll value is in twips: 15050 of keyboard less 9760 of frame leaves about 5290 to
    // scroll.
    HScroll1->setMaximum(static_cast<std::int16_t>(twips::Width(Picture2) - twips::Width(Picture1)));
    DrawKeyboard(height);
    // Comes after setMaximum, since a scroll bar's initial maximum of 99 would cut 2500 down; the
    // change signal then moves the keyboard.
    HScroll1->setValue(OpeningScroll);
}

void Form2::DrawKeyboard(double height)
{
    const double blackKeyBottom = height * 2 / 3;
    for (int i = 1; i <= keyboard::BoundaryCount; ++i) {
        const double x = i * keyboard::WhiteKeyWidth;
        Picture2->Line({x, 0}, {x, height}, Qt::black);
    }
    // The white highlight goes under the black keys, which are painted next and cover its upper
    // corners.
    if (const auto white = keyboard::WhiteKeyOf(PickedNote)) {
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
    // Painted last, or the black key at the same place would hide it.
    if (const auto black = keyboard::BlackKeyBoundaryOf(PickedNote)) blackKey(*black, Highlight);
    // Eleven labels, C-2 at note 0 up to C8 at note 120.
    for (int k = 0; k < keyboard::OctaveCount; ++k) {
        Picture2->SetCurrentPoint({k * keyboard::OctaveWidth, height * 4 / 5});
        Picture2->Print(QStringLiteral("C") + QString::number(k - 2));
    }
}

void Form2::HScroll1_Change(int value) { Picture2->move(-twips::ToPxX(value), Picture2->y()); }

void Form2::Picture2_MouseDown(int, double x, double y)
{
    // The same two thirds as blackKeyBottom in DrawKeyboard, so a press picks the key seen under
    // it.
    PickedNote = static_cast<std::int16_t>(keyboard::NoteAt(x, y <= twips::Height(Picture2) * 2 / 3));
    accept();
    // Set on every pick, even of the note that was already picked.
    IsModified = -1;
}

void Form2::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return;
    ownerCloseAsked_ = true;
    reject();
}
