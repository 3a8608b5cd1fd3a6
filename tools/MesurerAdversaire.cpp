// Measures the computer opponent at each strength on seeded random deals of each level of the
// 28-plate game: the share of exact counts it finds within 30 s and 45 s, the mean distance of its
// answer at 30 s (on the deals where every strength has one), how often it has none then, the
// median time of its first exact count, and how often it finds a count that needs six plates.
// Prints the table of docs/adversaire.md. The same arguments give the same output, whatever the
// number of threads.
//   mesurer_adversaire [N [GRAINE [FILS]]]   (defaults: 1000 1 2; N deals of each level)
#include "analyse/Adversaire.h"
#include "analyse/Difficulte.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

namespace {

constexpr int NbForces = analyse::ForceMax - analyse::ForceMin + 1;
constexpr int NbNiveaux = analyse::NiveauExpert;
constexpr double Infini = std::numeric_limits<double>::infinity();

struct Donne
{
    analyse::Probleme Probleme;
    analyse::Difficulte Difficulte;
};

// What one strength did on one deal.
struct Mesure
{
    double PremierExact = Infini; // seconds
    int Distance30 = -1; // of the answer at 30 s; -1: none
    bool Exact30 = false, Exact45 = false;
};

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return Infini;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const std::size_t n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000;
    const std::uint64_t graine = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const unsigned nbFils
        = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 2;
    if (n < 1 || nbFils < 1) {
        std::fputs("mesurer_adversaire [N >= 1 [GRAINE [FILS >= 1]]]\n", stderr);
        return 2;
    }

    // The first N random deals of each level, drawn in order.
    analyse::Hasard hasard(graine);
    std::vector<Donne> donnes;
    std::array<std::size_t, NbNiveaux> parNiveau {};
    while (donnes.size() < n * NbNiveaux) {
        const analyse::Probleme p = analyse::DonneAuHasard(hasard);
        const analyse::Difficulte d = analyse::EvaluerDifficulte(p.Plaques, p.Cible);
        if (parNiveau[static_cast<std::size_t>(d.Niveau - 1)]++ < n)
            donnes.push_back({p, d});
    }

    std::vector<std::array<Mesure, NbForces>> mesures(donnes.size());
    std::atomic<std::size_t> suivant {0};
    auto travail = [&] {
        for (std::size_t i; (i = suivant.fetch_add(1)) < donnes.size();) {
            const auto valeurs
                = analyse::ValeursVisees(donnes[i].Probleme.Plaques, donnes[i].Probleme.Cible);
            for (int f = 0; f < NbForces; ++f) {
                const auto plan
                    = analyse::PlanifierAdversaire(valeurs, analyse::ForceMin + f, graine + i);
                Mesure &m = mesures[i][static_cast<std::size_t>(f)];
                if (!plan.Trouvailles.empty() && plan.Trouvailles.back().Difference == 0)
                    m.PremierExact = plan.Trouvailles.back().Secondes;
                if (const auto *r = analyse::ReponseA(plan, 30))
                    m.Distance30 = r->Difference;
                m.Exact30 = m.PremierExact <= 30;
                m.Exact45 = m.PremierExact <= 45;
            }
        }
    };
    std::vector<std::jthread> fils;
    for (unsigned f = 1; f < nbFils; ++f)
        fils.emplace_back(travail);
    travail();
    fils.clear();

    std::printf(
        "| Niveau | Force | Exacts en 30 s | Exacts en 45 s | Distance moyenne à 30 s | Sans "
        "réponse à 30 s | Premier exact (médiane) |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int niveau = 1; niveau <= NbNiveaux; ++niveau)
        for (int f = 0; f < NbForces; ++f) {
            std::size_t exacts = 0, trouves30 = 0, trouves45 = 0, reponses = 0, sans = 0;
            double distances = 0;
            std::vector<double> premiers;
            for (std::size_t i = 0; i < donnes.size(); ++i) {
                if (donnes[i].Difficulte.Niveau != niveau)
                    continue;
                const Mesure &m = mesures[i][static_cast<std::size_t>(f)];
                if (donnes[i].Difficulte.Difference == 0) {
                    ++exacts;
                    trouves30 += m.Exact30;
                    trouves45 += m.Exact45;
                    premiers.push_back(m.PremierExact);
                }
                if (m.Distance30 < 0)
                    ++sans;
                // The distances are compared on the deals where every strength has an answer.
                const bool tous = std::all_of(mesures[i].begin(), mesures[i].end(),
                    [](const Mesure &autre) { return autre.Distance30 >= 0; });
                if (tous) {
                    ++reponses;
                    distances += m.Distance30;
                }
            }
            const double mediane = Mediane(premiers);
            char texteMediane[32];
            if (std::isinf(mediane))
                std::snprintf(texteMediane, sizeof texteMediane, "—");
            else
                std::snprintf(texteMediane, sizeof texteMediane, "%.1f s", mediane);
            const double total = double(n);
            std::printf("| %d | %d | %.1f %% | %.1f %% | %.2f | %.1f %% | %s |\n", niveau,
                analyse::ForceMin + f, exacts ? 100.0 * double(trouves30) / double(exacts) : 0.0,
                exacts ? 100.0 * double(trouves45) / double(exacts) : 0.0,
                reponses ? distances / double(reponses) : 0.0, 100.0 * double(sans) / total,
                texteMediane);
        }

    // The counts that need six plates, whatever the level.
    std::printf("\n| Force | Comptes de six plaques trouvés en 45 s |\n|---|---|\n");
    for (int f = 0; f < NbForces; ++f) {
        std::size_t six = 0, trouves = 0;
        for (std::size_t i = 0; i < donnes.size(); ++i)
            if (donnes[i].Difficulte.Difference == 0 && donnes[i].Difficulte.PlaquesMin == 6) {
                ++six;
                trouves += mesures[i][static_cast<std::size_t>(f)].Exact45;
            }
        std::printf("| %d | %.1f %% (%zu comptes) |\n", analyse::ForceMin + f,
            six ? 100.0 * double(trouves) / double(six) : 0.0, six);
    }
    return 0;
}
