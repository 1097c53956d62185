#include "preview/SoundPlayer.h"

#include "audio/FilePlayer.h"
#include "audio/qt/AudioOutput.h"
#include "ui/LocalPath.h"

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    if (player_) player_->Stop();
}

void SoundPlayer::Play(const QString &path)
{
    file_ = path;
    if (path.isEmpty()) {
        if (player_) player_->Stop();
        return;
    }
    // Made with the first sound, so that start-up does not wait for the sound server.
    if (!player_) {
        output_ = AudioOutput::Shared();
        player_ = std::make_unique<audio::FilePlayer>(output_->Mixer());
    }
    // The output opens once the file is decoded, with a buffer that rides out a busy machine.
    output_->Prefer(AudioOutput::Latency::Relaxed);
    player_->Play(LocalPath(path));
}
