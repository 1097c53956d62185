#pragma once

// A saved kit in a folder of its own, opened in a window through File > Open.
#include "app/MainWindow.h"
#include "kit/KitFixtures.h"
#include "msp/MspDefaults.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

struct KitWindow {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    msp::MspRecord record = msp::NewRecord();

    QString At(const QString &name) const { return dir.filePath(name); }
    std::string Local(const QString &name) const { return QFile::encodeName(At(name)).toStdString(); }

    // NAME.wav beside the kit, in a slot named NAME over the whole keyboard.
    void Add(const char *name, const std::string &wav)
    {
        wavfixtures::WriteFile(Local(QString::fromUtf8(name) + QStringLiteral(".wav")), wav);
        kitfixtures::AddSlot(record, name, {1, 127, 60});
    }

    // Saves `kit` as kit.msp and opens it in a new window.
    void Open(const msp::MspRecord &kit)
    {
        kitfixtures::SaveRecord(Local(QStringLiteral("kit.msp")), kit);
        form = std::make_unique<MainWindow>(dialogs);
        dialogs.choices.enqueue({At(QStringLiteral("kit.msp"))});
        form->Open();
    }

    // Opens the record built with Add, in a window shown and active.
    bool OpenShown()
    {
        Open(record);
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
};
