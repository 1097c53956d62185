// Qt's own texts (standard buttons, file dialogs) in the user's language.
#include "app/Translations.h"
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void aLanguageWithoutCataloguesLoadsNothing()
    {
        QCOMPARE(InstallQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
    }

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
        const std::unique_ptr<QTranslator> translator(InstallQtTranslations(locale));
        QVERIFY2(translator, "Qt's translations are missing (Debian package qt6-translations-l10n)");
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QString(cancel).remove('&'));
        QCoreApplication::removeTranslator(translator.get());
    }
};

QUORVEL_TEST(TranslationsTest);
#include "TranslationsTest.moc"
