// The view of the selected sample.
#include "app/Form1.h"

#include "msp/WavLookup.h"
#include "ui/ListBox.h"

#include <QFile>

void Form1::WireSampleView() {}

void Form1::List1_Click() {}

QString Form1::pathNameExtract(const QString &pathFileName)
{
    const qsizetype slash = pathFileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : pathFileName.left(slash + 1);
}

QString Form1::FindSelectedWav() const
{
    const QString candidate = pathNameExtract(MspPath) + List1->ItemText(List1->ListIndex()).trimmed()
        + QStringLiteral(".wav");
    return QFile::decodeName(msp::FindWavFile(QFile::encodeName(candidate).toStdString()).c_str());
}
