/*
 * Loads the views' English texts and runs the sentences built by the game code through Qt's
 * translations.
 */
#include "TraductionVues.h"

#include "jeu/Textes.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallerTraductionVues(QCoreApplication &application, const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::French)
        return false;
    // The application owns the translator as its parent, which keeps it alive; installing it takes
    // no ownership.
    auto *traducteur = new QTranslator(&application);
    if (!traducteur->load(QStringLiteral(":/i18n/vues_en.qm"))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

// Without a matching translation Qt returns the pattern itself, which then shows as written.
std::string TraduireJeu(const char *motif)
{
    return QCoreApplication::translate("jeu", motif).toStdString();
}

QString TexteJeu(jeu::Jeu jeu)
{
    return QString::fromStdString(jeu::NomJeu(jeu, TraduireJeu));
}

QString TexteEnLettres(int nombre)
{
    return QString::fromStdString(jeu::NombreEnLettres(nombre, TraduireJeu));
}

QString TexteCalcul(const std::string &calcul)
{
    return QString::fromStdString(jeu::EcrireCalcul(calcul, TraduireJeu));
}
