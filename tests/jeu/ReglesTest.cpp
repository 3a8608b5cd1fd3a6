/*
 * Checks the rules of both games: the draws each one allows, the plates it holds, the list of its
 * draws and their weights, the canonical form of a set of positions, the target range and the
 * arithmetic of one step. Tables of written cases fix the edges. The tests on draws and on masks
 * go through a whole range instead and hold the results of separate functions against each other.
 * No test leaves state behind, so they can run in any order.
 */
#include "jeu/Regles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

namespace {

using jeu::Jeu;
using jeu::Tirage;

TEST(TiragePossible, EachValueAtMostAsOftenAsTheGameHoldsIt)
{
    struct Cas
    {
        Tirage Plaques;
        Jeu Regles;
        bool Possible;
    };
    // A pair of 25 fails where a pair of 10 passes, because the 24-plate game holds one of each
    // large value but two of each small one. The values 0, -25, 11 and 26 are on no plate and must
    // give false, not only those above the largest one.
    const Cas cas[] = {
        {{1, 3, 7, 25, 50, 100}, Jeu::Plaques28, true},
        {{1, 3, 7, 25, 50, 100}, Jeu::Plaques24, true},
        {{100, 100, 75, 75, 1, 1}, Jeu::Plaques28, true},
        {{25, 25, 1, 2, 3, 4}, Jeu::Plaques24, false},
        {{10, 10, 1, 2, 3, 4}, Jeu::Plaques24, true},
        {{1, 1, 1, 2, 3, 4}, Jeu::Plaques28, false},
        {{11, 1, 2, 3, 4, 5}, Jeu::Plaques28, false},
        {{0, 1, 2, 3, 4, 5}, Jeu::Plaques28, false},
        {{-25, 1, 2, 3, 4, 5}, Jeu::Plaques28, false},
        {{26, 1, 2, 3, 4, 5}, Jeu::Plaques24, false},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(jeu::TiragePossible(c.Plaques, c.Regles), c.Possible) << testing::PrintToString(
            c.Plaques) << " in the game of " << static_cast<int>(c.Regles);
}

TEST(Jeu, PlatesOfBothGames)
{
    // Both games hold the same 20 small plates, 1 to 10 twice each. The large ones make the
    // difference: 20 + 8 = 28 and 20 + 4 = 24.
    EXPECT_EQ(jeu::Reserve(Jeu::Plaques28).size(), 28u);
    EXPECT_EQ(jeu::Reserve(Jeu::Plaques24).size(), 24u);
    EXPECT_EQ(jeu::NbPlaquesDu(Jeu::Plaques24), 24);
    EXPECT_EQ(jeu::Reserve(Jeu::Plaques24, jeu::Sorte::Grandes),
        (std::vector<std::int32_t> {25, 50, 75, 100}));
    EXPECT_EQ(jeu::Reserve(Jeu::Plaques28, jeu::Sorte::Grandes),
        (std::vector<std::int32_t> {25, 25, 50, 50, 75, 75, 100, 100}));
    const std::vector<std::int32_t> petites = jeu::Reserve(Jeu::Plaques24, jeu::Sorte::Petites);
    EXPECT_EQ(petites, jeu::Reserve(Jeu::Plaques28, jeu::Sorte::Petites));
    ASSERT_EQ(petites.size(), 20u);
    EXPECT_EQ(petites.front(), 1);
    EXPECT_EQ(petites.back(), 10);
    EXPECT_TRUE(std::is_sorted(petites.begin(), petites.end()));
    EXPECT_EQ(jeu::JeuAPlaques(24), Jeu::Plaques24);
    EXPECT_EQ(jeu::JeuAPlaques(28), Jeu::Plaques28);
    // A count that neither game has gives no value, rather than the nearest game.
    EXPECT_EQ(jeu::JeuAPlaques(26), std::nullopt);
}

// Every draw once, and together they weigh all the ways of taking six of the game's plates.
TEST(Jeu, EveryDrawOfBothGamesOnceInIncreasingOrder)
{
    struct Cas
    {
        Jeu Regles;
        std::size_t NbTirages;
        std::uint64_t Facons; // C(28, 6), C(24, 6)
    };
    // The number of draws follows from how many pairs a draw has. With 14 values held twice: 3003
    // without a pair, 14 * 715 = 10010 with one, 91 * 66 = 6006 with two and 364 with three, 19383
    // in all. In the 24-plate game only the ten small values can pair: 3003 + 7150 + 2970 + 120 =
    // 13243.
    for (const Cas &c :
        {Cas {Jeu::Plaques28, 19383, 376740}, Cas {Jeu::Plaques24, 13243, 134596}}) {
        const std::vector<Tirage> tirages = jeu::TousLesTirages(c.Regles);
        EXPECT_EQ(tirages.size(), c.NbTirages);
        EXPECT_TRUE(std::is_sorted(tirages.begin(), tirages.end()));
        // Looks at neighbours only, so it proves that no draw comes twice only because the list
        // was found sorted just above.
        EXPECT_EQ(std::adjacent_find(tirages.begin(), tirages.end()), tirages.end());
        std::uint64_t facons = 0;
        for (const Tirage &t : tirages) {
            ASSERT_TRUE(std::is_sorted(t.begin(), t.end()));
            ASSERT_TRUE(jeu::TiragePossible(t, c.Regles));
            // A value held twice but drawn once can be taken in two ways, a pair in one. So 1 2 3
            // 4 5 6 weighs 2^6 = 64 and 1 1 2 2 3 3 weighs 1.
            facons += jeu::FaconsDeTirer(t, c.Regles);
        }
        EXPECT_EQ(facons, c.Facons);
    }
    EXPECT_EQ(jeu::FaconsDeTirer({25, 25, 1, 2, 3, 4}, Jeu::Plaques24), 0u);
    EXPECT_EQ(jeu::FaconsDeTirer({11, 1, 2, 3, 4, 5}, Jeu::Plaques28), 0u);
}

// Sets of the same values share one canonical form, which holds those values, and which takes
// the first positions of each value: the solver and the engine both count on it.
TEST(MasqueCanonique, OneFormPerMultisetOfValues)
{
    // Six 7s are a draw of neither game: the canonical form depends on equal values alone, not on
    // what a game holds.
    for (const Tirage &plaques : {Tirage {1, 2, 3, 4, 5, 6}, Tirage {5, 1, 5, 1, 25, 25},
             Tirage {7, 7, 7, 7, 7, 7}, Tirage {100, 3, 100, 3, 3, 100}}) {
        std::map<std::vector<std::int32_t>, unsigned> formes;
        for (unsigned masque = 0; masque < 64; ++masque) {
            std::vector<std::int32_t> valeurs;
            for (unsigned p = 0; p < 6; ++p)
                if (masque >> p & 1U)
                    valeurs.push_back(plaques[p]);
            std::sort(valeurs.begin(), valeurs.end());
            const unsigned canonique = jeu::MasqueCanonique(plaques, masque);
            // When the values are already in the map, emplace keeps the earlier form, and the next
            // check compares the new one with it. For 5 1 5 1 25 25, masks 0b000001 and 0b000100
            // both hold a single 5 and must give the same form.
            const auto [forme, nouvelle] = formes.emplace(valeurs, canonique);
            EXPECT_EQ(forme->second, canonique)
                << "mask " << masque << " of " << testing::PrintToString(plaques);
            if (!nouvelle)
                continue;
            for (unsigned p = 0; p < 6; ++p) {
                const bool pris = canonique >> p & 1U;
                // A position is taken only if every earlier position of its value is.
                for (unsigned q = 0; q < p && pris; ++q) {
                    if (plaques[q] == plaques[p]) {
                        EXPECT_TRUE(canonique >> q & 1U) << "mask " << masque;
                    }
                }
            }
            EXPECT_EQ(std::popcount(canonique), std::popcount(masque));
            // A canonical mask is its own canonical form, so applying the function again changes
            // nothing.
            EXPECT_EQ(jeu::MasqueCanonique(plaques, canonique), canonique);
        }
    }
}

TEST(Cibles, FromOneHundredToNineHundredNinetyNine)
{
    EXPECT_FALSE(jeu::CibleValide(99));
    EXPECT_TRUE(jeu::CibleValide(100));
    EXPECT_TRUE(jeu::CibleValide(999));
    EXPECT_FALSE(jeu::CibleValide(1000));
    EXPECT_EQ(jeu::NbCibles, 900);
}

} // namespace

// Every step gives a positive integer: a difference of equals or less, and a division with a
// remainder, are refused; the order of the operands matters.
TEST(Calculer, OnlyPositiveIntegersComeOut)
{
    using jeu::Operation;
    using jeu::Refus;
    struct Cas
    {
        std::int64_t A;
        Operation Op;
        std::int64_t B;
        std::int64_t Valeur;
        Refus Motif;
    };
    // In the refused rows the 0 is only a filler, since the value is compared when the reason is
    // Aucun. 4 : 100 is refused as inexact: its whole quotient is 0 and 4 remains.
    const Cas cas[] = {
        {75, Operation::Addition, 25, 100, Refus::Aucun},
        {8, Operation::Soustraction, 5, 3, Refus::Aucun},
        {3, Operation::Soustraction, 3, 0, Refus::NonPositif},
        {3, Operation::Soustraction, 8, 0, Refus::NonPositif},
        {75, Operation::Multiplication, 6, 450, Refus::Aucun},
        {100, Operation::Division, 4, 25, Refus::Aucun},
        {4, Operation::Division, 100, 0, Refus::Inexacte},
        {7, Operation::Division, 2, 0, Refus::Inexacte},
    };
    for (const Cas &c : cas) {
        const jeu::Resultat r = jeu::Calculer(c.A, c.Op, c.B);
        EXPECT_EQ(r.Motif, c.Motif) << c.A << jeu::Signe(c.Op) << c.B;
        if (c.Motif == Refus::Aucun) {
            EXPECT_EQ(r.Valeur, c.Valeur) << c.A << jeu::Signe(c.Op) << c.B;
        }
    }
}
