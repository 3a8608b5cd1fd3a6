/*
 * Picks the language from a locale: the default locale is settled first, then the views' texts,
 * then Qt's French file or the embedded English one.
 */
#include "Traductions.h"

#include "atelier/vues/TraductionVues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool ParleFrancais(const QLocale &locale)
{
    return locale.language() == QLocale::C || locale.language() == QLocale::French;
}

bool InstallerTraductions(QCoreApplication &application, const QLocale &locale)
{
    // Numbers and dates are written the French way under the C locale too.
    if (locale.language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InstallerTraductionVues(application, locale);
    auto *traducteur = new QTranslator(&application);
    const bool charge = ParleFrancais(locale)
        ? traducteur->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        : traducteur->load(QStringLiteral(":/i18n/atelier_en.qm"));
    // installTranslator keeps just the pointer, so a loaded translator lives on as the
    // application's child, while one that failed has no use.
    if (charge)
        QCoreApplication::installTranslator(traducteur);
    else
        delete traducteur;
    return charge;
}
