#pragma once

#include "preview/HeaderFields.h"
#include "preview/core/WavHeader.h"

#include <QString>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

class ClickLabel;
class PictureBox;
class QLineEdit;
class QPushButton;
class SoundPlayer;
class TrailingBytesView;
namespace preview {
struct DrawnSample;
}

// The main window's WAV preview: the header of a sample's WAV file, the
// bytes after its sound data, its waveform, and the Play button. The panel
// lies over its part of the window without a background of its own; its
// controls keep the window's design places. The window says which file to
// show and to play; the panel never looks for one.
class SamplePreviewPanel : public QWidget {
    Q_OBJECT
public:
    // Builds the panel's controls over `client`, the window's area laid out in twips.
    explicit SamplePreviewPanel(QWidget *client);
    ~SamplePreviewPanel() override;

    // Shows the WAV file at `path`: its header fields, length, trailing
    // bytes and waveform. A file that cannot be read leaves the boxes and
    // the picture empty.
    void ShowWav(const QString &path);
    // Plays `path` through the preview's player, cutting off what it was
    // playing; an empty path only stops it.
    void PlayPreview(const QString &path);
    SoundPlayer *Player() const { return player_; }

signals:
    // The Play button was pressed: the window names the file to play.
    void PlayRequested();

private:
    void BuildControls();
    // The header frame's captions: those of the header fields, then the others.
    void MakeHeaderCaptions(QWidget *frame);
    // Takes the area the controls cover, built at the client's corner, and
    // moves them with it so that each stays where it was in the client.
    void TakeControlsArea();
    void DescribeControls();
    void ShowHeader(const QString &path);
    void ShowByteAtCaret();
    void DrawWaveform(const QString &path);
    void PaintWaveform(const std::vector<preview::DrawnSample> &samples);

    std::array<QLineEdit *, preview::HeaderFieldCount> headerBoxes_{};  // in the rows' order
    QLineEdit *dataSizeBox_ = nullptr;
    ClickLabel *fileLength_ = nullptr;
    ClickLabel *trailingLength_ = nullptr;
    ClickLabel *byteCode_ = nullptr;
    TrailingBytesView *trailingBytes_ = nullptr;
    PictureBox *waveform_ = nullptr;
    QPushButton *playButton_ = nullptr;
    SoundPlayer *player_ = nullptr;
    // The waveform last asked for, shared with the thread drawing a long one: an older one is dropped.
    std::shared_ptr<std::atomic<int>> waveformLatest_ = std::make_shared<std::atomic<int>>(0);
};
