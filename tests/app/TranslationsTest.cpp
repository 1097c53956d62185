// Qt's own texts (standard buttons, file dialogs) and the program's menus,
// dialogs and reports in the user's language; English stays as it is.
#include "app/ImportDialog.h"
#include "app/Translations.h"
#include "app/WindowAccess.h"
#include "support/Files.h"
#include "support/KitWindow.h"
#include "support/PickerDriver.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <memory>

namespace {

// The translators main installs for the locale that LANG names, removed again
// when the test is done with them.
struct InstalledTranslations {
    // Both translators are owned here, and either can be null when its language has no catalogue.
    // Members are built in declaration order, so Qt's own translator is installed before the
    // program's; Qt searches the most recently installed translator first.
    std::unique_ptr<QTranslator> qt, program;
    explicit InstalledTranslations(const QLocale &locale)
        : qt(InstallQtTranslations(locale)), program(InstallProgramTranslations(locale))
    {
    }
    // Runs before the two members are destroyed, so each translator is still alive when it is
    // taken out of the application. In the tests this object is declared ahead of the window and
    // so outlives it: the window is gone before the texts fall back.
    ~InstalledTranslations()
    {
        for (QTranslator *t : {qt.get(), program.get()})
            if (t) QCoreApplication::removeTranslator(t);
    }
};

}  // namespace

// Covers Qt's own catalogue alone, with no main window: which languages load something, and
// whether a standard button picks it up.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Esperanto stands for a language that has no catalogue. The result has to be a null pointer,
    // not an empty translator, because callers such as the destructor above tell the two cases
    // apart by testing the pointer.
    void aLanguageWithoutCataloguesLoadsNothing()
    {
        QCOMPARE(InstallQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
    }

    // Supplies one row per language. The column names given here must match the names that QFETCH
    // asks for in the test, and the types must agree too.
    void standardButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "&Abbrechen";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "&Annuler";
    }
    void standardButtonsFollowTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, cancel);
        // The translator has to be in place before the button box exists, since the button takes
        // its text when it is made.
        const std::unique_ptr<QTranslator> translator(InstallQtTranslations(locale));
        QVERIFY2(translator, "Qt's translations are missing (Debian package qt6-translations-l10n)");
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // The ampersand marks the keyboard mnemonic, and it is stripped from both sides so that
        // only the wording counts: "&Abbrechen" and "Abbrechen" compare equal. The fetched value
        // is const and remove() edits in place, hence the copy.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QString(cancel).remove('&'));
        // Takes the language out again so that the next row starts from English source texts.
        QCoreApplication::removeTranslator(translator.get());
    }
};

// What the program adds to the main form reads in the user's language; the
// form's own captions and the messages quoted for it stay as they are.
class ProgramTranslationsTest : public QObject {
    Q_OBJECT
private slots:

