/*
 * Lets the user pick a 16-bit value on a vertical track, highest at the top. The caption of Text1
 * is the working value: dragging, keys and wheel write it, StepBy reads it back, and done turns it
 * into the result. ShowValue puts thumb and caption in step, while a drag sets both by itself so
 * that the thumb stays under the pointer. Load runs after BuildControls, because it lays
 * everything out from the track's position and size.
 */
#include "pickers/SliderPicker.h"

#include "msp/Codecs.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/FixedPalette.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

// The pictures live in a static library, whose resources are linked only when named.
static void InitPickerResources() { Q_INIT_RESOURCE(pickers); }

namespace {

const QColor PopupGrey = FromBgr(0x00E0E0E0);
const QColor ValuePink = FromBgr(0x00C0C0FF);
constexpr double TickRightEnd = 925;
constexpr int PageStep = 10;

void SetLeft(QWidget *w, double left) { w->move(twips::ToPxX(left), w->y()); }
void SetTop(QWidget *w, double top) { w->move(w->x(), twips::ToPxY(top)); }

void PlaceTick(QFrame *line, double x1, double y)
{
    const int left = twips::ToPxX(x1);
    line->setGeometry(left, twips::ToPxY(y), twips::ToPxX(TickRightEnd) - left, 1);
}

ClickLabel *MakeLabel(QWidget *parent, const char *name, double points)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(DesignFont(QStringLiteral("Tahoma"), points, true));
    return label;
}

void SetBackColor(QWidget *w, const QColor &color)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, color);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The leading number of a caption, 0 when it has none, to the nearest
// 16-bit integer with halves to the even neighbour.
std::int16_t CaptionValue(const QString &caption)
{
    using Limits = std::numeric_limits<std::int16_t>;
    // Clamped before the cast, which could not hold the number otherwise: 40000 becomes 32767.
    const double value = std::clamp(msp::LeadingNumber(caption.toStdString()), double(Limits::min()), double(Limits::max()));
    return static_cast<std::int16_t>(msp::RoundHalfEven(value));
}

}  // namespace

SliderPicker::SliderPicker(std::int16_t value, std::int16_t minValue, std::int16_t maxValue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), MinValue(minValue), MaxValue(maxValue),
      startValue_(value), value_(value)
{
    // Has to run before BuildControls, which loads the pictures by their resource paths.
    InitPickerResources();
    setObjectName(QStringLiteral("FrmSlider"));
    setWindowTitle(QStringLiteral("Slider"));
    setAccessibleDescription(tr("Pick a value from %1 to %2: Up and Down step by one, Page Up and Page Down by "
                                "ten, Enter keeps it, Esc leaves it as it was.")
                                 .arg(minValue)
                                 .arg(maxValue));
    resize(twips::ToPxX(1470), twips::ToPxY(3975));
    setPalette(FixedLightPalette(PopupGrey));
    SetBackColor(this, PopupGrey);
    BuildControls();
    Load();
}

void SliderPicker::BuildControls()
{
    Shape1 = MakeControl<QFrame>(this, "Shape1", 0, 0, 1455, 3975);
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label2 = MakeLabel(this, "Label2", 11.25);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignCenter);
    twips::Place(Label2, 1155, 0, 300, 300);
    Label2->SetCaption(QStringLiteral("X"));
    Label2->SetAutoSize(true);

    Picture2 = MakeControl<PictureBox>(this, "Picture2", 600, 360, 240, 2925);
    Picture2->SetPicture(QPixmap(QStringLiteral(":/pickers/groove.png")));

    // The thumb handles no mouse of its own: a press on it reaches the track.
    Picture1 = MakeControl<PictureBox>(this, "Picture1", 960, 1560, 195, 270);
    Picture1->SetPicture(QPixmap(QStringLiteral(":/pickers/button.png")));
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Text1 = MakeLabel(this, "Text1", 11.25);
    Text1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Text1->setAlignment(Qt::AlignCenter);
    SetBackColor(Text1, ValuePink);
    twips::Place(Text1, 360, 3480, 675, 315);

    for (ClickLabel *&label : Label1) {
        label = MakeLabel(this, "Label1", 8.25);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->SetAutoSize(true);
    }
    auto makeTick = [this](const char *name) {
        auto *line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        return line;
    };
    Line1[0] = makeTick("Line1");
    Line2 = makeTick("Line2");
    Line1[1] = makeTick("Line1");

    // The X keeps the value shown, like a click on the value itself; Esc is the way to drop it.
    connect(Label2, &ClickLabel::Click, this, &QDialog::accept);
    connect(Text1, &ClickLabel::Click, this, &QDialog::accept);
    connect(Picture2, &PictureBox::MouseDown, this, &SliderPicker::Picture2_MouseDown);
    connect(Picture2, &PictureBox::MouseMove, this, &SliderPicker::Picture2_MouseMove);
    connect(Picture2, &PictureBox::MouseUp, this, &SliderPicker::Picture2_MouseUp);
}

