#include "Lecons.h"

#include <algorithm>
#include <array>
#include <optional>

namespace analyse {

namespace {

    // Enough deals for every level of every technique but the rarest pairs; the search stops
    // earlier once each level has its puzzle.
    constexpr int DonnesEssayees = 300;

    // The simplest solution uses the technique; the cheap test, made first.
    bool ParLaPlusSimple(const Tirage &plaques, std::int32_t cible, Technique technique)
    {
        const Optimum optimum = ChercherOptimum(plaques, cible);
        return optimum.Difference == 0
            && Utilise(Classer(plaques, optimum.LaPlusSimple.Etapes), technique);
    }

} // namespace

bool DemandeTechnique(const Tirage &plaques, std::int32_t cible, Technique technique)
{
    if (ParLaPlusSimple(plaques, cible, technique))
        return true;
    const Toutes toutes = ChercherToutes(plaques, cible);
    return toutes.Difference == 0 && !toutes.Solutions.empty()
        && std::all_of(toutes.Solutions.begin(), toutes.Solutions.end(),
            [&](const Solution &s) { return Utilise(Classer(plaques, s.Etapes), technique); });
}

std::vector<Exercice> ExercicesDeLecon(Technique technique, Jeu jeu)
{
    // One seed a lesson and a game.
    Hasard hasard(0x4C45434F4E53ull + 16 * static_cast<std::uint64_t>(technique)
        + static_cast<std::uint64_t>(jeu));
    std::array<std::optional<Exercice>, NbExercicesMax> parNiveau;
    int trouves = 0;
    for (int i = 0; i < DonnesEssayees && trouves < NbExercicesMax; ++i) {
        const Probleme p = DonneAuHasard(hasard, jeu);
        // Only the simplest solution is asked here: a puzzle that needs the technique through
        // every solution alone is found by DemandeTechnique, at a price the search cannot pay.
        if (!ParLaPlusSimple(p.Plaques, p.Cible, technique))
            continue;
        const int niveau = EvaluerDifficulte(p.Plaques, p.Cible, jeu).Niveau;
        auto &place = parNiveau[static_cast<std::size_t>(niveau - NiveauFacile)];
        if (!place) {
            place = Exercice {p, niveau};
            ++trouves;
        }
    }
    std::vector<Exercice> exercices;
    for (const auto &e : parNiveau)
        if (e)
            exercices.push_back(*e);
    return exercices;
}

} // namespace analyse
