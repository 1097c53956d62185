// Builds the preview panel's controls at their design places in the window
// and says what each of them does.
#include "preview/SamplePreviewPanel.h"

#include "preview/SoundPlayer.h"
#include "preview/TrailingBytesView.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/DesignCaptions.h"
#include "ui/Fonts.h"
#include "ui/PictureBox.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

ClickLabel *MakeFrameCaption(QWidget *frame, const char *name, const char *text, double left, double top, double width,
                             double height)
{
    auto *label = MakeControl<ClickLabel>(frame, name, left, top, width, height);
    label->setText(QString::fromUtf8(text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void ShowInRed(ClickLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

}  // namespace

SamplePreviewPanel::SamplePreviewPanel(QWidget *client) : QWidget(client), player_(new SoundPlayer(this))
{
    setObjectName(QStringLiteral("samplePreview"));
    BuildControls();
    DescribeControls();
    connect(playButton_, &QPushButton::clicked, this, &SamplePreviewPanel::PlayRequested);
    connect(trailingBytes_, &TrailingBytesView::KeyUp, this, &SamplePreviewPanel::ShowByteAtCaret);
    connect(trailingBytes_, &TrailingBytesView::MouseDown, this, &SamplePreviewPanel::ShowByteAtCaret);
}

SamplePreviewPanel::~SamplePreviewPanel() = default;

void SamplePreviewPanel::BuildControls()
{
    // The controls are placed in the window's twips, as the rest of the
    // window is, while the panel lies at the client's corner; the panel then
    // takes the area they cover (TakeControlsArea). The frame goes first so
    // that the boxes over it stay on top.
    auto *frame = MakeControl<QFrame>(this, "Frame1", 5520, 960, 9615, 8655);
    frame->setFrameShape(QFrame::NoFrame);
    // The header captions were laid out for a narrow bitmap font; a size
    // smaller keeps them whole in the faces this system has.
    frame->setFont(DesignFont("MS Sans Serif", 7.5));
    ClickLabel *title = MakeTitle(this, "Label47", QStringLiteral("Wavfile settings"), 5640, 600, 1965, 285);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ClickLabel *note = MakeCaption(this, "Label48", QStringLiteral("Don't see this for now !! :)"), 7800, 600, 3735, 255);
    note->setFont(DesignFont("Tahoma", 9.75, true));
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    playButton_ = MakeControl<QPushButton>(this, "Command6", 5640, 1200, 1215, 375);
    playButton_->setText(QStringLiteral("Play"));

    MakeHeaderCaptions(frame);

    const auto rows = preview::HeaderFieldRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const preview::HeaderFieldRow &row = rows[i];
        headerBoxes_[i] =
            MakeControl<QLineEdit>(this, row.box, row.boxLeft, row.boxTop, row.boxWidth, preview::HeaderBoxHeight);
        if (row.field == preview::DataSizeField) dataSizeBox_ = headerBoxes_[i];
    }

    trailingBytes_ = MakeControl<TrailingBytesView>(this, "Text14", 8280, 2160, 6735, 645);
    trailingBytes_->setFont(DesignFont("Terminal", 12));

    auto *border = MakeControl<PictureBox>(this, "Picture1", 5640, 4800, 9375, 4695);
    border->SetBackColor(QColor(192, 192, 192));
    waveform_ = MakeControl<PictureBox>(border, "Picture2", 0, 0, 9315, 4635);
    waveform_->SetBackColor(palette().color(QPalette::Base));
    waveform_->SetForeColor(TitleBlue);

    TakeControlsArea();
}

void SamplePreviewPanel::MakeHeaderCaptions(QWidget *frame)
{
    for (const preview::HeaderFieldRow &row : preview::HeaderFieldRows())
        MakeFrameCaption(frame, row.caption, row.captionText, row.captionLeft, row.captionTop, row.captionWidth,
                         row.captionHeight);
    // The frame's captions that stand beside no header box; some show a value.
    const struct {
        const char *name;
        const char *text;  // UTF-8
        double left, top, width, height;
        ClickLabel *SamplePreviewPanel::*shows;
    } otherCaptions[] = {
        {"Label14", "Données du sampler", 2880, 960, 1455, 195, nullptr},
        {"Label15", "Taille du Fichier", 7200, 2400, 1110, 195, nullptr},
        {"Label16", "", 8400, 2400, 1095, 255, &SamplePreviewPanel::fileLength_},
        {"Label17", "Dec :", 2760, 1920, 855, 255, &SamplePreviewPanel::byteCode_},
        {"Label18", "", 4440, 960, 735, 255, &SamplePreviewPanel::trailingLength_},
    };
    for (const auto &caption : otherCaptions) {
        ClickLabel *label = MakeFrameCaption(frame, caption.name, caption.text, caption.left, caption.top,
                                             caption.width, caption.height);
        if (caption.shows) this->*caption.shows = label;
    }
    ShowInRed(fileLength_);
    ShowInRed(trailingLength_);
}

void SamplePreviewPanel::TakeControlsArea()
{
    const QRect area = childrenRect();
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() - area.topLeft());
    setGeometry(area);
}

void SamplePreviewPanel::DescribeControls()
{
    for (std::size_t i = 0; i < headerBoxes_.size(); ++i) {
        const preview::HeaderFieldRow &row = preview::HeaderFieldRows()[i];
        QLineEdit *box = headerBoxes_[i];
        box->setAccessibleName(tr(row.name));
        box->setAccessibleDescription(tr("WAV header: %1 Shown as read, never written back.").arg(tr(row.help)));
        box->setToolTip(tr(row.help));
    }
    playButton_->setAccessibleDescription(tr("Plays the selected sample's WAV file."));
}
