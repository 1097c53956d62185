#include "preview/SoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const QString &path)
{
    file_ = path;
    // A fresh effect for every play: it reads the file as it is now, and
    // dropping the old one ends its sound.
    effect_.reset();
    if (path.isEmpty()) return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}
