/*
 * Stores hand-built records in the solver's shared tables, then collects the lines written for a
 * chosen record and compares them word for word. The draw is loaded and level one seeded before
 * any step is registered, because a step refers to records already in the tables.
 */
#include "Aides.h"

#include <gtest/gtest.h>

namespace solveur {
namespace {

    std::vector<std::string> Lignes(RefCombinaison ref)
    {
        std::vector<std::string> lignes;
        EcrireSolution(ref, [&lignes](const std::string &l) { lignes.push_back(l); });
        return lignes;
    }

    // Reads both operands back from the tables, so they must be registered first. The plate sets
    // are merged by a bitwise or; the result is the caller's figure, not worked out here.
    Combinaison Etape(
        RefCombinaison gauche, RefCombinaison droite, CodeOperation operation, std::int32_t valeur)
    {
        const Combinaison a = LireCombinaison(gauche);
        const Combinaison b = LireCombinaison(droite);
        return {gauche, droite, static_cast<EnsemblePlaques>(a.Utilisees | b.Utilisees), a.Valeur,
            operation, b.Valeur, valeur};
    }

    TEST(EcrireSolution, WalksLeftSubtreeThenRightThenTheJoiningStep)
    {
        test::ChargerTirage({25, 7, 3, 2, 50, 100}, 108);
        InitialiserUnePlaque();
        EnregistrerCombinaison(Etape({1, 1}, {1, 2}, CodeOperation::Soustraction, 18)); // X: {2, 1}
        EnregistrerCombinaison(
            Etape({1, 3}, {1, 4}, CodeOperation::Multiplication, 6)); // Y: {2, 2}
        EnregistrerCombinaison(Etape({2, 1}, {2, 2}, CodeOperation::Multiplication, 108)); // Z
        // Z joins two records of two plates, so it is the first of level 4, and it hits the target
        // 108 exactly.
        ASSERT_EQ(MeilleureCombinaison, (RefCombinaison {4, 1}));

        EXPECT_EQ(Lignes({4, 1}),
            (std::vector<std::string> {"25 - 7 = 18", "3 * 2 = 6", "18 * 6 = 108"}));
        EXPECT_EQ(Lignes({2, 2}), (std::vector<std::string> {"3 * 2 = 6"}));
    }

    TEST(EcrireSolution, WritesTheFourOperatorsAndNothingForAPlate)
    {
        test::ChargerTirage({75, 25, 5, 5, 50, 100}, 999);
        InitialiserUnePlaque();
        EnregistrerCombinaison(Etape({1, 1}, {1, 2}, CodeOperation::Division, 3));
        EnregistrerCombinaison(Etape({1, 3}, {1, 4}, CodeOperation::Addition, 10));
        EXPECT_EQ(Lignes({2, 1}), (std::vector<std::string> {"75 : 25 = 3"}));
        EXPECT_EQ(Lignes({2, 2}), (std::vector<std::string> {"5 + 5 = 10"}));
        EXPECT_TRUE(Lignes({1, 6}).empty());
    }

} // namespace
} // namespace solveur
