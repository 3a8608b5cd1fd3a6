#include "Textes.h"

#include <string>

namespace jeu {

std::string EnFrancais(const char *motif)
{
    return motif;
}

std::string Remplir(std::string_view motif, std::initializer_list<std::string_view> valeurs)
{
    std::string texte;
    for (std::size_t i = 0; i < motif.size(); ++i) {
        const char suivant = i + 1 < motif.size() ? motif[i + 1] : '\0';
        const auto rang = static_cast<std::size_t>(suivant - '1');
        if (motif[i] == '%' && suivant >= '1' && suivant <= '9' && rang < valeurs.size()) {
            texte += valeurs.begin()[rang];
            ++i;
        } else {
            texte += motif[i];
        }
    }
    return texte;
}

std::string Dire(
    Traduction traduction, const char *motif, std::initializer_list<std::string_view> valeurs)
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
    if (difference == 0)
        return nbPlaques > 1 ? Dire(traduction, phrases::MeilleurExact, {plaques})
                             : Dire(traduction, phrases::MeilleurExactUne);
    const std::string ecart = std::to_string(difference);
    return nbPlaques > 1 ? Dire(traduction, phrases::MeilleurApproche, {ecart, plaques})
                         : Dire(traduction, phrases::MeilleurApprocheUne, {ecart});
}

} // namespace jeu
