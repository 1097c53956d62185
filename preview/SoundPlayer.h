#pragma once

#include <QObject>
#include <QString>
#include <memory>

class AudioOutput;
namespace audio {
class FilePlayer;
}

// Plays one WAV file at a time through the system's sound output. Play
// returns at once; the sound goes on by itself until it ends or the next
// Play replaces it. A file that is missing or cannot be played, or a machine
// without sound output, gives silence and no message. The sound output is
// reached with the first Play.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Stops the sound still playing and starts `path`; an empty path only stops.
    void Play(const QString &path);

    // The file of the last Play, empty before the first.
    QString CurrentFile() const { return file_; }

private:
    std::shared_ptr<AudioOutput> output_;
    std::unique_ptr<audio::FilePlayer> player_;
    QString file_;
};
