// What a player's answer could have been, on a table of player calculations: a prefix of a
// solution, its steps in another order, a near miss, an unrelated calculation, a refused one, an
// exact answer that is or is not the simplest.
#include "analyse/Conseil.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// 8 + 6 = 14, 14 + 4 = 18, 18 * 25 = 450, 450 + 3 = 453 is the simplest of 15.
constexpr jeu::Tirage Tirage453 {2, 3, 4, 6, 8, 25};
const std::string Simplest453 = "8 + 6 = 14 ; 14 + 4 = 18 ; 18 * 25 = 450 ; 450 + 3 = 453";
const std::string Techniques453
    = "Techniques : Multiplier puis ajuster, Construire le multiplicateur.";

// 75 * 10 = 750, 50 * 3 = 150, 750 + 150 = 900, 900 + 9 = 909, 909 - 5 = 904.
constexpr jeu::Tirage Tirage904 {3, 5, 9, 10, 50, 75};

struct Cas
{
    const char *Nom;
    jeu::Tirage Plaques;
    std::int32_t Cible;
    std::string Calcul;
    int EtapesCommunes;
    std::vector<std::string> Lignes;
};

const Cas Table[] = {
    // The multiplier built is done: what finishes is the adjustment.
    {"PrefixOfTheSimplest", Tirage453, 453, "8 + 6 = 14\n14 + 4 = 18\n18 * 25 = 450", 3,
        {"Jusqu'à 450, comme vous ; puis 450 + 3 = 453.", "Technique : Multiplier puis ajuster."}},
    {"NearMiss", Tirage453, 453, "8 + 6 = 14\n14 + 4 = 18\n18 * 25 = 450\n450 + 2 = 452", 3,
        {"Jusqu'à 450, comme vous ; puis 450 + 3 = 453.", "Technique : Multiplier puis ajuster."}},
    {"RefusedAfterOneStep", Tirage453, 453, "8 + 6 = 14\n14 * 100", 1,
        {"Jusqu'à 14, comme vous ; puis 14 + 4 = 18 ; 18 * 25 = 450 ; 450 + 3 = 453.",
            Techniques453}},
    // Another solution's start leads to that solution, not to the simplest.
    {"PrefixOfAnother", Tirage453, 453, "25 + 2 = 27\n27 - 8 = 19", 2,
        {"Jusqu'à 19, comme vous ; puis 19 * 6 = 114 ; 114 * 4 = 456 ; 456 - 3 = 453.",
            "Techniques : Multiplier puis ajuster, Dépasser puis retrancher, Ajuster puis "
            "multiplier."}},
    {"Unrelated", Tirage453, 453, "3 * 2 = 6", 0,
        {"Une voie : " + Simplest453 + ".", Techniques453}},
    {"NothingWritten", Tirage453, 453, "", 0, {"Une voie : " + Simplest453 + ".", Techniques453}},
    {"ExactNotTheSimplest", Tirage453, 453,
        "25 + 2 = 27\n27 - 8 = 19\n19 * 6 = 114\n114 * 4 = 456\n456 - 3 = 453", 5,
        {"La plus simple : " + Simplest453 + ".", Techniques453}},
    // The same solution written otherwise: on one line, regrouped, its steps in another order.
    {"TheSimplestOnOneLine", Tirage453, 453, "(8 + 6 + 4) * 25 + 3", 4,
        {"C'est la solution la plus simple.", Techniques453}},
    {"TheSimplestRegrouped", Tirage453, 453, "4 + 8 + 6 = 18\n18 * 25 = 450\n450 + 3", 4,
        {"C'est la solution la plus simple.", Techniques453}},
    {"TheSimplestPermuted", Tirage904, 904,
        "50 * 3 = 150\n75 * 10 = 750\n750 + 150 = 900\n900 + 9 = 909\n909 - 5 = 904", 5,
        {"C'est la solution la plus simple.",
            "Techniques : Multiplier puis ajuster, Les centaines puis le reste, Dépasser puis "
            "retrancher, Deux produits."}},
    // The same value from the same plates, by another way, accounts for the steps beneath it.
    {"SameStepAnotherWay", Tirage453, 453, "4 + 6 = 10\n10 + 8 = 18", 2,
        {"Jusqu'à 18, comme vous ; puis 18 * 25 = 450 ; 450 + 3 = 453.", Techniques453}},
    {"PermutedPrefix", Tirage904, 904, "50 * 3 = 150\n75 * 10 = 750", 2,
        {"Jusqu'à 150, comme vous ; puis 750 + 150 = 900 ; 900 + 9 = 909 ; 909 - 5 = 904.",
            "Techniques : Multiplier puis ajuster, Les centaines puis le reste, Dépasser puis "
            "retrancher, Deux produits."}},
};

void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.Nom;
}

class Conseil : public testing::TestWithParam<Cas>
{
};

TEST_P(Conseil, SaysWhereTheClosestSolutionPartsFromTheCalculation)
{
    const Cas &c = GetParam();
    const analyse::Conseil conseil = analyse::Conseiller(c.Plaques, c.Cible, c.Calcul);
    EXPECT_EQ(conseil.EtapesCommunes, c.EtapesCommunes);
    EXPECT_EQ(analyse::LignesConseil(conseil), c.Lignes);
}

INSTANTIATE_TEST_SUITE_P(Calculs, Conseil, testing::ValuesIn(Table),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

TEST(ConseilSansCompteExact, GivesTheNearestAndShowsStepsAsAsked)
{
    const analyse::Conseil conseil = analyse::Conseiller({1, 1, 2, 2, 3, 3}, 999, "3 * 3 = 9");
    EXPECT_FALSE(conseil.ReponseExacte);
    EXPECT_EQ(conseil.Proche.Valeur, 81);
    // The workshop writes the steps its own way.
    const auto lignes = analyse::LignesConseil(
        conseil, jeu::EnFrancais, [](const std::string &etape) { return '<' + etape + '>'; });
    ASSERT_FALSE(lignes.empty());
    EXPECT_TRUE(lignes.front().ends_with("<27 * 3 = 81>.")) << lignes.front();
}

} // namespace
