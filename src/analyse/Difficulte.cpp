// The rating of a puzzle (see Difficulte.h).
#include "Difficulte.h"

#include "jeu/Textes.h"

#include <algorithm>
#include <cmath>

namespace analyse {

namespace {

    // Computed by scripts/calibrer-difficulte (tools/CalibrerDifficulte.cpp) from N = 200,000
    // random deals of each game drawn from seed 1, its defaults: the 20, 40, 60 and 80 % quantiles
    // of the score. Under them the sample's levels hold 19.83, 20.02, 20.12, 19.91 and 20.12 % (28
    // plates), 19.89, 20.07, 19.90, 19.77 and 20.36 % (24 plates).
    constexpr std::array<int, NiveauExpert - 1> Seuils28 {808, 930, 1050, 1220};
    constexpr std::array<int, NiveauExpert - 1> Seuils24 {812, 944, 1057, 1227};

    constexpr int SolutionsRares = 1024; // from there on, more solutions make it no easier

    const char *EnLettres(int n)
    {
        constexpr const char *Nombres[] = {"zéro", "une", "deux", "trois", "quatre", "cinq", "six"};
        return Nombres[std::clamp(n, 0, NbPlaques)];
    }

    std::vector<std::string> Raisons(const Difficulte &d)
    {
        std::vector<std::string> raisons;
        if (d.Difference > 0)
            raisons.emplace_back("pas de compte exact");
        if (d.PlaquesMin == 1)
            raisons.emplace_back("une plaque suffit");
        else
            raisons.push_back(std::string(EnLettres(d.PlaquesMin))
                + (d.PlaquesMin <= 3 ? " plaques suffisent" : " plaques nécessaires"));
        if (d.Solutions == 1)
            raisons.emplace_back("une seule solution");
        else if (d.Solutions <= 5)
            raisons.push_back("seulement " + std::to_string(d.Solutions) + " solutions");
        else if (d.Solutions >= 100)
            raisons.emplace_back("beaucoup de solutions");
        else
            raisons.push_back(std::to_string(d.Solutions) + " solutions");
        if (d.Cout <= 6)
            raisons.emplace_back("calcul simple");
        else if (d.Cout >= 18)
            raisons.emplace_back("calcul de tête lourd");
        return raisons;
    }

} // namespace

int ScoreDifficulte(int plaquesMin, std::int64_t solutions, int cout, std::int32_t difference)
{
    // In tenths, so that the levels' shares of the game come close to a fifth each.
    const double moitiesManquantes = std::log2(static_cast<double>(SolutionsRares))
        - std::log2(static_cast<double>(std::clamp<std::int64_t>(solutions, 1, SolutionsRares)));
    int score
        = 100 * plaquesMin + 20 * cout + static_cast<int>(std::lround(40 * moitiesManquantes));
    if (difference > 0)
        score += 600 + 50 * std::min(difference, 10);
    return score;
}

const std::array<int, NiveauExpert - 1> &SeuilsDifficulte(Jeu jeu)
{
    return jeu == Jeu::Plaques24 ? Seuils24 : Seuils28;
}

int NiveauDuScore(int score, Jeu jeu)
{
    const std::array<int, NiveauExpert - 1> &seuils = SeuilsDifficulte(jeu);
    return NiveauFacile
        + static_cast<int>(std::upper_bound(seuils.begin(), seuils.end(), score) - seuils.begin());
}

const char *NomNiveau(int niveau)
{
    return jeu::phrases::NomsNiveaux[std::clamp(niveau, NiveauFacile, NiveauExpert) - NiveauFacile];
}

Difficulte EvaluerDifficulte(const Tirage &plaques, std::int32_t cible, Jeu jeu)
{
    // Only the count and the simplest solution are needed.
    const Toutes toutes = ChercherToutes(plaques, cible, 1);
    Difficulte d;
    d.Difference = toutes.Difference;
    d.Solutions = toutes.Nombre;
    if (!toutes.Solutions.empty()) {
        d.PlaquesMin = toutes.Solutions.front().NbPlaques;
        d.Cout = toutes.Solutions.front().Cout;
    }
    d.Score = ScoreDifficulte(d.PlaquesMin, d.Solutions, d.Cout, d.Difference);
    d.Niveau = NiveauDuScore(d.Score, jeu);
    d.Raisons = Raisons(d);
    return d;
}

Probleme DonneAuHasard(Hasard &hasard, Jeu jeu)
{
    std::vector<std::int32_t> reserve = jeu::Reserve(jeu);
    Probleme donne;
    // The first six places of a Fisher-Yates shuffle.
    for (std::size_t i = 0; i < donne.Plaques.size(); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(hasard.Sous(reserve.size() - i));
        std::swap(reserve[i], reserve[j]);
        donne.Plaques[i] = reserve[i];
    }
    std::sort(donne.Plaques.begin(), donne.Plaques.end());
    donne.Cible = CibleMin + static_cast<std::int32_t>(hasard.Sous(NbCibles));
    return donne;
}

} // namespace analyse