void SliderPicker::Load()
{
    // The thumb is placed from the track, then the track from the thumb: 600 gives the thumb 620
    // and the track 610, give or take pixel rounding. The left ends that follow are measured from
    // the thumb.
    SetLeft(Picture1, twips::Left(Picture2) + 20);
    const double thumbLeft = twips::Left(Picture1);
    SetLeft(Picture2, thumbLeft - 10);

    const double trackTop = twips::Top(Picture2);
    const double trackHeight = twips::Height(Picture2);
    PlaceTick(Line1[0], thumbLeft - 100, trackTop);
    PlaceTick(Line2, thumbLeft - 100, trackTop + trackHeight / 2);
    PlaceTick(Line1[1], thumbLeft - 100, trackTop + trackHeight);

    SetLeft(Text1, thumbLeft - 220);
    SetTop(Text1, trackTop + trackHeight + 200);

    SetTop(Label1[0], trackTop - 110);
    SetTop(Label1[1], trackTop + trackHeight / 2 - 110);
    SetTop(Label1[2], trackTop + trackHeight - 110);
    // Integer division truncates toward zero, as the middle of the scale wants.
    Label1[0]->SetCaption(QString::number(MaxValue));
    Label1[1]->SetCaption(QString::number((MaxValue + MinValue) / 2));
    Label1[2]->SetCaption(QString::number(MinValue));
    // Waits for the captions, since each label's width follows its text; this lines up their right
    // ends 200 left of the thumb.
    for (ClickLabel *label : Label1) SetLeft(label, thumbLeft - 200 - twips::Width(label));

    ShowValue(startValue_);
    // The ticks reach across the track and were made later, so they would lie over the thumb.
    Picture1->raise();
}

void SliderPicker::ShowValue(int value)
{
    const double trackTop = twips::Top(Picture2);
    const double trackHeight = twips::Height(Picture2);
    // The value's distance from the track's top, less half the thumb so that its middle marks the
    // value. On 0 to 100, 75 lies -25 x 2925 / -100 = 731 below the top.
    SetTop(Picture1, trackTop + (value - MaxValue) * trackHeight / (MinValue - MaxValue) - twips::Height(Picture1) / 2);
    Text1->SetCaption(QString::number(value));
}

void SliderPicker::StepBy(int steps)
{
    // Starts from the caption, so a step after a drag continues from the dragged value. At 95 of
    // 100 a step of 10 stops at 100.
    const int value = std::clamp(CaptionValue(Text1->text()) + steps, int(MinValue), int(MaxValue));
    ShowValue(value);
}

void SliderPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: StepBy(1); break;
    case Qt::Key_Down: StepBy(-1); break;
    case Qt::Key_PageUp: StepBy(PageStep); break;
    case Qt::Key_PageDown: StepBy(-PageStep); break;
    // As on Qt's own sliders: Home is the lowest value, End the highest.
    case Qt::Key_Home: ShowValue(MinValue); break;
    case Qt::Key_End: ShowValue(MaxValue); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

void SliderPicker::wheelEvent(QWheelEvent *event)
{
    // High-resolution wheels send parts of a notch: they add up to whole steps.
    wheelTurn_ += event->angleDelta().y();
    // Three turns of 50 make 150: one step, with 30 kept for the next event. Turning back
    // subtracts from what is kept.
    const int notches = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    // A step of 0 would still move a dragged thumb to the exact place of its value.
    if (notches != 0) StepBy(notches);
    event->accept();
}

// Only the border changes on a press; the value waits for the first move.
void SliderPicker::Picture2_MouseDown() { Picture1->SetBorder(true); }

void SliderPicker::Picture2_MouseMove(int buttons, double, double y)
{
    const double trackHeight = twips::Height(Picture2);
    // Drags with the left button alone. Past either end the move is ignored, and the last value
    // within the track stays.
    if (buttons != 1 || y < 0 || y > trackHeight) return;
    SetTop(Picture1, twips::Top(Picture2) + y - twips::Height(Picture1) / 2);
    // Cut toward zero, not rounded: on 0 to 100, y = 1000 of 2925 gives 65.8 and so 65. y = 0
    // gives MaxValue, the full height MinValue.
    const double value = std::trunc((MinValue - MaxValue) * y / trackHeight + MaxValue);
    Text1->SetCaption(QString::number(static_cast<int>(value)));
}

void SliderPicker::Picture2_MouseUp() { Picture1->SetBorder(false); }

void SliderPicker::done(int result)
{
    // accept and reject both end up here. The value is settled before QDialog::done, which ends
    // exec and signals the result, so whoever reacts to that reads the final one.
    value_ = result == Accepted ? CaptionValue(Text1->text()) : startValue_;
    QDialog::done(result);
}

std::optional<std::int16_t> SliderPicker::Choose()
{
    if (exec() != Accepted) return std::nullopt;
    return value_;
}
