/*
 * Checks the sentences shown to the reader, first in French, then through a translation function
 * given as the last argument. Patterns carry marks such as %1 that are filled with values once the
 * pattern has been translated, and number words are translated on their own before they go in. The
 * sentences about impossible draws come from a table of cases that is also held against the rule
 * in TiragePossible. The last test compares the filling done at compile time with the one done at
 * run time.
 */
#include "jeu/Textes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The English of the workshop's translation for the patterns these tests read, the others left in
// French: enough to show that every word of a sentence goes through the translation.
std::string Anglais(const char *motif)
{
    // The keys are views so that a lookup compares the text. With plain pointers as keys it would
    // compare addresses, and the same words stored elsewhere would not be found.
    static const std::map<std::string_view, const char *> Traductions {
        {jeu::phrases::TropDePlaques,
            "Impossible draw: %1 %2 plates, the %3-plate game has only %4."},
        {jeu::phrases::NomJeuDeChaque, "%1 plates (%2 of each)"}, {"deux", "two"},
        {"trois", "three"}};
    const auto trouvee = Traductions.find(motif);
    return trouvee == Traductions.end() ? motif : trouvee->second;
}

TEST(Remplir, PutsEachValueInItsPlaceOnce)
{
    EXPECT_EQ(jeu::Remplir("Ligne %1 : %2", {"3", "texte"}), "Ligne 3 : texte");
    // The digit chooses the value, not the place of the mark, so a translation may put the values
    // in another order.
    EXPECT_EQ(jeu::Remplir("%2 puis %1", {"a", "b"}), "b puis a");
    // A value is not read again, and a mark with no value stays as written.
    EXPECT_EQ(jeu::Remplir("%1 et %2", {"%2", "x"}), "%2 et x");
    EXPECT_EQ(jeu::Remplir("%1 et %3 %", {"a"}), "a et %3 %");
}

TEST(BlocReponse, ExactOrWithTheDifference)
{
    EXPECT_EQ(jeu::BlocReponse(0, {"25 - 7 = 18"}),
        (std::vector<std::string> {"---- COMPTE EXACT ----", "", "25 - 7 = 18"}));
    // With no step to show, two empty lines follow each other: the one under the heading and the
    // one before the difference.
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
    // This translation ignores the pattern it is given, so the result shows which value goes with
    // which mark: the difference in %1, the number of plates in %2.
    const auto anglais = [](const char *) -> std::string { return "Best: within %1 using %2"; };
    EXPECT_EQ(jeu::MeilleurPossible(3, 6, anglais), "Best: within 3 using 6");
}

TEST(EcrireCalcul, TheReadersDivisionSignBetweenSpacesOnly)
{
    // Translates the division sign alone and gives back other patterns unchanged. The comparison
    // goes through a view so that it reads the characters, not the address.
    const auto barre = [](const char *motif) -> std::string {
        return std::string_view(motif) == jeu::phrases::SigneDivision ? "/" : motif;
    };
    EXPECT_EQ(jeu::EcrireCalcul("100 : 4 = 25", barre), "100 / 4 = 25");
    EXPECT_EQ(jeu::EcrireCalcul("(8 : 2) : 2 + 1 : 1", barre), "(8 / 2) / 2 + 1 / 1");
    EXPECT_EQ(jeu::EcrireCalcul("75 * 6 = 450", barre), "75 * 6 = 450");
    EXPECT_EQ(jeu::EcrireCalcul("100 : 4 = 25"), "100 : 4 = 25");
}

struct CasTirage
{
    // Becomes the end of the test's name, so it must be unique in the list and made of letters,
    // digits and underscores only.
    const char *Nom;
    jeu::Tirage Plaques;
    jeu::Jeu Regle;
    std::string Phrase; // empty for a draw the game allows
};

