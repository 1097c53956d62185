/*
 * Loads a translation catalogue for a locale and installs it in the application object, which must
 * exist by then.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

static QTranslator *Install(const QLocale &locale, const QString &catalogue, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Failing to load and failing to install both end in null. An installed translator lives on as
    // a child of the application.
    if (translator->load(locale, catalogue, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

QTranslator *InstallQtTranslations(const QLocale &locale)
{
    // "qt" brings qtbase and the other modules' catalogues along.
    return Install(locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator *InstallProgramTranslations(const QLocale &locale)
{
    return Install(locale, QStringLiteral("quorvel"), QStringLiteral(":/translations"));
}
