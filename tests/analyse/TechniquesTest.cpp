// The classifier of techniques on hand-made calculations: one or more for each technique, a few
// that use none, and the lines as the engine and as a player write them.
#include "analyse/Techniques.h"
#include "analyse/Analyse.h"
#include "verification/Verification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using analyse::Technique;

// Feeds written calculations to the classifier and compares the techniques it reports with the
// expected ones. Each table entry becomes a test of its own: the entry gives the plates and the
// lines, the parameterised test classifies them, and both sides are turned into sorted codes
// before they are compared. Two further tests check the library's own data: the lesson example of
// each technique against the verifier, the solver and the classifier, and the codes in both
// directions.
struct Cas
{
    const char *Nom;
    jeu::Tirage Plaques;
    std::vector<std::string> Etapes;
    // The order is free, since both sides are sorted, but a technique listed twice would count
    // twice, as repeats are kept.
    std::vector<Technique> Attendues;
};

constexpr auto Multiplier = Technique::MultiplierPuisAjuster;
constexpr auto Centaines = Technique::CentainesEtReste;
constexpr auto Depasser = Technique::DepasserPuisRetrancher;
constexpr auto Ajuster = Technique::AjusterPuisMultiplier;
constexpr auto Construit = Technique::MultiplicateurConstruit;
constexpr auto DeuxProduits = Technique::DeuxProduits;
constexpr auto Diviser = Technique::Diviser;

