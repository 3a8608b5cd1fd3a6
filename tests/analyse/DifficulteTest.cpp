// The rating of a puzzle: its measures on puzzles whose counts are known, the levels increasing
// with every measure that makes a puzzle harder, each game's calibrated thresholds found again on
// another sample of that game, and the puzzle setter's problems of a given level.
#include "analyse/Difficulte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// Puzzles on the edges of the rating, each with its score, its level and every reason a player
// reads: in each game a score on each threshold (808, 930, 1050, 1220 with 28 plates; 812, 944,
// 1057, 1227 with 24) and one below it (1055 below 1057: none of 2,000,000 deals of the 24-plate
// game scored 1056); and each reason at the value where it starts (100 solutions, three plates,
// cost 6 or 18, five solutions) beside the value next to it. Found by rating seeded random deals
// (analyse::DonneAuHasard); a recalibration moves the thresholds, and these rows with them.
struct Bord
{
    const char *Nom;
    jeu::Jeu Regles;
    jeu::Tirage Plaques;
    std::int32_t Cible;
    int Score;
    int Niveau;
    std::vector<std::string> Raisons;
};

using jeu::Jeu;

const Bord Bords[] = {
    {"Plaques28Below808", Jeu::Plaques28, {2, 4, 6, 10, 75, 100}, 692, 807, 1,
        {"quatre plaques nécessaires", "40 solutions"}},
    {"Plaques28At808", Jeu::Plaques28, {5, 6, 7, 8, 50, 75}, 312, 808, 2,
        {"quatre plaques nécessaires", "28 solutions"}},
    {"Plaques28Below930", Jeu::Plaques28, {1, 2, 3, 4, 7, 25}, 291, 929, 2,
        {"cinq plaques nécessaires", "39 solutions"}},
    {"Plaques28At930", Jeu::Plaques28, {1, 2, 4, 8, 8, 100}, 149, 930, 3,
        {"cinq plaques nécessaires", "19 solutions"}},
    {"Plaques28Below1050", Jeu::Plaques28, {1, 2, 2, 9, 50, 100}, 375, 1049, 3,
        {"cinq plaques nécessaires", "39 solutions", "calcul de tête lourd"}},
    {"Plaques28At1050", Jeu::Plaques28, {4, 5, 7, 7, 8, 10}, 445, 1050, 4,
        {"cinq plaques nécessaires", "19 solutions"}},
    {"Plaques28Below1220", Jeu::Plaques28, {6, 8, 25, 50, 50, 75}, 246, 1219, 4,
        {"cinq plaques nécessaires", "23 solutions", "calcul de tête lourd"}},
    {"Plaques28At1220", Jeu::Plaques28, {3, 5, 8, 8, 9, 25}, 886, 1220, 5,
        {"cinq plaques nécessaires", "une seule solution"}},
    {"Plaques24Below812", Jeu::Plaques24, {1, 3, 9, 10, 25, 75}, 187, 811, 1,
        {"cinq plaques nécessaires", "beaucoup de solutions"}},
    {"Plaques24At812", Jeu::Plaques24, {3, 5, 5, 7, 8, 9}, 285, 812, 2,
        {"quatre plaques nécessaires", "52 solutions"}},
    {"Plaques24Below944", Jeu::Plaques24, {2, 6, 7, 8, 9, 10}, 784, 943, 2,
        {"cinq plaques nécessaires", "43 solutions"}},
    {"Plaques24At944", Jeu::Plaques24, {3, 6, 8, 9, 75, 100}, 474, 944, 3,
        {"quatre plaques nécessaires", "21 solutions"}},
    {"Plaques24Below1057", Jeu::Plaques24, {1, 2, 4, 6, 10, 25}, 984, 1055, 3,
        {"cinq plaques nécessaires", "35 solutions", "calcul de tête lourd"}},
    {"Plaques24At1057", Jeu::Plaques24, {1, 3, 5, 7, 8, 10}, 896, 1057, 4,
        {"cinq plaques nécessaires", "6 solutions"}},
    {"Plaques24Below1227", Jeu::Plaques24, {5, 9, 10, 25, 50, 75}, 799, 1226, 4,
        {"pas de compte exact", "trois plaques suffisent", "beaucoup de solutions"}},
    {"Plaques24At1227", Jeu::Plaques24, {4, 5, 7, 7, 8, 9}, 491, 1227, 5,
        {"six plaques nécessaires", "seulement 5 solutions"}},
    {"Exactly100Solutions", Jeu::Plaques28, {2, 4, 5, 6, 9, 100}, 168, 734, 1,
        {"quatre plaques nécessaires", "beaucoup de solutions"}},
    {"Solutions99", Jeu::Plaques28, {1, 2, 5, 6, 75, 100}, 475, 655, 1,
        {"trois plaques suffisent", "99 solutions"}},
    {"ThreePlates", Jeu::Plaques28, {3, 4, 8, 25, 50, 100}, 325, 589, 1,
        {"trois plaques suffisent", "beaucoup de solutions"}},
    {"FourPlates", Jeu::Plaques28, {1, 9, 10, 50, 50, 100}, 508, 888, 2,
        {"quatre plaques nécessaires", "7 solutions"}},
    {"FiveSolutions", Jeu::Plaques28, {5, 6, 9, 9, 50, 75}, 533, 1187, 4,
        {"six plaques nécessaires", "seulement 5 solutions"}},
    {"SixSolutions", Jeu::Plaques28, {3, 8, 9, 10, 75, 100}, 439, 1277, 5,
        {"six plaques nécessaires", "6 solutions", "calcul de tête lourd"}},
    {"Cost6", Jeu::Plaques28, {1, 7, 10, 25, 100, 100}, 224, 800, 1,
        {"quatre plaques nécessaires", "8 solutions", "calcul simple"}},
    {"Cost7", Jeu::Plaques28, {3, 4, 5, 8, 10, 100}, 810, 604, 1,
        {"trois plaques suffisent", "60 solutions"}},
    {"Cost17", Jeu::Plaques28, {2, 5, 7, 10, 25, 100}, 536, 1092, 4,
        {"cinq plaques nécessaires", "13 solutions"}},
    {"Cost18", Jeu::Plaques28, {1, 1, 2, 2, 3, 75}, 208, 1320, 5,
        {"six plaques nécessaires", "seulement 2 solutions", "calcul de tête lourd"}},
};

// A failure names its row, not the row's bytes.
void PrintTo(const Bord &bord, std::ostream *os)
{
    *os << bord.Nom;
}

class SurLesBords : public testing::TestWithParam<Bord>
{
};

TEST_P(SurLesBords, RateAsTheyShould)
{
    const Bord &b = GetParam();
    const Difficulte d = EvaluerDifficulte(b.Plaques, b.Cible, b.Regles);
    EXPECT_EQ(d.Score, b.Score);
    EXPECT_EQ(d.Niveau, b.Niveau) << "score " << d.Score;
    EXPECT_EQ(d.Raisons, b.Raisons);
}

INSTANTIATE_TEST_SUITE_P(Bords, SurLesBords, testing::ValuesIn(Bords),
    [](const testing::TestParamInfo<Bord> &info) { return std::string(info.param.Nom); });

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
