#pragma once

#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/MspDefaults.h"
#include "support/ScriptedDialogs.h"
#include "support/WavFixtures.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A shown main window whose document lists the given samples and lies in a
// folder of its own, where a test writes the samples' WAV files.
class PreviewDocument {
public:
    explicit PreviewDocument(const QStringList &sampleNames) : form(std::make_unique<MainWindow>(dialogs))
    {
        msp::MspRecord record = msp::NewRecord();
        record.SampleCount = static_cast<std::uint8_t>(sampleNames.size());
        for (int slot = 1; slot <= sampleNames.size(); ++slot) {
            const QByteArray name = sampleNames[slot - 1].toLatin1().leftJustified(8, ' ', true);
            std::copy(name.begin(), name.end(), record.SampleName[slot].begin());
        }
        form->document().start(record, dir.filePath(QStringLiteral("BANK.MSP")));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    QString Path(const QString &name) const { return dir.filePath(name); }

    QString Write(const QString &name, const std::string &bytes) const
    {
        wavfixtures::WriteFile(QFile::encodeName(Path(name)).toStdString(), bytes);
        return Path(name);
    }

    // Presses and releases `button` over the list's item `row`.
    void ReleaseOn(int row, Qt::MouseButton button = Qt::LeftButton) const
    {
        const ListBox *list = Widget<ListBox>(*form, "List1");
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
    }

    QImage Picture() const { return Widget<PictureBox>(*form, "Picture2")->Drawing().toImage(); }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
};
