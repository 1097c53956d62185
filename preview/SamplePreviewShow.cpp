// What the preview panel shows of a WAV file's header and trailing bytes,
// and its playing.
#include "preview/SamplePreviewPanel.h"

#include "preview/SoundPlayer.h"
#include "preview/TrailingBytesView.h"
#include "preview/core/ByteCode.h"
#include "preview/core/WavInspection.h"
#include "ui/ClickLabel.h"
#include "ui/LocalPath.h"

#include <QLineEdit>

void SamplePreviewPanel::ShowWav(const QString &path)
{
    ShowHeader(path);
    // The waveform reads its loop bound back from the data-size box just filled.
    DrawWaveform(path);
}

void SamplePreviewPanel::ShowHeader(const QString &path)
{
    preview::WavInspection shown = preview::InspectWav(LocalPath(path));
    const auto rows = preview::HeaderFieldRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        headerBoxes_[i]->setText(QString::fromStdU16String(shown.Fields[static_cast<std::size_t>(rows[i].field)]));
    fileLength_->SetCaption(QString::fromStdString(shown.FileLength));
    trailingLength_->SetCaption(QString::fromStdString(shown.TrailingLength));
    if (shown.TrailingBytes) trailingBytes_->SetText(std::move(*shown.TrailingBytes));
}

void SamplePreviewPanel::ShowByteAtCaret()
{
    byteCode_->SetCaption(QString::fromStdString(preview::DecCaption(trailingBytes_->ByteAfterCaret())));
}

void SamplePreviewPanel::PlayPreview(const QString &path) { player_->Play(path); }
