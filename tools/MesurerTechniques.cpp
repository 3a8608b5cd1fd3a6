// Measures how often each technique is met: draws seeded random deals of each game, rates each
// one, and for each difficulty level gives the share of the simplest solutions (of the closest
// value) that use each technique, as a Markdown table for docs/techniques.md. The same arguments
// give the same output.
//   mesurer_techniques [N [GRAINE]]   (defaults: 2000 1): N deals of each game
#include "analyse/Difficulte.h"
#include "analyse/Techniques.h"

#include <array>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2000;
    const std::uint64_t graine = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (n < 1) {
        std::fputs("mesurer_techniques [N >= 1 [GRAINE]]\n", stderr);
        return 2;
    }
    for (const jeu::Jeu regle : jeu::Jeux) {
        constexpr int NbNiveaux = analyse::NiveauExpert;
        std::array<std::size_t, NbNiveaux + 1> donnes {};
        std::array<std::array<std::size_t, analyse::NbTechniques + 1>, NbNiveaux + 1> comptes {};
        analyse::Hasard hasard(graine);
        for (std::size_t i = 0; i < n; ++i) {
            const analyse::Probleme p = analyse::DonneAuHasard(hasard, regle);
            const int niveau = analyse::EvaluerDifficulte(p.Plaques, p.Cible, regle).Niveau;
            const analyse::Optimum optimum = analyse::ChercherOptimum(p.Plaques, p.Cible);
            const analyse::Techniques t = analyse::Classer(p.Plaques, optimum.LaPlusSimple.Etapes);
            for (const std::size_t ligne : {std::size_t {0}, static_cast<std::size_t>(niveau)}) {
                ++donnes[ligne];
                for (std::size_t k = 0; k < analyse::NbTechniques; ++k)
                    comptes[ligne][k] += t.test(k);
                comptes[ligne][analyse::NbTechniques] += t.none();
            }
        }
        std::printf("\nJeu de %d plaques, %zu donnes, graine %llu\n\n| niveau | donnes |",
            static_cast<int>(regle), n, static_cast<unsigned long long>(graine));
        for (const analyse::Technique t : analyse::ToutesLesTechniques)
            std::printf(" %s |", analyse::CodeTechnique(t).data());
        std::printf(" aucune |\n|---|---|");
        for (std::size_t k = 0; k <= analyse::NbTechniques; ++k)
            std::printf("---|");
        std::printf("\n");
        for (int niveau = 1; niveau <= NbNiveaux + 1; ++niveau) {
            const std::size_t ligne = niveau <= NbNiveaux ? static_cast<std::size_t>(niveau) : 0;
            if (niveau <= NbNiveaux)
                std::printf("| %d %s | %zu |", niveau, analyse::NomNiveau(niveau), donnes[ligne]);
            else
                std::printf("| tous | %zu |", donnes[ligne]);
            for (std::size_t k = 0; k <= analyse::NbTechniques; ++k)
                std::printf(" %.0f %% |",
                    donnes[ligne] == 0 ? 0.0
                                       : 100.0 * static_cast<double>(comptes[ligne][k])
                            / static_cast<double>(donnes[ligne]));
            std::printf("\n");
        }
    }
    return 0;
}
