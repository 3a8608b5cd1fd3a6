/*
 * Hands TraduireJeu as a callback to the wording functions of jeu and converts their results to
 * QString; a pattern without a translation comes back unchanged.
 */
#include "TraductionJeu.h"

#include "jeu/Textes.h"

#include <QCoreApplication>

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
