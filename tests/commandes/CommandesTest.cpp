/*
 * Checks the 28 plate boxes, the reading of ticked boxes into a draw, and the French text shown
 * for progress and answers. Relever stands in for the window by answering from a set of box names,
 * and Bloc chains Resoudre and LignesReponse so that a whole answer compares as a list of lines.
 */
#include "commandes/Commandes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace commandes {
namespace {

    TEST(CasesPlaques, WalkOrderIsIncreasingValueABeforeB)
    {
        std::set<std::string> noms;
        for (int k = 0; k < NbCases; ++k) {
            const CasePlaque &c = CasesPlaques[k];
            const std::string attendu
                = "CheckBox" + std::to_string(c.Valeur) + (k % 2 == 0 ? "a" : "b");
            EXPECT_EQ(c.Nom, attendu);
            if (k > 0) {
                // Equality is allowed because the a and b boxes of a pair share a value.
                EXPECT_LE(CasesPlaques[k - 1].Valeur, c.Valeur);
            }
            noms.insert(c.Nom);
        }
        // A value spread over four boxes would pass the loop, but its repeated names would shrink
        // the set.
        EXPECT_EQ(noms.size(), 28U);
    }

    // A name matching no box is silently never ticked, so a misspelt one lowers the count. lues
    // receives the indices in the order they are asked.
    std::optional<jeu::Tirage> Relever(
        const std::set<std::string> &cochees, std::vector<int> *lues = nullptr)
    {
        return RelevePlaques([&](int index) {
            if (lues)
                lues->push_back(index);
            return cochees.count(CasesPlaques[index].Nom) > 0;
        });
    }

    TEST(RelevePlaques, SixBoxesGiveSortedPlates)
    {
        EXPECT_EQ(Relever({"CheckBox100a", "CheckBox3a", "CheckBox25b", "CheckBox1b", "CheckBox7a",
                      "CheckBox50a"}),
            (jeu::Tirage {1, 3, 7, 25, 50, 100}));
        EXPECT_EQ(Relever({"CheckBox25a", "CheckBox25b", "CheckBox1a", "CheckBox2a", "CheckBox3a",
                      "CheckBox4a"}),
            (jeu::Tirage {1, 2, 3, 4, 25, 25}));
    }

    TEST(RelevePlaques, WrongCountIsRefusedAndTheWalkStopsAtTheSeventh)
    {
        EXPECT_EQ(Relever({"CheckBox1a", "CheckBox2a", "CheckBox3a", "CheckBox4a", "CheckBox5a"}),
            std::nullopt);
        EXPECT_EQ(Relever({}), std::nullopt);
        std::vector<int> lues;
        EXPECT_EQ(Relever({"CheckBox1a", "CheckBox1b", "CheckBox2a", "CheckBox2b", "CheckBox3a",
                              "CheckBox3b", "CheckBox4a", "CheckBox100b"},
                      &lues),
            std::nullopt);
        // Indices 0 to 6 are 1a, 1b, 2a, 2b, 3a, 3b, 4a, so CheckBox100b is never asked.
        EXPECT_EQ(lues.back(), 6) << "CheckBox4a is the seventh ticked box";
    }

    TEST(Textes, ProgressLines)
    {
        EXPECT_EQ(TitreEtape(1), "Avec 1 plaque");
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(TitreEtape(n), "Avec " + std::to_string(n) + " plaques");
        EXPECT_EQ(LigneOperations(1234567), "1234567 opérations examinées");
    }

    std::vector<std::string> Bloc(const jeu::Tirage &plaques, std::int32_t cible)
    {
        const auto reponse = Resoudre(plaques, cible);
        // A failed reservation shows up as a readable mismatch instead of dereferencing an empty
        // optional.
        if (!reponse)
            return {"tables not reserved"};
        return LignesReponse(*reponse);
    }

    TEST(Resoudre, ExactAndApproximateBlocks)
    {
        EXPECT_EQ(Bloc({1, 3, 7, 25, 50, 100}, 101),
            (std::vector<std::string> {"---- COMPTE EXACT ----", "", "1 + 100 = 101"}));
        // The target is itself a plate, so no operation follows the heading.
        EXPECT_EQ(Bloc({1, 3, 7, 25, 50, 100}, 100),
            (std::vector<std::string> {"---- COMPTE EXACT ----", ""}));
        // All six plates are used, and 999 - 81 = 918.
        EXPECT_EQ(Bloc({1, 1, 2, 2, 3, 3}, 999),
            (std::vector<std::string> {"---- COMPTE APPROCHANT ----", "", "1 + 2 = 3", "1 + 2 = 3",
                "3 * 3 = 9", "9 * 3 = 27", "27 * 3 = 81", "", "---- Différence = 918 ----"}));
    }

} // namespace
} // namespace commandes
