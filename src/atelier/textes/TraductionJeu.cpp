#include "TraductionJeu.h"

#include "jeu/Textes.h"

#include <QCoreApplication>

std::string TraduireJeu(const char *motif)
{
    return QCoreApplication::translate("jeu", motif).toStdString();
}

QString TexteCalcul(const std::string &calcul)
{
    return QString::fromStdString(jeu::EcrireCalcul(calcul, TraduireJeu));
}
