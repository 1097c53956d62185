// The view of the selected sample.
#include "app/Form1.h"

#include "kit/SampleFiles.h"
#include "msp/Codecs.h"
#include "msp/WavLookup.h"
#include "ui/ItemToolTips.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"
#include "ui/ValueBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Text(const std::string &text) { return QString::fromStdString(text); }
QString Number(int n) { return QString::number(n); }

}  // namespace

void Form1::WireSampleView()
{
    connect(List1, &ListBox::Click, this, &Form1::List1_Click);
    ShowItemToolTips(List1, [this](int index) { return SampleToolTip(index); });
}

void Form1::List1_Click()
{
    const int index = List1->ListIndex();
    if (index < 0) return;
    const int s = index + 1;
    const msp::MspRecord &record = document_->record();
    const msp::SlotPitch &pitch = record.Pitch[s];
    Text15->setText(Text(msp::StartKeyText(record.StartKey[s])));
    Text16->setText(Text(msp::NoteName(record.EndKey[s])));
    Text17->setText(Number(record.Volume[s]));
    Text18->setText(Text(msp::PitchModeName(pitch.PitchMode)));
    Text19->setText(Text(msp::NoteName(pitch.Key)));
    Text20->setText(Number(msp::FineShown(pitch.Fine)));
    Text28->setText(Number(msp::AttackShown(record.Attack[s])));
    Text29->setText(Number(msp::DecayShown(record.Decay[s])));
    Text30->setText(Number(record.Sustain[s]));
    Text31->setText(Number(msp::ReleaseShown(record.Release[s])));
    Text32->setText(Number(record.CutOff[s]));
    Text33->setText(Number(msp::OffsShown(record.Dca[s])));
    Text34->setText(Number(msp::SlopShown(record.Dca[s])));
    Text35->setText(Number(msp::SlopShown(record.Dcf[s])));
    Text36->setText(Number(msp::OffsShown(record.Dcf[s])));

    const QString wav = FindSelectedWav();
    if (!wav.isEmpty()) WavPath = wav;
}

QString Form1::pathNameExtract(const QString &pathFileName)
{
    const qsizetype slash = pathFileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : pathFileName.left(slash + 1);
}

QString Form1::FindSelectedWav() const { return FindSampleWav(List1->ListIndex()); }

QString Form1::WavCandidate(int index) const
{
    if (index < 0 || index >= List1->count()) return {};
    return FromLocalPath(kit::SampleWavCandidate(document_->record(), index + 1, LocalPath(document_->path())));
}

QString Form1::FindSampleWav(int index) const
{
    const QString candidate = WavCandidate(index);
    return candidate.isEmpty() ? QString() : FromLocalPath(msp::FindWavFile(LocalPath(candidate)));
}

QString Form1::SampleToolTip(int index) const
{
    const QString found = FindSampleWav(index);
    if (!found.isEmpty()) return QDir::toNativeSeparators(QFileInfo(found).absoluteFilePath());
    const QString candidate = WavCandidate(index);
    if (candidate.isEmpty()) return QStringLiteral("No WAV file: the sample's name holds a folder separator");
    return QStringLiteral("No WAV file found for \"%1\" in %2")
        .arg(QFileInfo(candidate).fileName(), QDir::toNativeSeparators(QFileInfo(candidate).absolutePath()));
}
