// The rating of a puzzle: its measures on puzzles whose counts are known, the levels increasing
// with every measure that makes a puzzle harder, each game's calibrated thresholds found again on
// another sample of that game, and the puzzle setter's problems of a given level.
#include "analyse/Difficulte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using analyse::Difficulte;
using analyse::EvaluerDifficulte;
using analyse::NiveauExpert;
using analyse::NiveauFacile;

struct Connu
{
    const char *Nom;
    jeu::Tirage Plaques;
    std::int32_t Cible;
    int PlaquesMin;
    std::int64_t Solutions;
    std::int32_t Difference;
    const char *Raison; // one of the reasons given
};

// The counts of ChercherToutes, some of them known from the analysis tests; the plates of the
// first two checked by hand: 100 is a plate, 110 is 100 + 10.
const Connu Connus[] = {
    {"TargetIsAPlate", {5, 10, 25, 50, 75, 100}, 100, 1, 0, 0, "une plaque suffit"},
    {"TwoPlates", {1, 10, 25, 50, 75, 100}, 110, 2, 0, 0, "deux plaques suffisent"},
    {"Example423", {1, 3, 7, 25, 50, 100}, 423, 6, 2, 0, "seulement 2 solutions"},
    {"OneSolution899", {6, 8, 10, 50, 75, 100}, 899, 0, 1, 0, "une seule solution"},
    {"SixPlates149", {1, 1, 2, 4, 4, 8}, 149, 6, 0, 0, "six plaques nécessaires"},
    {"Many120", {1, 5, 7, 9, 10, 100}, 120, 0, 202, 0, "beaucoup de solutions"},
    {"Many408", {1, 2, 6, 8, 9, 50}, 408, 0, 171, 0, "beaucoup de solutions"},
    {"NoExactCount", {1, 1, 2, 2, 3, 3}, 999, 0, 0, 918, "pas de compte exact"},
};

class Mesures : public testing::TestWithParam<Connu>
{
};

TEST_P(Mesures, AreTheEnginesAndGiveTheirReasons)
{
    const Connu &c = GetParam();
    const Difficulte d = EvaluerDifficulte(c.Plaques, c.Cible);
    const analyse::Toutes toutes = analyse::ChercherToutes(c.Plaques, c.Cible);
    ASSERT_FALSE(toutes.Solutions.empty());
    EXPECT_EQ(d.PlaquesMin, toutes.Solutions.front().NbPlaques);
    EXPECT_EQ(d.Cout, toutes.Solutions.front().Cout);
    EXPECT_EQ(d.Solutions, toutes.Nombre);
    EXPECT_EQ(d.Difference, toutes.Difference);
    if (c.PlaquesMin > 0) {
        EXPECT_EQ(d.PlaquesMin, c.PlaquesMin);
    }
    if (c.Solutions > 0) {
        EXPECT_EQ(d.Solutions, c.Solutions);
    }
    EXPECT_EQ(d.Difference, c.Difference);
    EXPECT_EQ(d.Score, analyse::ScoreDifficulte(d.PlaquesMin, d.Solutions, d.Cout, d.Difference));
    EXPECT_EQ(d.Niveau, analyse::NiveauDuScore(d.Score));
    if (*c.Raison != '\0') {
        EXPECT_NE(std::find(d.Raisons.begin(), d.Raisons.end(), c.Raison), d.Raisons.end())
            << testing::PrintToString(d.Raisons);
    }
    // The order of the plates changes nothing.
    jeu::Tirage renverse = c.Plaques;
    std::reverse(renverse.begin(), renverse.end());
    EXPECT_EQ(EvaluerDifficulte(renverse, c.Cible).Score, d.Score);
}

INSTANTIATE_TEST_SUITE_P(Connus, Mesures, testing::ValuesIn(Connus),
    [](const testing::TestParamInfo<Connu> &info) { return std::string(info.param.Nom); });

TEST(Niveaux, TheEasiestAndTheHardestPuzzlesAreAtTheEnds)
{
    EXPECT_EQ(EvaluerDifficulte({5, 10, 25, 50, 75, 100}, 100).Niveau, NiveauFacile);
    EXPECT_EQ(EvaluerDifficulte({1, 1, 2, 2, 3, 3}, 999).Niveau, NiveauExpert);
    EXPECT_EQ(EvaluerDifficulte({1, 1, 2, 4, 4, 8}, 149).Niveau, NiveauExpert);
}

