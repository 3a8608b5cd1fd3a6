/*
 * Board changes go through the Construction first, and only a success rewrites the text from the
 * steps and announces it; typed text goes the other way, kept as written while the steps follow
 * it.
 */
#include "Calcul.h"

namespace atelier {

void Calcul::Commencer(const jeu::Tirage &plaques)
{
    LaConstruction.Commencer(plaques);
    LeTexte.clear();
    emit Commence();
}

std::optional<jeu::Resultat> Calcul::Appliquer(int gauche, jeu::Operation operation, int droite)
{
    auto resultat = LaConstruction.Appliquer(gauche, operation, droite);
    // A refused step still goes back to the caller with its motive, but the text stays and nothing
    // is emitted.
    if (resultat && resultat->Motif == jeu::Refus::Aucun)
        Change();
    return resultat;
}

bool Calcul::Annuler()
{
    if (!LaConstruction.Annuler())
        return false;
    Change();
    return true;
}

bool Calcul::Refaire()
{
    if (!LaConstruction.Refaire())
        return false;
    Change();
    return true;
}

bool Calcul::Recommencer()
{
    if (!LaConstruction.Recommencer())
        return false;
    Change();
    return true;
}

void Calcul::Ecrire(const QString &texte)
{
    LeTexte = texte;
    emit Ecrit(LaConstruction.SuivreTexte(texte));
}

void Calcul::Change()
{
    LeTexte = LaConstruction.Texte();
    emit Construit(LeTexte);
}

} // namespace atelier
