// Calibrates the difficulty levels on a game: scores a seeded sample of the game's random deals and
// writes the 20, 40, 60 and 80 % quantiles of the score as the C++ constants of
// analyse/Difficulte.cpp, then each level's share of the sample under them. The same arguments
// give the same output, whatever the number of threads.
//   calibrer_difficulte [--jeu 28|24] [N [GRAINE [FILS]]]   (defaults: 28 200000 1 2)
#include "analyse/Difficulte.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    std::optional<jeu::Jeu> regle = jeu::Jeu::Plaques28;
    if (argc > 2 && std::string_view(argv[1]) == "--jeu") {
        regle = jeu::JeuAPlaques(std::strtoll(argv[2], nullptr, 10));
        argv += 2;
        argc -= 2;
    }
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 200000;
    const std::uint64_t graine = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const unsigned nbFils
        = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 2;
    if (!regle || n < 5 || nbFils < 1) {
        std::fputs("calibrer_difficulte [--jeu 28|24] [N >= 5 [GRAINE [FILS >= 1]]]\n", stderr);
        return 2;
    }
    const int nbPlaques = static_cast<int>(*regle);

    // The deals are drawn in order first, so that the threads change nothing.
    analyse::Hasard hasard(graine);
    std::vector<analyse::Probleme> donnes(n);
    for (analyse::Probleme &d : donnes)
        d = analyse::DonneAuHasard(hasard, *regle);

    std::vector<int> scores(n);
    std::atomic<std::size_t> suivant {0};
    auto travail = [&] {
        for (std::size_t i; (i = suivant.fetch_add(1)) < n;)
            scores[i]
                = analyse::EvaluerDifficulte(donnes[i].Plaques, donnes[i].Cible, *regle).Score;
    };
    std::vector<std::jthread> fils;
    for (unsigned f = 1; f < nbFils; ++f)
        fils.emplace_back(travail);
    travail();
    fils.clear();

    std::vector<int> tries = scores;
    std::sort(tries.begin(), tries.end());
    std::array<int, analyse::NiveauExpert - 1> seuils {};
    for (std::size_t k = 0; k < seuils.size(); ++k)
        seuils[k] = tries[(k + 1) * n / analyse::NiveauExpert];

    std::printf("// %zu random deals of the %d-plate game from seed %llu\n", n, nbPlaques,
        static_cast<unsigned long long>(graine));
    std::printf("constexpr std::array<int, NiveauExpert - 1> Seuils%d {%d, %d, %d, %d};\n",
        nbPlaques, seuils[0], seuils[1], seuils[2], seuils[3]);
    std::array<std::size_t, analyse::NiveauExpert> parts {};
    for (const int s : scores)
        ++parts[static_cast<std::size_t>(
            std::upper_bound(seuils.begin(), seuils.end(), s) - seuils.begin())];
    for (std::size_t k = 0; k < parts.size(); ++k)
        std::printf("// niveau %zu : %.2f %%\n", k + 1,
            100.0 * static_cast<double>(parts[k]) / static_cast<double>(n));
    return 0;
}
