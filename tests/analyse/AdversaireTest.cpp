// The computer opponent: its strengths ordered on a fixed set of deals of each level, every
// calculation it gives checked and never better than the best possible, its plan replayed from
// its seed, and its answer when the clock stops.
#include "analyse/Adversaire.h"
#include "analyse/Difficulte.h"
#include "verification/Verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using analyse::ForceMax;
using analyse::ForceMin;
using analyse::PlanAdversaire;
using analyse::Trouvaille;

constexpr int NbForces = ForceMax - ForceMin + 1;
constexpr double Infini = std::numeric_limits<double>::infinity();

struct Donne
{
    analyse::Probleme Probleme;
    analyse::Difficulte Difficulte;
    std::vector<analyse::ValeurVisee> Valeurs;
};

// The first `n` random deals of each level from a fixed seed, with what the opponent may find on
// them: the same deals on every machine.
const std::vector<Donne> &Donnes()
{
    static const std::vector<Donne> donnes = [] {
        constexpr std::size_t N = 8;
        analyse::Hasard hasard(2026);
        std::vector<Donne> d;
        std::array<std::size_t, analyse::NiveauExpert> parNiveau {};
        while (d.size() < N * parNiveau.size()) {
            const analyse::Probleme p = analyse::DonneAuHasard(hasard);
            const analyse::Difficulte difficulte = analyse::EvaluerDifficulte(p.Plaques, p.Cible);
            if (parNiveau[static_cast<std::size_t>(difficulte.Niveau - 1)]++ < N)
                d.push_back({p, difficulte, analyse::ValeursVisees(p.Plaques, p.Cible)});
        }
        return d;
    }();
    return donnes;
}

constexpr std::uint64_t NbGraines = 16;

std::string Texte(const analyse::Solution &s)
{
    std::string texte;
    for (const std::string &etape : s.Etapes)
        texte += etape + '\n';
    return texte;
}

// What the strengths did on the deals of one level, over NbGraines seeds each.
struct Bilan
{
    std::array<double, NbForces> Exacts30 {}; // share of the exact counts found within 30 s
    std::array<double, NbForces> Mediane {}; // of the time of the first exact count (∞: none)
};

Bilan Mesurer(int niveau)
{
    Bilan bilan;
    for (int f = 0; f < NbForces; ++f) {
        std::vector<double> premiers;
        for (const Donne &d : Donnes()) {
            if (d.Difficulte.Niveau != niveau || d.Difficulte.Difference != 0)
                continue;
            for (std::uint64_t g = 0; g < NbGraines; ++g) {
                const PlanAdversaire plan
                    = analyse::PlanifierAdversaire(d.Valeurs, ForceMin + f, g);
                const bool exact
                    = !plan.Trouvailles.empty() && plan.Trouvailles.back().Difference == 0;
                premiers.push_back(exact ? plan.Trouvailles.back().Secondes : Infini);
            }
        }
        std::sort(premiers.begin(), premiers.end());
        const auto avant30 = std::upper_bound(premiers.begin(), premiers.end(), 30.0);
        const auto i = static_cast<std::size_t>(f);
        bilan.Exacts30[i] = double(avant30 - premiers.begin()) / double(premiers.size());
        bilan.Mediane[i] = premiers[premiers.size() / 2];
    }
    return bilan;
}

// A statistical test on fixed seeds, so that it gives the same verdict every time. Its tolerance:
// over 8 deals × 16 seeds a level, each strength finds the exact counts at least as often within
// 30 s as the strength below it, the median time of its first exact count is at most 0.8 times
// the weaker one's (the model's medians are 1.5 times apart or more, so sampling noise of up to
// half that gap passes), and the champion finds at least 30 points more of them than the beginner.
// Then the calibration's aims, on the same set: the champion finds at least 90 % of the counts of
// levels 1 to 3 within 30 s, the beginner at most 10 % of those that need six plates within 45 s.
TEST(Adversaire, OrdersTheStrengthsClearlyAndKeepsTheAims)
{
    for (int niveau = analyse::NiveauFacile; niveau <= analyse::NiveauExpert; ++niveau) {
        SCOPED_TRACE("niveau " + std::to_string(niveau));
        const Bilan b = Mesurer(niveau);
        for (std::size_t f = 1; f < NbForces; ++f) {
            EXPECT_GE(b.Exacts30[f], b.Exacts30[f - 1]) << "force " << f + ForceMin;
            if (std::isfinite(b.Mediane[f - 1])) {
                EXPECT_LE(b.Mediane[f], 0.8 * b.Mediane[f - 1]) << "force " << f + ForceMin;
            }
        }
        EXPECT_GE(b.Exacts30.back() - b.Exacts30.front(), 0.3);
        if (niveau <= 3) {
            EXPECT_GE(b.Exacts30.back(), 0.9);
        }
    }

    int six = 0, trouves = 0;
    for (const Donne &d : Donnes())
        if (d.Difficulte.Difference == 0 && d.Difficulte.PlaquesMin == analyse::NbPlaques)
            for (std::uint64_t g = 0; g < NbGraines; ++g) {
                ++six;
                const PlanAdversaire plan = analyse::PlanifierAdversaire(d.Valeurs, ForceMin, g);
                const Trouvaille *r = analyse::ReponseA(plan, 45);
                trouves += r && r->Difference == 0;
            }
    ASSERT_GT(six, 0);
    EXPECT_LE(double(trouves) / six, 0.1);
}

