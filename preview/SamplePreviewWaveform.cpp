// The preview panel's drawing of a WAV file's waveform.
#include "preview/SamplePreviewPanel.h"

#include "msp/Codecs.h"
#include "msp/ReadOnlyFile.h"
#include "preview/core/DecodedWaveform.h"
#include "preview/core/Waveform.h"
#include "preview/core/WaveformReading.h"
#include "ui/Hourglass.h"
#include "ui/LocalPath.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QThreadPool>

void SamplePreviewPanel::DrawWaveform(const QString &wavPath)
{
    waveform_->Cls();
    // Counting up before the file is opened outdates any drawing still running, even when the new
    // file cannot be opened and the picture stays empty.
    const int request = ++*waveformLatest_;
    const std::string path = LocalPath(wavPath);
    const msp::ReadOnlyFile file(path);
    if (!file.IsOpen()) return;
    const double width = twips::Width(waveform_);
    // Width and bound are read here, on the event thread, because the worker may not touch
    // widgets; it gets them as plain copies.
    const double bound = msp::LeadingNumber(dataSizeBox_->text().toStdString());
    if (preview::DecodedFrames(file) <= preview::LongDecodeFrames) {
        Hourglass hourglass;
        PaintWaveform(preview::ReadWaveform(file, bound, width));
        return;
    }
    // A long compressed sound is decoded on a worker thread and drawn when
    // ready, so that the click never waits for it; a later preview outdates it.
    const QPointer<SamplePreviewPanel> panel(this);
    const std::shared_ptr<std::atomic<int>> latest = waveformLatest_;
    // The worker opens the file anew from its path, since the local object is gone when this
    // method returns.
    QThreadPool::globalInstance()->start([panel, latest, request, path, bound, width] {
        const msp::ReadOnlyFile source(path);
        auto samples = preview::ReadWaveform(source, bound, width, [&] { return latest->load() == request; });
        // Posting to the application object runs the drawing on the event thread, where the panel
        // can be tested and used. The number is compared again because a newer preview may have
        // started after the last block was read.
        QMetaObject::invokeMethod(qApp, [panel, request, samples = std::move(samples)] {
            if (panel && panel->waveformLatest_->load() == request) panel->PaintWaveform(samples);
        });
    });
}

void SamplePreviewPanel::PaintWaveform(const std::vector<preview::DrawnSample> &samples)
{
    if (samples.empty()) return;
    const double width = twips::Width(waveform_);
    const double height = twips::Height(waveform_);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(samples.size()));
    for (const preview::DrawnSample &sample : samples)
        points.append({sample.X, preview::SampleY(sample.Value, height)});
    waveform_->PSet(points.first());
    waveform_->Polyline(points, waveform_->ForeColor());

    // The guide lines go on after the curve and so lie over it; at a height of 400 they stand at
    // 100, 300 and 200.
    const QColor darkGrey = FromBgr(0x808080);
    waveform_->Line({0, height / 4}, {width, height / 4}, darkGrey);
    waveform_->Line({0, 3 * height / 4}, {width, 3 * height / 4}, darkGrey);
    waveform_->Line({0, height / 2}, {width, height / 2}, Qt::black);
}
