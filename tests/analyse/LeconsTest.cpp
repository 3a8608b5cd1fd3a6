// The puzzles of each lesson, in both games: from easy to hard, and each needs its technique,
// checked against every distinct solution of its exact count.
#include "analyse/Lecons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

using analyse::Technique;

// The parameter pairs a game with a technique, so each failure names one technique under one rule.
class Lecon : public testing::TestWithParam<std::tuple<jeu::Jeu, Technique>>
{
};

TEST_P(Lecon, PuzzlesFromEasyToHardThatNeedTheTechnique)
{
    const auto [regle, technique] = GetParam();
    const std::vector<analyse::Exercice> exercices = analyse::ExercicesDeLecon(technique, regle);
    // Every technique is needed at three levels at least.
    ASSERT_GE(exercices.size(), 3u);
    for (std::size_t i = 0; i < exercices.size(); ++i) {
        const analyse::Exercice &e = exercices[i];
        SCOPED_TRACE(e.Enonce.Cible);
        EXPECT_TRUE(jeu::TiragePossible(e.Enonce.Plaques, regle));
        // The level stored in the exercise is computed again under the same rule, so the two
        // cannot drift apart.
        EXPECT_EQ(
            analyse::EvaluerDifficulte(e.Enonce.Plaques, e.Enonce.Cible, regle).Niveau, e.Niveau);
        // The rise is strict: two exercises of one level in the same lesson fail. The first has no
        // predecessor to compare with.
        if (i > 0) {
            EXPECT_GT(e.Niveau, exercices[i - 1].Niveau);
        }
        const analyse::Toutes toutes = analyse::ChercherToutes(e.Enonce.Plaques, e.Enonce.Cible);
        // A difference of 0 means the target is reached exactly. Both checks stop the test,
        // because front() below must not run on an empty list.
        ASSERT_EQ(toutes.Difference, 0);
        // The list must hold as many solutions as were counted, otherwise "all of them use the
        // technique" would speak of a part only.
        ASSERT_EQ(static_cast<std::int64_t>(toutes.Solutions.size()), toutes.Nombre);
        std::size_t avec = 0;
        for (const analyse::Solution &s : toutes.Solutions)
            avec += analyse::Utilise(analyse::Classer(e.Enonce.Plaques, s.Etapes), technique);
        // The first solution listed stands for the simplest. A technique counts as needed when
        // that one uses it, or when every solution does.
        const bool laPlusSimple = analyse::Utilise(
            analyse::Classer(e.Enonce.Plaques, toutes.Solutions.front().Etapes), technique);
        EXPECT_TRUE(laPlusSimple || avec == toutes.Solutions.size());
        EXPECT_TRUE(analyse::DemandeTechnique(e.Enonce.Plaques, e.Enonce.Cible, technique));
    }
}

INSTANTIATE_TEST_SUITE_P(Jeux, Lecon,
    testing::Combine(testing::ValuesIn(jeu::Jeux), testing::ValuesIn(analyse::ToutesLesTechniques)),
    [](const testing::TestParamInfo<std::tuple<jeu::Jeu, Technique>> &info) {
        // GoogleTest wants unique names made of letters, digits and underscores, hence the game's
        // number joined to the technique's code.
        return "Jeu" + std::to_string(static_cast<int>(std::get<0>(info.param))) + '_'
            + std::string(analyse::CodeTechnique(std::get<1>(info.param)));
    });

TEST(DemandeTechnique, NotWhenNoSolutionUsesItOrNoExactCountExists)
{
    // The plate 100 alone, and 75 + 25: nothing to multiply.
    EXPECT_FALSE(
        analyse::DemandeTechnique({1, 2, 3, 4, 25, 100}, 100, Technique::MultiplierPuisAjuster));
    // 999 is out of reach of these plates.
    EXPECT_FALSE(analyse::DemandeTechnique({1, 1, 2, 2, 3, 3}, 999, Technique::Diviser));
    // The positive case: without it, a function that answered false to everything would pass.
    const analyse::ExempleTechnique &e = analyse::Exemple(Technique::Diviser);
    EXPECT_TRUE(analyse::DemandeTechnique(e.Plaques, e.Cible, Technique::Diviser));
}

TEST(ExercicesDeLecon, TheSameEveryTime)
{
    const auto a = analyse::ExercicesDeLecon(Technique::AjusterPuisMultiplier, jeu::Jeu::Plaques28);
    const auto b = analyse::ExercicesDeLecon(Technique::AjusterPuisMultiplier, jeu::Jeu::Plaques28);
    // Stops on unequal sizes, since the loop indexes both lists with the same i.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Enonce.Plaques, b[i].Enonce.Plaques);
        EXPECT_EQ(a[i].Enonce.Cible, b[i].Enonce.Cible);
    }
}

} // namespace