    // Each row gives a locale name and the texts expected under it. Unlike the button test,
    // ampersands are compared here, so a translation that moves its mnemonic, as in "É&dition",
    // must be changed here as well. The ellipsis is the single character, not three dots.
    void menusAndDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("menus");    // File, Edit, Kit
        QTest::addColumn<QString>("exportKit");    // Kit > Export Kit to Folder...
        QTest::addColumn<QString>("exportTitle");  // the export's folder dialog
        QTest::addColumn<QString>("convert");      // its check box
        QTest::addColumn<QString>("checkTitle");   // the Kit Check window
        QTest::addColumn<QStringList>("columns");  // its findings' columns
        QTest::newRow("Italian") << "it_IT.UTF-8" << QStringList{"&File", "&Modifica", "&Kit"}
                                 << "&Esporta kit in una cartella…" << "Esporta kit in una cartella"
                                 << "Converti i campioni in PCM a 16 bit e 44,1 kHz" << "Controllo del kit"
                                 << QStringList{"Slot", "Gravità", "Risultato"};
        QTest::newRow("German") << "de_DE.UTF-8" << QStringList{"&Datei", "&Bearbeiten", "&Kit"}
                                << "Kit in Ordner &exportieren…" << "Kit in Ordner exportieren"
                                << "Samples in 16-Bit-PCM mit 44,1 kHz umwandeln" << "Kit-Prüfung"
                                << QStringList{"Slot", "Schwere", "Befund"};
        QTest::newRow("Spanish") << "es_ES.UTF-8" << QStringList{"&Archivo", "&Editar", "&Kit"}
                                 << "&Exportar kit a una carpeta…" << "Exportar kit a una carpeta"
                                 << "Convertir las muestras a PCM de 16 bits y 44,1 kHz" << "Comprobación del kit"
                                 << QStringList{"Ranura", "Gravedad", "Hallazgo"};
        QTest::newRow("French") << "fr_FR.UTF-8" << QStringList{"&Fichier", "É&dition", "&Kit"}
                                << "&Exporter le kit vers un dossier…" << "Exporter le kit vers un dossier"
                                << "Convertir les échantillons en PCM 16 bits à 44,1 kHz" << "Vérification du kit"
                                << QStringList{"Emplacement", "Gravité", "Constat"};
        // English goes through the same checks, which shows that installing translations for it
        // leaves the wording as written.
        QTest::newRow("English") << "en_US.UTF-8" << QStringList{"&File", "&Edit", "&Kit"}
                                 << "&Export Kit to Folder…" << "Export Kit to Folder"
                                 << "Convert samples to 16-bit 44.1 kHz PCM" << "Kit Check"
                                 << QStringList{"Slot", "Severity", "Finding"};
    }

    void menusAndDialogsFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, menus);
        QFETCH(QString, exportKit);
        QFETCH(QString, exportTitle);
        QFETCH(QString, convert);
        QFETCH(QString, checkTitle);
        QFETCH(QStringList, columns);
        // Must come before the window is made, because the menus take their texts while it is
        // being built.
        const InstalledTranslations translations{QLocale(lang)};

        KitWindow kit;
        kit.Open(testing_support::RecordWithSamples(2));
        MainWindow &form = *kit.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList titles;
        // Menus are looked up by object name, which does not change with the language; only the
        // title does.
        for (const char *menu : {"MnuFichier", "MnuEdit", "MnuKit"}) titles << Widget<QMenu>(form, menu)->title();
        QCOMPARE(titles, menus);
        QCOMPARE(Widget<QAction>(form, "MnuExportKit")->text(), exportKit);

        // The export's folder dialog, cancelled.
        kit.dialogs.folders.enqueue(QString());
        // Triggering the action runs the export at once, so the scripted answer has to be queued
        // beforehand. The empty folder name plays the part of a cancelled dialog, and the title
        // and option text are recorded all the same.
        Widget<QAction>(form, "MnuExportKit")->trigger();
        QCOMPARE(kit.dialogs.folderTitles, QStringList{exportTitle});
        // value(0) yields a default element when no option was recorded, so a missing check box
        // fails the comparison instead of reading outside the list.
        QCOMPARE(kit.dialogs.folderOptions.value(0).text, convert);

        // The Kit Check window is made on first use, so it can be looked up only after this
        // trigger.
        Widget<QAction>(form, "MnuCheckKit")->trigger();
        auto *check = Widget<QWidget>(form, "KitCheck");
        QCOMPARE(check->windowTitle(), checkTitle);
        QTreeWidget *findings = Widget<QTreeWidget>(form, "KitCheckFindings");
        QStringList shown;
        // Headings are collected by the tree's actual column count, so an extra or missing column
        // fails the comparison just as a wrong word does.
        for (int column = 0; column < findings->columnCount(); ++column) shown << findings->headerItem()->text(column);
        QCOMPARE(shown, columns);

        // The form's own captions and its quoted messages stay.
        QCOMPARE(Widget<QPushButton>(form, "Command9")->text(), QStringLiteral("Add Wav Sample"));
        // About shows a message that needs an answer, which must be waiting before the call.
        kit.dialogs.answers.enqueue(MsgOk);
        form.About();
        QVERIFY(kit.dialogs.messages.constLast().text.startsWith(QStringLiteral("Quorvel for Ketron SD1")));
    }

    // Kit Check's findings and its summary, counted in the language's plural
    // forms; the names in a finding stay as they are.
    void kitCheckSpeaksTheLanguage()
    {
        const InstalledTranslations translations{QLocale(QStringLiteral("de_DE.UTF-8"))};
        KitWindow kit;
        kit.Open(testing_support::RecordWithSamples(1));
        Widget<QAction>(*kit.form, "MnuCheckKit")->trigger();
        // "Fehler" is the same word in singular and plural, so this checks the count and the
        // wording; the trailing comma shows that more of the summary follows.
        QVERIFY(Widget<QLabel>(*kit.form, "KitCheckSummary")->text().startsWith(QStringLiteral("1 Fehler, ")));
        // Column 2 is the third one, headed "Befund" in German, and holds the finding's sentence.
        // Start and end are checked separately so that the file name between them can be anything.
        const QString finding = Widget<QTreeWidget>(*kit.form, "KitCheckFindings")->topLevelItem(0)->text(2);
        QVERIFY2(finding.startsWith(QStringLiteral("die WAV-Datei \"")) && finding.endsWith(QStringLiteral("\" fehlt im Ordner des Kits")),
                 qPrintable(finding));
        // The main window's status text must use the singular for a count of one.
        QCOMPARE(Widget<QLabel>(*kit.form, "StatusSamples")->text(), QStringLiteral("1 Sample"));
    }

    // The export's report in the language; the files it names stay as they are.
    void theExportReportSpeaksTheLanguage()
    {
        const InstalledTranslations translations{QLocale(QStringLiteral("it_IT.UTF-8"))};
        KitWindow kit;
        kit.Add("PIANO", kitfixtures::ToneWav(220));
        kit.Open(kit.record);
        QTemporaryDir stick;
        // Three answers are queued before the trigger, one for each question the export asks: the
        // target folder, the dialog's check box, left off here, and the closing message.
        kit.dialogs.folders.enqueue(stick.path());
        kit.dialogs.optionChoices.enqueue(false);
        kit.dialogs.answers.enqueue(MsgOk);
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        const ScriptedDialogs::Message &report = kit.dialogs.messages.constLast();
        QCOMPARE(report.title, QStringLiteral("Esporta kit"));
        // The line breaks and indent around PIANO.WAV pin it as a line of its own, so a longer
        // name containing it would not pass.
        QVERIFY2(report.text.startsWith(QStringLiteral("Copiati 2 file in ")) &&
                     report.text.contains(QStringLiteral(", ciascuno verificato byte per byte:\n")) &&
                     report.text.contains(QStringLiteral("\n  PIANO.WAV\n")),
                 qPrintable(report.text));
    }

    // The import's summary and full report, then Map Keys' report on the kit
    // it wrote, in the language and its plural forms; English keeps its own
    // singular. Names from the files stay as they are.
    void theImportAndMapKeysReportsSpeakTheLanguage_data()
    {
        // The summary and detail texts are compared as whole lines; the mapping text must only
        // reach the end of its line.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("summary");  // lines the import's message holds
        QTest::addColumn<QString>("detail");       // a line of its full report
        QTest::addColumn<QString>("mapping");      // a line of Map Keys' report
        // The 67 comes from the files the test writes: the zone has its root at key 60 and covers
        // keys 0-127, so the furthest key is 127 - 60 = 67 semitones away, against 60 on the lower
        // side. One region plays on release, which calls for the singular "1 Zone".
        QTest::newRow("German")
            << "de_DE.UTF-8"
            << QStringList{"- Tasten um höchstens 67 Halbtöne transponiert, bei Tasten 0-127 von SOFTC3.WAV",
                           "- weggelassen: 1 Zone, die beim Loslassen der Taste spielt",
                           "- nicht importierte Opcodes: cutoff"}
            << "Region in Soft Keys.sfz, Zeile 2 (low.wav): sie spielt beim Loslassen der Taste"
            << "1 SOFTC3: KEY C3 aus dem smpl-Chunk von SOFTC3.WAV";
        QTest::newRow("English")
            << "en_US.UTF-8"
            << QStringList{"- keys transposed by at most 67 semitones, at keys 0-127 of SOFTC3.WAV",
                           "- left out: 1 zone played on key release", "- opcodes not imported: cutoff"}
            << "region at Soft Keys.sfz line 2 (low.wav): it plays on key release"
            << "1 SOFTC3: KEY C3 from the smpl chunk of SOFTC3.WAV";
    }
    void theImportAndMapKeysReportsSpeakTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, summary);
        QFETCH(QString, detail);
        QFETCH(QString, mapping);
        const InstalledTranslations translations{QLocale(lang)};
        QTemporaryDir source, out;
        testing_support::WriteFile(source.filePath(QStringLiteral("Soft Keys.sfz")),
                                   "<region> sample=low.wav pitch_keycenter=60 cutoff=300\n"
                                   "<region> sample=low.wav pitch_keycenter=60 trigger=release\n");
        // 261.63 Hz is middle C, MIDI key 60, so the tone agrees with pitch_keycenter=60.
        wavfixtures::WriteFile(QFile::encodeName(source.filePath(QStringLiteral("low.wav"))).toStdString(),
                               wavfixtures::Wav({}, wavfixtures::Tone(261.63, 0.5, 44100, 12000)));
        // Declared before the window, which keeps using it, so that it is destroyed after the
        // window.
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({source.filePath(QStringLiteral("Soft Keys.sfz"))});
        // The handler is registered first because the trigger below does not return until the
        // import dialog has been dealt with. It fills in the target folder and presses OK from
        // inside that call.
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            dialog.Folder->setText(out.filePath(QStringLiteral("Kit")));
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        const ScriptedDialogs::Message &imported = dialogs.messages.constLast();
        // Splitting into lines makes contains() match a whole line, so a summary line with extra
        // words at either end fails.
        const QStringList lines = imported.text.split('\n');
        for (const QString &line : summary) QVERIFY2(lines.contains(line), qPrintable(imported.text));
        QVERIFY2(imported.detail.split('\n').contains(detail), qPrintable(imported.detail));

        // Picks the first entry offered by Map Keys. The reference to the import's message points
        // into the list that this step appends to, so it must not be read from here on.
        dialogs.picks.enqueue(0);
        Widget<QAction>(form, "MnuMapKeys")->trigger();
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY2(dialogs.messages.constLast().text.contains(mapping + "\n"), qPrintable(dialogs.messages.constLast().text));
    }
};

QUORVEL_TEST(TranslationsTest);
QUORVEL_TEST(ProgramTranslationsTest);
#include "TranslationsTest.moc"