// Every trouvaille passes the checker with the value and distance it claims, none is closer than
// the best possible, each is closer and later than the one before, and only an exact count ends
// the plan.
TEST(Adversaire, FindsOnlyCheckedCalculationsNeverBetterThanTheBest)
{
    for (const Donne &d : Donnes()) {
        const analyse::Optimum optimum
            = analyse::ChercherOptimum(d.Probleme.Plaques, d.Probleme.Cible);
        for (int force = ForceMin; force <= ForceMax; ++force) {
            const PlanAdversaire plan = analyse::PlanifierAdversaire(d.Valeurs, force, 7);
            for (std::size_t i = 0; i < plan.Trouvailles.size(); ++i) {
                const Trouvaille &t = plan.Trouvailles[i];
                const verification::Verdict v
                    = verification::Verifier(d.Probleme.Plaques, d.Probleme.Cible, Texte(t.Calcul));
                ASSERT_TRUE(v.Valide()) << Texte(t.Calcul);
                EXPECT_EQ(v.Valeur, t.Calcul.Valeur);
                EXPECT_EQ(v.Difference, t.Difference);
                EXPECT_GE(t.Difference, optimum.Difference);
                EXPECT_GT(t.Secondes, 0);
                if (i > 0) {
                    EXPECT_LT(t.Difference, plan.Trouvailles[i - 1].Difference);
                    EXPECT_GE(t.Secondes, plan.Trouvailles[i - 1].Secondes);
                }
                EXPECT_EQ(t.Difference == 0, i + 1 == plan.Trouvailles.size() && t.Difference == 0);
            }
        }
    }
}

// The same arguments give the same plan, through either entry; another seed, another plan.
TEST(Adversaire, ReplaysItsPlanFromTheSeed)
{
    const jeu::Tirage plaques {1, 3, 7, 25, 50, 100};
    const auto valeurs = analyse::ValeursVisees(plaques, 423);
    const auto une = analyse::PlanifierAdversaire(plaques, 423, 3, 42);
    const auto deux = analyse::PlanifierAdversaire(valeurs, 3, 42);
    ASSERT_FALSE(une.Trouvailles.empty());
    ASSERT_EQ(une.Trouvailles.size(), deux.Trouvailles.size());
    for (std::size_t i = 0; i < une.Trouvailles.size(); ++i) {
        EXPECT_EQ(une.Trouvailles[i].Calcul.Etapes, deux.Trouvailles[i].Calcul.Etapes);
        EXPECT_EQ(une.Trouvailles[i].Secondes, deux.Trouvailles[i].Secondes);
    }
    EXPECT_NE(analyse::PlanifierAdversaire(valeurs, 3, 43).Trouvailles.front().Secondes,
        une.Trouvailles.front().Secondes);
}

// When the clock stops it answers with the last trouvaille found by then, nothing found later.
TEST(Adversaire, AnswersOnlyWithWhatItFoundBeforeTheClockStopped)
{
    PlanAdversaire plan;
    for (const auto &[difference, secondes] : {std::pair {8, 4.0}, {3, 12.5}, {0, 31.0}}) {
        Trouvaille t;
        t.Difference = difference;
        t.Secondes = secondes;
        plan.Trouvailles.push_back(t);
    }
    struct Cas
    {
        double Secondes;
        const Trouvaille *Attendue;
    };
    for (const Cas c : {Cas {0, nullptr}, {3.99, nullptr}, {4, &plan.Trouvailles[0]},
             {12.49, &plan.Trouvailles[0]}, {30, &plan.Trouvailles[1]}, {31, &plan.Trouvailles[2]},
             {1e9, &plan.Trouvailles[2]}})
        EXPECT_EQ(analyse::ReponseA(plan, c.Secondes), c.Attendue) << c.Secondes;
    const PlanAdversaire vide;
    EXPECT_EQ(analyse::ReponseA(vide, 60), nullptr);
}

} // namespace
