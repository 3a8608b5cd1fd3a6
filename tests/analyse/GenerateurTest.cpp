// The puzzle setter: every problem it gives really has the demanded properties, checked with the
// engine's searches; a seed always gives the same problem; the draws follow the game's odds; an
// impossible demand is proven so by trying every draw.
#include "SousSanitizer.h"

#include "analyse/Generateur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using analyse::Exigences;
using analyse::IssueGeneration;
using jeu::Jeu;

struct Demande
{
    const char *Nom;
    Exigences Demandees;
};

Exigences Faire(
    Jeu jeu, bool unique, bool six, std::optional<int> approche, std::optional<int> grandes)
{
    Exigences e;
    e.Regles = jeu;
    e.Unique = unique;
    e.Six = six;
    e.Approche = approche;
    e.Grandes = grandes;
    return e;
}

const Demande Demandes[] = {
    {"Nothing", Faire(Jeu::Plaques28, false, false, {}, {})},
    {"Unique", Faire(Jeu::Plaques28, true, false, {}, {})},
    {"Six", Faire(Jeu::Plaques28, false, true, {}, {})},
    {"Approche3", Faire(Jeu::Plaques28, false, false, 3, {})},
    {"Approche1", Faire(Jeu::Plaques28, false, false, 1, {})},
    {"Grandes4", Faire(Jeu::Plaques28, false, false, {}, 4)},
    {"Grandes0", Faire(Jeu::Plaques28, false, false, {}, 0)},
    {"UniqueSix", Faire(Jeu::Plaques28, true, true, {}, {})},
    {"UniqueApproche5", Faire(Jeu::Plaques28, true, false, 5, {})},
    {"SixGrandes1", Faire(Jeu::Plaques28, false, true, {}, 1)},
    {"UniqueGrandes6", Faire(Jeu::Plaques28, true, false, {}, 6)},
    {"Jeu24Grandes4Unique", Faire(Jeu::Plaques24, true, false, {}, 4)},
    {"Jeu24ApprocheGrandes0", Faire(Jeu::Plaques24, false, false, 2, 0)},
};

class Proprietes : public testing::TestWithParam<Demande>
{
};

