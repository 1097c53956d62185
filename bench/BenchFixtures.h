#pragma once

// Files the benchmarks work on, made in a folder of the caller's.
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
#include "msp/SampleSlots.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <fstream>
#include <string>

namespace benchfixtures {

class NoDialogs : public Dialogs {
public:
    int MsgBox(QWidget *, const QString &, MsgStyle, const QString &, const QString &) override { return MsgOk; }
    QStringList ChooseFiles(QWidget *, const FileDialogRequest &) override { return {}; }
    QString ChooseFolder(QWidget *, const QString &, const QString &, FolderOption *) override { return {}; }
    QString AskText(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int ChooseOne(QWidget *, const ChoiceRequest &request) override { return request.chosen; }
};

// An MSP file with all 64 slots in use.
inline QString Write64SampleMsp(const QDir &dir)
{
    msp::MspRecord record = msp::NewRecord();
    for (int slot = 1; slot <= msp::SlotCount; ++slot)
        msp::AppendSample(record, msp::SampleNameOf("PIANO" + std::to_string(slot) + ".WAV"));
    const msp::Image image = msp::ToImage(record);
    const QString path = dir.filePath(QStringLiteral("BANK64.MSP"));
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char *>(image.data()), static_cast<std::streamsize>(image.size()));
    return path;
}

// A folder of `count` empty WAV files with long names, all sharing the same
// first six characters, as a sample library exported by another tool would;
// returns 64 of them spread over the folder.
inline QStringList MakeWavFolder(const QDir &dir, int count)
{
    QStringList chosen;
    for (int i = 0; i < count; ++i) {
        const QString path = dir.filePath(QStringLiteral("Grand Piano %1.wav").arg(i, 5, 10, QLatin1Char('0')));
        std::ofstream(QFile::encodeName(path).toStdString());
        if (i % (count / 64) == 0 && chosen.size() < 64) chosen.append(path);
    }
    return chosen;
}

}  // namespace benchfixtures
