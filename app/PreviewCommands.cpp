// Previewing and playing the selected sample's WAV file.
#include "app/Form1.h"

#include "msp/Codecs.h"
#include "preview/SoundPlayer.h"
#include "preview/TrailingBytesView.h"
#include "preview/core/ByteCode.h"
#include "preview/core/Waveform.h"
#include "preview/core/WaveformReading.h"
#include "preview/core/WavInspection.h"
#include "ui/ClickLabel.h"
#include "ui/Hourglass.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

void Form1::WirePreview()
{
    Player = new SoundPlayer(this);
    connect(List1, &ListBox::MouseUp, this, &Form1::List1_MouseUp);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Text14, &TrailingBytesView::KeyUp, this, &Form1::Text14_ShowByteCode);
    connect(Text14, &TrailingBytesView::MouseDown, this, &Form1::Text14_ShowByteCode);
}

void Form1::List1_MouseUp()
{
    const QString found = FindSelectedWav();
    if (found.isEmpty()) return;
    WavPath = found;
    ShowWavHeader();
    DrawWaveform();
    if (Check1->isChecked()) PlayIt(WavPath);
}

void Form1::Command6_Click() { PlayIt(WavPath); }

void Form1::ShowWavHeader()
{
    preview::WavInspection shown = preview::InspectWav(LocalPath(WavPath));
    QLineEdit *const boxes[preview::HeaderFieldCount] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7,
                                                         Text8, Text9, Text10, Text11, Text12, Text13};
    for (int i = 0; i < preview::HeaderFieldCount; ++i)
        boxes[i]->setText(QString::fromStdU16String(shown.Fields[static_cast<std::size_t>(i)]));
    Label16->SetCaption(QString::fromStdString(shown.FileLength));
    Label18->SetCaption(QString::fromStdString(shown.TrailingLength));
    if (shown.TrailingBytes) Text14->SetText(std::move(*shown.TrailingBytes));
}

void Form1::Text14_ShowByteCode()
{
    Label17->SetCaption(QString::fromStdString(preview::DecCaption(Text14->ByteAfterCaret())));
}

void Form1::DrawWaveform()
{
    Picture2->Cls();
    const msp::ReadOnlyFile file(LocalPath(WavPath));
    if (!file.IsOpen()) return;
    Hourglass hourglass;
    const double width = twips::Width(Picture2);
    const double height = twips::Height(Picture2);
    const auto samples = preview::ReadWaveform(file, msp::LeadingNumber(Text13->text().toStdString()), width);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(samples.size()));
    for (const preview::DrawnSample &sample : samples)
        points.append({sample.X, preview::SampleY(sample.Value, height)});
    Picture2->PSet(points.first());
    Picture2->Polyline(points, Picture2->ForeColor());

    const QColor darkGrey = FromBgr(0x808080);
    Picture2->Line({0, height / 4}, {width, height / 4}, darkGrey);
    Picture2->Line({0, 3 * height / 4}, {width, 3 * height / 4}, darkGrey);
    Picture2->Line({0, height / 2}, {width, height / 2}, Qt::black);
}

void Form1::PlayIt(const QString &Fichier) { Player->Play(Fichier); }
