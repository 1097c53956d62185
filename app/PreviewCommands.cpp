// Previewing and playing the selected sample's WAV file.
#include "app/Form1.h"

#include "audio/qt/AudioOutput.h"
#include "msp/Codecs.h"
#include "preview/SoundPlayer.h"
#include "preview/TrailingBytesView.h"
#include "preview/core/ByteCode.h"
#include "preview/core/DecodedWaveform.h"
#include "preview/core/Waveform.h"
#include "preview/core/WaveformReading.h"
#include "preview/core/WavInspection.h"
#include "ui/ClickLabel.h"
#include "ui/Hourglass.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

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
    const int request = ++*waveformLatest_;
    const std::string path = LocalPath(WavPath);
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) return;
    const double width = twips::Width(Picture2);
    const double bound = msp::LeadingNumber(Text13->text().toStdString());
    if (preview::DecodedFrames(file) <= preview::LongDecodeFrames) {
        Hourglass hourglass;
        PaintWaveform(preview::ReadWaveform(file, bound, width));
        return;
    }
    // A long compressed sound is decoded on a worker thread and drawn when
    // ready, so that the click never waits for it; a later preview outdates it.
    const QPointer<Form1> window(this);
    const std::shared_ptr<std::atomic<int>> latest = waveformLatest_;
    QThreadPool::globalInstance()->start([window, latest, request, path, bound, width] {
        const msp::ReadOnlyFile source(path);
        auto samples = preview::ReadWaveform(source, bound, width, [&] { return latest->load() == request; });
        QMetaObject::invokeMethod(qApp, [window, request, samples = std::move(samples)] {
            if (window && window->waveformLatest_->load() == request) window->PaintWaveform(samples);
        });
    });
}

void Form1::PaintWaveform(const std::vector<preview::DrawnSample> &samples)
{
    if (samples.empty()) return;
    const double width = twips::Width(Picture2);
    const double height = twips::Height(Picture2);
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

void Form1::PlayIt(const QString &Fichier)
{
    Player->Play(Fichier);
    if (!Fichier.isEmpty()) TellIfNoSound();
}

void Form1::TellIfNoSound()
{
    if (!StatusSound->isHidden()) return;
    // The output looks for its device on a thread of its own: a first sound may come before the answer.
    const auto tell = [this] {
        if (!AudioOutput::Shared()->Missing() || !StatusSound->isHidden()) return;
        StatusSound->setText(tr("No sound output (no sound server or device): nothing can be heard"));
        StatusSound->show();
    };
    tell();
    QTimer::singleShot(1000, this, tell);
}
