#include "jeu/Textes.h"

#include <gtest/gtest.h>

namespace {

TEST(Remplir, PutsEachValueInItsPlaceOnce)
{
    EXPECT_EQ(jeu::Remplir("Ligne %1 : %2", {"3", "texte"}), "Ligne 3 : texte");
    EXPECT_EQ(jeu::Remplir("%2 puis %1", {"a", "b"}), "b puis a");
    // A value is not read again, and a mark with no value stays as written.
    EXPECT_EQ(jeu::Remplir("%1 et %2", {"%2", "x"}), "%2 et x");
    EXPECT_EQ(jeu::Remplir("%1 et %3 %", {"a"}), "a et %3 %");
}

TEST(BlocReponse, ExactOrWithTheDifference)
{
    EXPECT_EQ(jeu::BlocReponse(0, {"25 - 7 = 18"}),
        (std::vector<std::string> {"---- COMPTE EXACT ----", "", "25 - 7 = 18"}));
    EXPECT_EQ(jeu::BlocReponse(918, {}),
        (std::vector<std::string> {
            "---- COMPTE APPROCHANT ----", "", "", "---- Différence = 918 ----"}));
}

TEST(MeilleurPossible, ExactOrWithinOnOneOrMorePlates)
{
    EXPECT_EQ(jeu::MeilleurPossible(0, 4), "Meilleur possible : compte exact avec 4 plaques");
    EXPECT_EQ(jeu::MeilleurPossible(0, 1), "Meilleur possible : compte exact avec 1 plaque");
    EXPECT_EQ(jeu::MeilleurPossible(3, 6), "Meilleur possible : à 3 près avec 6 plaques");
    EXPECT_EQ(jeu::MeilleurPossible(12, 1), "Meilleur possible : à 12 près avec 1 plaque");
    const auto anglais = [](const char *) -> std::string { return "Best: within %1 using %2"; };
    EXPECT_EQ(jeu::MeilleurPossible(3, 6, anglais), "Best: within 3 using 6");
}

TEST(EcrireCalcul, TheReadersDivisionSignBetweenSpacesOnly)
{
    const auto barre = [](const char *motif) -> std::string {
        return std::string_view(motif) == jeu::phrases::SigneDivision ? "/" : motif;
    };
    EXPECT_EQ(jeu::EcrireCalcul("100 : 4 = 25", barre), "100 / 4 = 25");
    EXPECT_EQ(jeu::EcrireCalcul("(8 : 2) : 2 + 1 : 1", barre), "(8 / 2) / 2 + 1 / 1");
    EXPECT_EQ(jeu::EcrireCalcul("75 * 6 = 450", barre), "75 * 6 = 450");
    EXPECT_EQ(jeu::EcrireCalcul("100 : 4 = 25"), "100 : 4 = 25");
}

} // namespace