// GoogleTest finds this by the argument's type and prints the case by its name. Without it, the
// raw bytes of the structure would be shown.
void PrintTo(const CasTirage &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

class TiragesImpossibles : public testing::TestWithParam<CasTirage>
{
};

// The sentence names the first plate, in the draw's order, that the game lacks or holds fewer of,
// and is empty exactly for the draws the game allows.
TEST_P(TiragesImpossibles, SaysWhichPlateTheGameLacks)
{
    const CasTirage &cas = GetParam();
    EXPECT_EQ(jeu::TirageImpossible(cas.Plaques, cas.Regle), cas.Phrase);
    // Holds the table itself against the rule: a row whose sentence is empty for a refused draw,
    // or filled for an allowed one, fails here even if the sentence matches.
    EXPECT_EQ(cas.Phrase.empty(), jeu::TiragePossible(cas.Plaques, cas.Regle));
}

// In 5 5 5 0 100 100 three things are wrong for the 24-plate game, and the sentence must name the
// 5, met first. The pair of 100 appears once for each game, refused with 24 plates and allowed
// with 28.
INSTANTIATE_TEST_SUITE_P(Jeux, TiragesImpossibles,
    testing::Values(
        CasTirage {"ThreeLargeAmong28", {100, 1, 100, 2, 100, 3}, jeu::Jeu::Plaques28,
            "Tirage impossible : trois plaques 100, le jeu à 28 plaques n'en a que deux."},
        CasTirage {"TwoLargeAmong24", {1, 2, 3, 4, 100, 100}, jeu::Jeu::Plaques24,
            "Tirage impossible : deux plaques 100, le jeu à 24 plaques n'en a qu'une seule."},
        CasTirage {"ThreeSmallAmong24", {7, 1, 7, 2, 7, 3}, jeu::Jeu::Plaques24,
            "Tirage impossible : trois plaques 7, le jeu à 24 plaques n'en a que deux."},
        CasTirage {"SixSmallAmong28", {5, 5, 5, 5, 5, 5}, jeu::Jeu::Plaques28,
            "Tirage impossible : six plaques 5, le jeu à 28 plaques n'en a que deux."},
        CasTirage {"NoPlateAmong28", {1, 2, 3, 4, 5, 11}, jeu::Jeu::Plaques28,
            "Tirage impossible : 11 n'est pas une plaque du jeu."},
        CasTirage {"NoPlateAmong24", {30, 2, 3, 4, 5, 6}, jeu::Jeu::Plaques24,
            "Tirage impossible : 30 n'est pas une plaque du jeu."},
        CasTirage {"FirstWrongPlateInTheDrawsOrder", {5, 5, 5, 0, 100, 100}, jeu::Jeu::Plaques24,
            "Tirage impossible : trois plaques 5, le jeu à 24 plaques n'en a que deux."},
        CasTirage {"TwoLargeAmong28", {1, 2, 3, 4, 100, 100}, jeu::Jeu::Plaques28, ""},
        CasTirage {"TwoOfEachSmallAmong24", {1, 1, 10, 10, 9, 9}, jeu::Jeu::Plaques24, ""}),
    [](const testing::TestParamInfo<CasTirage> &info) { return std::string(info.param.Nom); });

TEST(TirageImpossible, EveryWordInTheReadersLanguage)
{
    // Three lookups build this sentence: the pattern, then "trois" and "deux" each on its own. The
    // numbers 100 and 28 go in as digits.
    EXPECT_EQ(jeu::TirageImpossible({100, 100, 100, 1, 2, 3}, jeu::Jeu::Plaques28, Anglais),
        "Impossible draw: three 100 plates, the 28-plate game has only two.");
    // The number is given as text and quoted as written. 4294967297 is 2^32 + 1, which cut to 32
    // bits would be 1, a real plate.
    EXPECT_EQ(jeu::PasUnePlaque("4294967297"),
        "Tirage impossible : 4294967297 n'est pas une plaque du jeu.");
}

TEST(NomJeu, EachGameWithWhatItHoldsOfAValue)
{
    EXPECT_EQ(jeu::NomJeu(jeu::Jeu::Plaques28), "28 plaques (deux de chaque)");
    EXPECT_EQ(jeu::NomJeu(jeu::Jeu::Plaques24), "24 plaques (une seule grande de chaque)");
    EXPECT_EQ(jeu::NomJeu(jeu::Jeu::Plaques28, Anglais), "28 plates (two of each)");
}

TEST(NombreEnLettres, TwoToTenInWordsOthersInDigits)
{
    EXPECT_EQ(jeu::NombreEnLettres(2), "deux");
    EXPECT_EQ(jeu::NombreEnLettres(7), "sept");
    EXPECT_EQ(jeu::NombreEnLettres(10), "dix");
    EXPECT_EQ(jeu::NombreEnLettres(1), "1");
    EXPECT_EQ(jeu::NombreEnLettres(11), "11");
    EXPECT_EQ(jeu::NombreEnLettres(3, Anglais), "three");
}

// A sentence filled at compile time is the one Remplir fills at run time.
TEST(PhraseFixe, FillsAsRemplirDoes)
{
    // Mixes numbers and texts as values. %1 is filled twice, the empty text for %4 leaves two
    // spaces in a row, and %9, which has no value, stays as written.
    static constexpr jeu::PhraseFixe Phrase {
        "de %1 à %2, %3 plaques, %1 encore, %4 et %9 %", {jeu::CibleMin, -42, "six", ""}};
    static_assert(std::string_view(Phrase) == "de 100 à -42, six plaques, 100 encore,  et %9 %");
    EXPECT_EQ(std::string_view(Phrase),
        jeu::Remplir("de %1 à %2, %3 plaques, %1 encore, %4 et %9 %", {"100", "-42", "six", ""}));
    // Reads one past the end of the view on purpose: the terminating zero must be there for the
    // data to serve as a C string.
    EXPECT_EQ(std::string_view(Phrase).data()[std::string_view(Phrase).size()], '\0');
}

} // namespace
