#include "TraductionVues.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallerTraductionVues(QCoreApplication &application, const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::French)
        return false;
    auto *traducteur = new QTranslator(&application);
    if (!traducteur->load(QStringLiteral(":/i18n/vues_en.qm"))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}
