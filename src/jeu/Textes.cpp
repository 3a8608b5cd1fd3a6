/*
 * Builds the French or translated text shown to the reader by filling patterns with values. A
 * sentence passes through Dire, which translates the pattern before Remplir inserts the values, so
 * a translation may place %1 and %2 in its own order. No language is stored: each caller passes a
 * Traduction, while the answer block takes none.
 */
#include "Textes.h"

#include <algorithm>
#include <string>

namespace jeu {

std::string EnFrancais(const char *motif)
{
    return motif;
}

std::string Remplir(std::string_view motif, std::initializer_list<ValeurPhrase> valeurs)
{
    std::string texte;
    ParcourirMotif(motif, valeurs, [&texte](std::string_view morceau) { texte += morceau; });
    return texte;
}

std::string Dire(
    Traduction traduction, const char *motif, std::initializer_list<ValeurPhrase> valeurs)
{
    return Remplir(traduction(motif), valeurs);
}

std::string LigneDifference(std::int64_t difference)
{
    return "---- Différence = " + std::to_string(difference) + " ----";
}

std::vector<std::string> BlocReponse(
    std::int64_t difference, const std::vector<std::string> &etapes)
{
    std::vector<std::string> lignes;
    lignes.emplace_back(difference == 0 ? EnteteExact : EnteteApprochant);
    lignes.emplace_back();
    lignes.insert(lignes.end(), etapes.begin(), etapes.end());
    // With two steps, an exact answer gives four lines and an approximate one six.
    if (difference != 0) {
        lignes.emplace_back();
        lignes.push_back(LigneDifference(difference));
    }
    return lignes;
}

std::string EcrireCalcul(std::string_view calcul, Traduction traduction)
{
    const std::string signe = ' ' + traduction(phrases::SigneDivision) + ' ';
    std::string texte;
    for (std::size_t debut = 0;;) {
        const std::size_t trouve = calcul.find(" : ", debut);
        // On the last piece `trouve` is npos, and substr cuts the oversized length at the end of
        // the text. For "100 : 4 = 25", the first piece is "100", then `debut` is 6 and the rest
        // is "4 = 25".
        texte += calcul.substr(debut, trouve - debut);
        if (trouve == std::string_view::npos)
            return texte;
        texte += signe;
        debut = trouve + 3;
    }
}

std::string MeilleurPossible(std::int64_t difference, int nbPlaques, Traduction traduction)
{
    const std::string plaques = std::to_string(nbPlaques);
    // The singular patterns have "1 plaque" written in them, so they receive no plate count.
    if (difference == 0)
        return nbPlaques > 1 ? Dire(traduction, phrases::MeilleurExact, {plaques})
                             : Dire(traduction, phrases::MeilleurExactUne);
    const std::string ecart = std::to_string(difference);
    return nbPlaques > 1 ? Dire(traduction, phrases::MeilleurApproche, {ecart, plaques})
                         : Dire(traduction, phrases::MeilleurApprocheUne, {ecart});
}

std::string NombreEnLettres(std::int64_t nombre, Traduction traduction)
{
    const char *mot = MotDuNombre(nombre);
    return mot ? traduction(mot) : std::to_string(nombre);
}

std::string NomJeu(Jeu jeu, Traduction traduction)
{
    // The first large value stands for all of them when choosing the name.
    const int deChaque = Exemplaires(ValeursGrandes.front(), jeu);
    if (deChaque == 1)
        return Dire(traduction, phrases::NomJeuUneGrande, {NbPlaquesDu(jeu)});
    return Dire(traduction, phrases::NomJeuDeChaque,
        {NbPlaquesDu(jeu), NombreEnLettres(deChaque, traduction)});
}

std::string TirageImpossible(const Tirage &plaques, Jeu jeu, Traduction traduction)
{
    for (const std::int32_t valeur : plaques) {
        // Counts over the whole draw, so the first plate of an excess value already reports it:
        // three 100s against two allowed give 3 > 2 at once.
        const std::int64_t pris = std::count(plaques.begin(), plaques.end(), valeur);
        const int permis = Exemplaires(valeur, jeu);
        if (pris <= permis)
            continue;
        // Must come before the wording by number, which supposes that the game holds the value.
        if (permis == 0)
            return Dire(traduction, phrases::PasUnePlaque, {valeur});
        // At least one is allowed here, so `pris` is two or more and the plural "plaques" fits.
        const std::string nombre = NombreEnLettres(pris, traduction);
        if (permis == 1)
            return Dire(traduction, phrases::TropDePlaquesUne, {nombre, valeur, NbPlaquesDu(jeu)});
        return Dire(traduction, phrases::TropDePlaques,
            {nombre, valeur, NbPlaquesDu(jeu), NombreEnLettres(permis, traduction)});
    }
    return {};
}

std::string PasUnePlaque(std::string_view valeur, Traduction traduction)
{
    return Dire(traduction, phrases::PasUnePlaque, {valeur});
}

} // namespace jeu