// Each generated problem is checked against the demands with ChercherToutes, which lists every
// distinct solution of the closest value.
TEST_P(Proprietes, EveryGeneratedProblemHasThem)
{
    const Exigences &e = GetParam().Demandees;
    for (const std::uint64_t graine : {0ULL, 7ULL, 20261216ULL}) {
        SCOPED_TRACE(graine);
        const analyse::Generation g = analyse::Generer(e, graine);
        ASSERT_EQ(g.Issue, IssueGeneration::Trouve);
        const analyse::Probleme &p = g.Resultat;
        EXPECT_TRUE(std::is_sorted(p.Plaques.begin(), p.Plaques.end()));
        EXPECT_TRUE(jeu::TiragePossible(p.Plaques, e.Regles));
        EXPECT_GE(p.Cible, jeu::CibleMin);
        EXPECT_LE(p.Cible, jeu::CibleMax);
        if (e.Grandes) {
            EXPECT_EQ(std::count_if(p.Plaques.begin(), p.Plaques.end(),
                          [](std::int32_t v) { return v > 10; }),
                *e.Grandes);
        }
        if (!e.Unique && !e.Six && !e.Approche)
            continue;
        const analyse::Toutes toutes = analyse::ChercherToutes(p.Plaques, p.Cible);
        if (e.Approche) {
            EXPECT_GE(toutes.Difference, 1);
            EXPECT_LE(toutes.Difference, *e.Approche);
        } else {
            EXPECT_EQ(toutes.Difference, 0);
        }
        if (e.Unique) {
            EXPECT_EQ(toutes.Nombre, 1);
        }
        if (e.Six) {
            ASSERT_FALSE(toutes.Solutions.empty());
            for (const analyse::Solution &s : toutes.Solutions)
                EXPECT_EQ(s.NbPlaques, jeu::NbPlaques);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Demandes, Proprietes, testing::ValuesIn(Demandes),
    [](const testing::TestParamInfo<Demande> &info) { return std::string(info.param.Nom); });

std::pair<jeu::Tirage, std::int32_t> Probleme(const Exigences &e, std::uint64_t graine)
{
    const analyse::Generation g = analyse::Generer(e, graine);
    return {g.Resultat.Plaques, g.Resultat.Cible};
}

// The rule is documented so that a seed gives the same problem on any machine: these stay fixed.
TEST(Graine, SameSeedSameProblemOnEveryMachine)
{
    const Exigences rien;
    EXPECT_EQ(Probleme(rien, 42), Probleme(rien, 42));
    EXPECT_EQ(Probleme(rien, 42), std::make_pair(jeu::Tirage {1, 2, 5, 6, 25, 100}, 924));
    Exigences unique;
    unique.Unique = true;
    EXPECT_EQ(Probleme(unique, 42), std::make_pair(jeu::Tirage {1, 2, 5, 6, 25, 100}, 913));
    std::set<std::pair<jeu::Tirage, std::int32_t>> differents;
    for (std::uint64_t graine = 0; graine < 20; ++graine)
        differents.insert(Probleme(rien, graine));
    EXPECT_GE(differents.size(), 19U);
    EXPECT_EQ(Probleme(rien, ~0ULL), Probleme(rien, ~0ULL));
}

// The first draw is distributed as a real draw of six plates among the game's: in the 28-plate
// game about 51 % of them have six different values (C(14, 6) 2^6 / C(28, 6)), where a choice among
// the distinct draws alone would give 23 % (3003 of 13243), and 10.3 % have no large plate
// (C(20, 6) / C(28, 6)). In the 24-plate game, each large plate has one copy: 52 % have six
// different values, 28.8 % no large plate (C(20, 6) / C(24, 6)), where weighing the large plates
// as in the 28-plate game would give 12.2 %.
struct Cotes
{
    const char *Nom;
    Jeu Regles;
    double Essais;
    double Differentes; // share of draws with six different values
    double SansGrande; // share of draws with no large plate
};

class PremierTirage : public testing::TestWithParam<Cotes>
{
};

TEST_P(PremierTirage, FollowsTheOddsOfTheGame)
{
    const Cotes &cotes = GetParam();
    // A quarter of the draws under the sanitizers, ten times slower: the bounds widen with it and
    // still part the game's odds from the wrong ones above; the release build draws them all.
    const double essais = SousSanitizer ? cotes.Essais / 4 : cotes.Essais;
    Exigences e;
    e.Regles = cotes.Regles;
    int differentes = 0;
    int sansGrande = 0;
    for (std::uint64_t graine = 0; graine < std::uint64_t(essais); ++graine) {
        const jeu::Tirage t = Probleme(e, graine).first;
        differentes += std::adjacent_find(t.begin(), t.end()) == t.end() ? 1 : 0;
        sansGrande += std::none_of(t.begin(), t.end(), [](int v) { return v > 10; }) ? 1 : 0;
    }
    // Three standard deviations of the share over this many draws.
    const auto ecart = [&](double p) { return 3 * std::sqrt(p * (1 - p) / essais); };
    EXPECT_NEAR(differentes / essais, cotes.Differentes, ecart(cotes.Differentes));
    EXPECT_NEAR(sansGrande / essais, cotes.SansGrande, ecart(cotes.SansGrande));
}

INSTANTIATE_TEST_SUITE_P(Jeux, PremierTirage,
    testing::Values(Cotes {"Plaques28", Jeu::Plaques28, 2000, 0.5101, 0.1029},
        Cotes {"Plaques24", Jeu::Plaques24, 1000, 0.5191, 0.2880}),
    [](const testing::TestParamInfo<Cotes> &info) { return std::string(info.param.Nom); });

// Six with Approche is a contradiction; among the 19 draws of six large plates, each is tried
// once, and then the answer is that none has the property.
TEST(Exhaustif, NoProblemOnlyOnceEveryDrawIsTried)
{
    Exigences e;
    e.Six = true;
    e.Approche = 3;
    e.Grandes = 6;
    const analyse::Generation g = analyse::Generer(e, 5);
    EXPECT_EQ(g.Issue, IssueGeneration::Aucun);
    const auto tous = jeu::TousLesTirages(Jeu::Plaques28);
    EXPECT_EQ(g.TiragesEssayes,
        static_cast<std::size_t>(std::count_if(
            tous.begin(), tous.end(), [](const jeu::Tirage &t) { return t.front() > 10; })));

    e = {};
    e.Regles = Jeu::Plaques24;
    e.Grandes = 5; // only four large plates in that game
    const analyse::Generation aucune = analyse::Generer(e, 5);
    EXPECT_EQ(aucune.Issue, IssueGeneration::Aucun);
    EXPECT_EQ(aucune.TiragesEssayes, 0U);
}

TEST(Exhaustif, StopsWhenAsked)
{
    Exigences e; // a contradiction: the search would try every draw
    e.Six = true;
    e.Approche = 1;
    int appels = 0;
    const analyse::Generation g = analyse::Generer(e, 1, [&appels] { return ++appels > 3; });
    EXPECT_EQ(g.Issue, IssueGeneration::Interrompu);
    EXPECT_EQ(g.TiragesEssayes, 3U);
}

} // namespace