// The expectations are complete: a technique found but not listed fails just as a missing one
// does. For 25 * 7 = 175 then 175 - 6 = 169, both Multiplier and Depasser are expected, whereas 8
// * 5 = 40 then 75 + 40 = 115 expects nothing.
const Cas Table[] = {
    {"ProductThenAdded", {1, 2, 6, 7, 9, 25}, {"25 * 7 = 175", "175 + 9 = 184"}, {Multiplier}},
    {"ProductThenTakenBack", {1, 2, 6, 7, 9, 25},
        {"25 * 7 = 175", "175 - 6 = 169", "169 - 2 = 167"}, {Multiplier, Depasser}},
    {"HundredsThenTheRest", {2, 4, 6, 8, 25, 100}, {"100 * 4 = 400", "400 + 6 = 406"},
        {Multiplier, Centaines}},
    {"HundredPlateThenABuiltRest", {4, 7, 7, 9, 9, 100},
        {"9 + 7 = 16", "16 * 4 = 64", "64 + 100 = 164"}, {Centaines, Construit}},
    {"HundredsFromTwoProducts", {3, 5, 9, 10, 50, 75},
        {"75 * 10 = 750", "50 * 3 = 150", "750 + 150 = 900", "900 + 9 = 909", "909 - 5 = 904"},
        {Multiplier, Centaines, Depasser, DeuxProduits}},
    {"PastTheTargetWithAPlate", {3, 4, 7, 9, 25, 75}, {"75 * 7 = 525", "525 - 25 = 500"},
        {Multiplier, Depasser}},
    {"LargePlateAdjustedThenMultiplied", {1, 4, 6, 7, 8, 75}, {"75 - 6 = 69", "69 * 7 = 483"},
        {Ajuster}},
    {"AdjustedThenMultipliedTwice", {3, 4, 5, 6, 25, 50},
        {"25 + 3 = 28", "28 * 6 = 168", "168 * 4 = 672", "672 + 5 = 677"}, {Multiplier, Ajuster}},
    {"MultiplierOfSmallPlates", {3, 4, 8, 9, 10, 25}, {"9 + 8 = 17", "17 * 25 = 425"}, {Construit}},
    {"MultiplierOfAProductLessOne", {1, 1, 2, 4, 4, 8},
        {"4 * 4 = 16", "16 - 1 = 15", "8 + 2 = 10", "15 * 10 = 150", "150 - 1 = 149"},
        {Multiplier, Depasser, Construit}},
    {"TwoProductsTakenApart", {2, 3, 6, 8, 25, 100},
        {"100 * 8 = 800", "25 * 6 = 150", "800 - 150 = 650"}, {Multiplier, Depasser, DeuxProduits}},
    {"DivisionFirst", {2, 3, 4, 8, 50, 100}, {"50 : 2 = 25", "25 + 100 = 125"},
        {Centaines, Diviser}},
    {"DivisionLast", {1, 4, 6, 25, 75, 100}, {"100 - 1 = 99", "99 * 75 = 7425", "7425 : 25 = 297"},
        {Ajuster, Diviser}},
    // None of them.
    {"PlatesAddedUp", {3, 3, 8, 10, 50, 75}, {"75 + 50 = 125", "125 + 8 = 133"}, {}},
    {"ProductOfPlates", {4, 5, 6, 7, 9, 50}, {"50 * 7 = 350"}, {}},
    {"ProductOfAProduct", {2, 4, 6, 7, 8, 9}, {"9 * 7 = 63", "63 * 6 = 378"}, {}},
    {"SmallProductBesideALargePlate", {1, 2, 3, 5, 8, 75}, {"8 * 5 = 40", "75 + 40 = 115"}, {}},
    {"NothingWritten", {1, 2, 3, 4, 5, 6}, {}, {}},
    {"RefusedFromTheFirstLine", {1, 2, 3, 4, 5, 6}, {"7 * 8 = 56", "56 + 1 = 57"}, {}},
    // Written by a player: other signs, a plate in brackets, several operations on a line.
    {"PlayersSigns", {1, 2, 6, 7, 9, 25}, {"25 × 7 = 175", "175 − 6 = 169"},
        {Multiplier, Depasser}},
    {"PlateInBrackets", {3, 7, 7, 9, 10, 10},
        {"7 + 3 = 10", "10 * [10] = 100", "100 * 7 = 700", "700 - 10 = 690"},
        {Multiplier, Centaines, Depasser, Construit}},
    {"SeveralOperationsOnALine", {3, 4, 8, 9, 10, 25}, {"(9 + 8) * 25 + 3"},
        {Multiplier, Construit}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cas;
// without it, a failure would print the entry as raw bytes.
void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.Nom;
}

class Classement : public testing::TestWithParam<Cas>
{
};

TEST_P(Classement, FindsTheTechniquesOfTheCalculation)
{
    const Cas &c = GetParam();
    std::vector<std::string> attendues, trouvees;
    for (const Technique t : c.Attendues)
        attendues.emplace_back(analyse::CodeTechnique(t));
    for (const Technique t : analyse::ListeTechniques(analyse::Classer(c.Plaques, c.Etapes)))
        trouvees.emplace_back(analyse::CodeTechnique(t));
    // Sorting both lists takes the order out of the comparison, and comparing codes instead of
    // enumerators makes a failure readable.
    std::sort(attendues.begin(), attendues.end());
    std::sort(trouvees.begin(), trouvees.end());
    EXPECT_EQ(trouvees, attendues);
}

// The entry's name becomes the test's name, so it has to be unique in the table and made of
// letters, digits or underscores; GoogleTest stops on a name that breaks this.
INSTANTIATE_TEST_SUITE_P(Techniques, Classement, testing::ValuesIn(Table),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

// The example a lesson shows on the board: right, exact, the simplest of its deal, and it uses its
// technique.
TEST(ExempleTechnique, IsTheSimplestSolutionOfItsDealAndUsesItsTechnique)
{
    for (const Technique t : analyse::ToutesLesTechniques) {
        const analyse::ExempleTechnique &e = analyse::Exemple(t);
        SCOPED_TRACE(std::string(analyse::CodeTechnique(t)));
        std::string calcul;
        // The verifier takes the calculation as one text, the classifier as a list of lines, so
        // the steps are joined here.
        for (const std::string &etape : e.Etapes)
            calcul += etape + '\n';
        const verification::Verdict verdict = verification::Verifier(e.Plaques, e.Cible, calcul);
        // Valid alone is not enough, as a correct calculation may end beside the target.
        EXPECT_TRUE(verdict.Valide() && verdict.Difference == 0);
        // The text of the steps is compared, so the same calculation with its operands or steps in
        // another order fails: an example must be written just as the solver writes it.
        EXPECT_EQ(analyse::ChercherOptimum(e.Plaques, e.Cible).LaPlusSimple.Etapes, e.Etapes);
        EXPECT_TRUE(analyse::Utilise(analyse::Classer(e.Plaques, e.Etapes), t));
        EXPECT_FALSE(analyse::NomTechnique(t).empty());
        EXPECT_FALSE(analyse::ExplicationTechnique(t).empty());
    }
}

TEST(CodeTechnique, EachCodeReadsBackAsItsTechnique)
{
    for (const Technique t : analyse::ToutesLesTechniques)
        EXPECT_EQ(analyse::TechniqueDuCode(analyse::CodeTechnique(t)), t);
    // A text that is no code gives an empty optional and not some default technique.
    EXPECT_EQ(analyse::TechniqueDuCode("multiplier"), std::nullopt);
}

} // namespace