TEST(Niveaux, RiseWithEveryMeasureThatMakesAPuzzleHarder)
{
    for (const jeu::Jeu regle : {jeu::Jeu::Plaques28, jeu::Jeu::Plaques24}) {
        const auto &seuils = analyse::SeuilsDifficulte(regle);
        EXPECT_TRUE(std::is_sorted(seuils.begin(), seuils.end()));
        EXPECT_EQ(std::adjacent_find(seuils.begin(), seuils.end()), seuils.end());
        int precedent = NiveauFacile;
        for (int score = 0; score <= 3000; ++score) {
            const int niveau = analyse::NiveauDuScore(score, regle);
            EXPECT_GE(niveau, precedent) << score;
            EXPECT_LE(niveau, NiveauExpert);
            precedent = niveau;
        }
        EXPECT_EQ(analyse::NiveauDuScore(0, regle), NiveauFacile);
        EXPECT_EQ(precedent, NiveauExpert);
    }

    using analyse::ScoreDifficulte;
    for (const std::int64_t solutions : {1, 2, 7, 100, 5000})
        for (int plaques = 1; plaques <= jeu::NbPlaques; ++plaques)
            for (int cout = 0; cout <= 30; cout += 5) {
                const int score = ScoreDifficulte(plaques, solutions, cout, 0);
                if (plaques < jeu::NbPlaques) {
                    EXPECT_LT(score, ScoreDifficulte(plaques + 1, solutions, cout, 0));
                }
                EXPECT_LT(score, ScoreDifficulte(plaques, solutions, cout + 1, 0));
                EXPECT_LT(score, ScoreDifficulte(plaques, solutions, cout, 1));
                EXPECT_LE(ScoreDifficulte(plaques, solutions, cout, 3),
                    ScoreDifficulte(plaques, solutions, cout, 4));
                if (solutions < 1024) {
                    EXPECT_GT(score, ScoreDifficulte(plaques, solutions * 2, cout, 0));
                }
            }
}

// Each game's thresholds came from 200,000 of its deals drawn from seed 1
// (scripts/calibrer-difficulte); on 2,000 others each level must hold a fifth of them within 4
// points (more than four standard deviations of such a sample), rated on that game's thresholds.
class CalibrageDuJeu : public testing::TestWithParam<jeu::Jeu>
{
};

TEST_P(CalibrageDuJeu, EachLevelHoldsAFifthOfAnotherSampleOfTheGame)
{
    constexpr int N = 2000;
    const jeu::Jeu regle = GetParam();
    analyse::Hasard hasard(20261217);
    std::array<int, NiveauExpert> parts {};
    for (int i = 0; i < N; ++i) {
        const analyse::Probleme p = analyse::DonneAuHasard(hasard, regle);
        ASSERT_TRUE(jeu::TiragePossible(p.Plaques, regle));
        ASSERT_TRUE(jeu::CibleValide(p.Cible));
        ++parts[static_cast<std::size_t>(EvaluerDifficulte(p.Plaques, p.Cible, regle).Niveau - 1)];
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        EXPECT_GE(parts[k], N * 16 / 100) << "niveau " << k + 1;
        EXPECT_LE(parts[k], N * 24 / 100) << "niveau " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Jeux, CalibrageDuJeu,
    testing::Values(jeu::Jeu::Plaques28, jeu::Jeu::Plaques24),
    [](const testing::TestParamInfo<jeu::Jeu> &info) {
        return "Plaques" + std::to_string(static_cast<int>(info.param));
    });

TEST(Calibrage, ASeedAlwaysGivesTheSameDeals)
{
    analyse::Hasard a(5), b(5);
    for (int i = 0; i < 50; ++i) {
        const analyse::Probleme p = analyse::DonneAuHasard(a);
        const analyse::Probleme q = analyse::DonneAuHasard(b);
        EXPECT_EQ(p.Plaques, q.Plaques);
        EXPECT_EQ(p.Cible, q.Cible);
    }
}

// On the thresholds of the game asked for: the 24-plate game's are its own.
TEST(Generer, GivesAProblemOfTheLevelAsked)
{
    struct Demande
    {
        std::uint64_t Graine;
        jeu::Jeu Regles;
        int Grandes; // -1: any number
    };
    for (int niveau = NiveauFacile; niveau <= NiveauExpert; ++niveau)
        for (const Demande &d : {Demande {0, jeu::Jeu::Plaques28, -1},
                 Demande {42, jeu::Jeu::Plaques28, 2}, Demande {7, jeu::Jeu::Plaques24, -1}}) {
            analyse::Exigences e;
            e.Niveau = niveau;
            e.Regles = d.Regles;
            if (d.Grandes >= 0)
                e.Grandes = d.Grandes;
            const analyse::Generation g = analyse::Generer(e, d.Graine);
            ASSERT_EQ(g.Issue, analyse::IssueGeneration::Trouve) << niveau;
            EXPECT_TRUE(jeu::TiragePossible(g.Resultat.Plaques, d.Regles));
            EXPECT_EQ(
                EvaluerDifficulte(g.Resultat.Plaques, g.Resultat.Cible, d.Regles).Niveau, niveau);
            const analyse::Generation encore = analyse::Generer(e, d.Graine);
            EXPECT_EQ(encore.Resultat.Plaques, g.Resultat.Plaques);
            EXPECT_EQ(encore.Resultat.Cible, g.Resultat.Cible);
        }
}

} // namespace
