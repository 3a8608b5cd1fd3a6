// The analysis engine against the brute-force reference: the optimum, its simplest solution, every
// distinct solution, the map; then the draws of the game and the atlas.
#include "Reference.h"
#include "SousSanitizer.h"

#include "analyse/Analyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

using jeu::Tirage;

// The lines without the brackets that mark a plate: the reference tries every reading of each
// number, a plate's as an earlier result's.
std::vector<std::string> SansMarques(std::vector<std::string> etapes)
{
    // The parameter is a copy, so the caller keeps its marked text for failure messages. "10 :
    // [10] = 1" comes back as "10 : 10 = 1".
    for (std::string &etape : etapes)
        std::erase_if(etape, [](char c) { return c == '[' || c == ']'; });
    return etapes;
}

struct Cas
{
    // Only the pointer is held, so the text must outlive every test that uses the case. The
    // literals below do; CasAleatoires has to arrange it.
    const char *Nom;
    Tirage Plaques;
    std::int32_t Cible;
};

// Later suites pick rows by index (TableCas[0] up to TableCas[11]), so a row inserted or moved in
// the middle silently changes what they cover. Add new rows at the end.
const Cas TableCas[] = {
    {"Example149", {4, 2, 4, 1, 1, 8}, 149},
    {"Example899", {50, 6, 75, 100, 10, 8}, 899},
    {"NoExactCount", {1, 1, 2, 2, 3, 3}, 999},
    {"NoExactCountLowTarget", {1, 1, 2, 2, 3, 3}, 100},
    {"ExactWithSixPlates", {1, 3, 7, 25, 50, 100}, 423},
    {"ThreeLargePlates", {3, 6, 25, 50, 75, 100}, 952},
    {"RepeatedPlates", {5, 5, 10, 10, 25, 25}, 637},
    {"Divisions", {2, 4, 8, 25, 75, 100}, 777},
    {"OnesAndPairs", {1, 1, 5, 5, 9, 9}, 331},
    {"PlateIsTheTarget", {5, 10, 25, 50, 75, 100}, 100},
    {"SmallDraw", {1, 2, 3, 4, 5, 6}, 997},
    {"TwoLargePairs", {25, 25, 100, 100, 7, 7}, 919},
    // The simplest of the five-plate ways is not in the first five-plate set tried.
    {"CheapestAmongSetsOfOneSize", {1, 4, 4, 5, 10, 50}, 662},
};

class ContreReference : public testing::TestWithParam<Cas>
{
};

// The size of a largest matching of solutions to the readings each one allows (augmenting paths).
std::size_t Apparier(const std::vector<std::vector<std::string>> &lectures)
{
    // Maps each reading already taken to the index of the solution that holds it.
    std::map<std::string, std::size_t> prise;
    // A lambda cannot name itself while its auto type is being deduced, so it receives itself as
    // moi in order to recurse.
    const auto placer = [&](const auto &moi, std::size_t i, std::set<std::string> &vues) -> bool {
        for (const std::string &cle : lectures[i]) {
            // A reading is tried once per search. Without this, two solutions holding each other's
            // readings would recurse forever.
            if (!vues.insert(cle).second)
                continue;
            const auto trouve = prise.find(cle);
            // A reading is taken if it is free, or if its holder can move to another one. With
            // solution 0 allowing {a, b} and solution 1 allowing {a}, 0 first takes a; then 1 asks
            // for a, 0 moves to b, and both are paired, where a first-come pairing would stop at
            // one.
            if (trouve == prise.end() || moi(moi, trouve->second, vues)) {
                prise[cle] = i;
                return true;
            }
        }
        return false;
    };
    std::size_t paires = 0;
    for (std::size_t i = 0; i < lectures.size(); ++i) {
        // Each search starts with an empty set: a reading that led nowhere for one solution may be
        // open to the next.
        std::set<std::string> vues;
        paires += placer(placer, i, vues) ? 1 : 0;
    }
    return paires;
}

std::int64_t Ecart(std::int64_t v, std::int64_t cible)
{
    return std::abs(v - cible);
}

TEST_P(ContreReference, OptimumIsTheClosestWithFewestPlates)
{
    const Cas &c = GetParam();
    reference::Reference ref(c.Plaques);
    const analyse::Optimum o = analyse::ChercherOptimum(c.Plaques, c.Cible);
    const std::int64_t ecart = ref.Ecart(c.Cible);
    EXPECT_EQ(o.Cible, c.Cible);
    EXPECT_EQ(o.Difference, ecart);
    const analyse::Solution &s = o.LaPlusSimple;
    EXPECT_EQ(Ecart(s.Valeur, c.Cible), ecart);
    // The steps are read back by the reference, which must find at least one valid reading of them
    // and the same number of plates as the engine claims.
    const reference::Lecture lue = ref.Lire(SansMarques(s.Etapes), s.Valeur);
    EXPECT_FALSE(lue.Cles.empty()) << testing::PrintToString(s.Etapes);
    EXPECT_EQ(lue.Plaques, s.NbPlaques);
    // Zero stands for "no value reached yet", which is why the loop tests it before comparing.
    int plaquesMin = 0;
    // The closest value may lie on either side of the target. For target 999 with a gap of 918 the
    // candidates are 81 and 1917, and one that cannot be reached is passed over by the n > 0 test.
    // With a gap of zero both candidates are the target itself.
    for (const std::int64_t v : {c.Cible - ecart, c.Cible + ecart}) {
        const int n = ref.PlaquesMin(v);
        if (n > 0 && (plaquesMin == 0 || n < plaquesMin))
            plaquesMin = n;
    }
    EXPECT_EQ(s.NbPlaques, plaquesMin);
}

TEST_P(ContreReference, DistinctSolutionsAreExactlyTheReferenceOnes)
{
    const Cas &c = GetParam();
    reference::Reference ref(c.Plaques);
    const analyse::Toutes toutes = analyse::ChercherToutes(c.Plaques, c.Cible);
    const std::int64_t ecart = ref.Ecart(c.Cible);
    // Everything below is built from this gap, so a mismatch ends the test here instead of
    // producing a string of misleading failures.
    ASSERT_EQ(toutes.Difference, ecart);

    // Gathers the solutions of both values at the optimal distance. When the gap is zero the same
    // value is visited twice, and the set absorbs the repeat.
    std::set<std::string> attendues;
    for (const std::int64_t v : {c.Cible - ecart, c.Cible + ecart})
        if (v > 0) {
            const std::set<std::string> s = ref.Solutions(v);
            attendues.insert(s.begin(), s.end());
        }
    EXPECT_EQ(toutes.Nombre, static_cast<std::int64_t>(attendues.size()));

    // Each solution is a reading of one reference solution, a different one each time, and no two
    // are written the same.
    std::vector<std::vector<std::string>> lectures;
    std::set<std::vector<std::string>> textes;
    for (const analyse::Solution &s : toutes.Solutions) {
        EXPECT_TRUE(textes.insert(s.Etapes).second) << testing::PrintToString(s.Etapes);
        const reference::Lecture lue = ref.Lire(SansMarques(s.Etapes), s.Valeur);
        EXPECT_EQ(lue.Plaques, s.NbPlaques) << testing::PrintToString(s.Etapes);
        EXPECT_EQ(Ecart(s.Valeur, c.Cible), ecart);
        std::vector<std::string> possibles;
        // Keeps only the readings that are expected solutions. The algorithm needs both ranges
        // sorted in the same order, which std::set provides for attendues.
        std::set_intersection(lue.Cles.begin(), lue.Cles.end(), attendues.begin(), attendues.end(),
            std::back_inserter(possibles));
        EXPECT_FALSE(possibles.empty()) << testing::PrintToString(s.Etapes);
        lectures.push_back(std::move(possibles));
    }
    // One text can have several readings, so checking each solution alone would let two of them
    // stand for the same reference solution. A matching as large as attendues gives every
    // reference solution a listed one of its own.
    EXPECT_EQ(Apparier(lectures), attendues.size());

    // Simplest first, and the first one is the optimum's.
    for (std::size_t i = 1; i < toutes.Solutions.size(); ++i) {
        const analyse::Solution &a = toutes.Solutions[i - 1], &b = toutes.Solutions[i];
        // Plates are compared first and cost only between equal plate counts. Ties are allowed,
        // hence "less or equal".
        EXPECT_LE(std::tie(a.NbPlaques, a.Cout), std::tie(b.NbPlaques, b.Cout));
    }
    const analyse::Optimum o = analyse::ChercherOptimum(c.Plaques, c.Cible);
    ASSERT_FALSE(toutes.Solutions.empty());
    // Plates and cost are compared, not the steps: the order checked above allows ties, so it does
    // not fix which of two equally simple solutions comes first.
    EXPECT_EQ(toutes.Solutions.front().NbPlaques, o.LaPlusSimple.NbPlaques);
    EXPECT_EQ(toutes.Solutions.front().Cout, o.LaPlusSimple.Cout);
}

INSTANTIATE_TEST_SUITE_P(Draws, ContreReference, testing::ValuesIn(TableCas),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

// Seeded random draws of the game with random targets.
std::vector<Cas> CasAleatoires()
{
    // Cas keeps only a pointer to its name, and the cases outlive this call, so the strings are
    // static. They are all built before any c_str() is taken, since growth of the vector would
    // move them.
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> n;
        for (int i = 0; i < 16; ++i)
            n.push_back("Random" + std::to_string(i));
        return n;
    }();
    const std::vector<Tirage> tirages = jeu::TousLesTirages(jeu::Jeu::Plaques28);
    // The standard fixes the sequence of mt19937 for a given seed, but not the results of its
    // distributions. Plain remainders therefore give the same cases with every library.
    std::mt19937 generateur(20261216);
    std::vector<Cas> cas;
    for (const std::string &nom : noms) {
        const Tirage &t = tirages[generateur() % tirages.size()];
        // The remainder runs from 0 to 899, so targets run from 100 to 999.
        cas.push_back({nom.c_str(), t, static_cast<std::int32_t>(100 + generateur() % 900)});
    }
    return cas;
}

INSTANTIATE_TEST_SUITE_P(RandomDraws, ContreReference, testing::ValuesIn(CasAleatoires()),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

TEST(Toutes, Example899HasExactlyOneDistinctSolution)
{
    const analyse::Toutes toutes = analyse::ChercherToutes({50, 6, 75, 100, 10, 8}, 899);
    EXPECT_EQ(toutes.Difference, 0);
    EXPECT_EQ(toutes.Nombre, 1);
}

TEST(Toutes, MaxCutsTheListButNotTheCount)
{
    const analyse::Toutes toutes = analyse::ChercherToutes({1, 3, 7, 25, 50, 100}, 423);
    const analyse::Toutes deux = analyse::ChercherToutes({1, 3, 7, 25, 50, 100}, 423, 1);
    // With a single solution the limit of 1 would cut nothing and the test would prove nothing.
    ASSERT_GT(toutes.Nombre, 1);
    EXPECT_EQ(deux.Nombre, toutes.Nombre);
    ASSERT_EQ(deux.Solutions.size(), 1u);
    EXPECT_EQ(deux.Solutions.front().Etapes, toutes.Solutions.front().Etapes);
}

// Where a result equals a plate still unused, the lines alone once read the same for two distinct
// solutions: the plate taken is now written in brackets. The count is the same as ever.
TEST(Toutes, APlateBesideAResultOfItsValueIsMarked)
{
    // This local type hides the outer alias of the same name, so the plates must be declared with
    // the qualified jeu::Tirage.
    struct Tirage
    {
        jeu::Tirage Plaques;
        std::int32_t Cible;
        std::int64_t Nombre;
    };
    for (const Tirage &t :
        {Tirage {{1, 5, 7, 9, 10, 100}, 120, 202}, Tirage {{1, 2, 6, 8, 9, 50}, 408, 171}}) {
        const analyse::Toutes toutes = analyse::ChercherToutes(t.Plaques, t.Cible);
        EXPECT_EQ(toutes.Nombre, t.Nombre);
        std::set<std::vector<std::string>> textes;
        for (const analyse::Solution &s : toutes.Solutions)
            EXPECT_TRUE(textes.insert(s.Etapes).second) << testing::PrintToString(s.Etapes);
    }
    // (9 + 1) : 10 and 10 : (9 + 1).
    std::set<std::vector<std::string>> textes;
    // The loop runs over a member of a temporary; binding to that member keeps the whole result
    // alive until the loop ends.
    for (const analyse::Solution &s : analyse::ChercherToutes({1, 5, 7, 9, 10, 100}, 120).Solutions)
        textes.insert(s.Etapes);
    // Without brackets both divisions would read "10 : 10 = 1". The 1 in "7 - 1 = 6" is that
    // quotient, since the plate 1 has already gone into 9 + 1.
    for (const char *division : {"10 : [10] = 1", "[10] : 10 = 1"})
        EXPECT_TRUE(textes.contains(
            {"9 + 1 = 10", division, "7 - 1 = 6", "6 * 100 = 600", "600 : 5 = 120"}))
            << division;
}

TEST(Optimum, Example149IsExactWhereTheStagedSearchIsOneAway)
{
    const analyse::Optimum o = analyse::ChercherOptimum({4, 2, 4, 1, 1, 8}, 149);
    EXPECT_EQ(o.Difference, 0);
    EXPECT_EQ(o.LaPlusSimple.Valeur, 149);
    EXPECT_EQ(o.LaPlusSimple.NbPlaques, 6);
}

TEST(Optimum, PrefersFewerPlatesThenTheCheaperWay)
{
    // 100 is a plate: no step at all.
    const analyse::Optimum plaque = analyse::ChercherOptimum({5, 10, 25, 50, 75, 100}, 100);
    EXPECT_TRUE(plaque.LaPlusSimple.Etapes.empty());
    EXPECT_EQ(plaque.LaPlusSimple.NbPlaques, 1);
    // 110 = 100 + 10 (cheap) rather than 10 * 11 or any three-plate way.
    const analyse::Optimum somme = analyse::ChercherOptimum({1, 10, 25, 50, 75, 100}, 110);
    EXPECT_EQ(somme.LaPlusSimple.Etapes, std::vector<std::string> {"100 + 10 = 110"});
}

class Carte : public testing::TestWithParam<Cas>
{
};

TEST_P(Carte, MatchesTheReferenceForEveryTarget)
{
    const Cas &c = GetParam();
    const reference::Reference ref(c.Plaques);
    // Filled by the next call and used below as the candidate from beyond the table, so that a
    // nearest value above 4096 is not overlooked.
    std::int64_t auDela = 0;
    const std::vector<int> min = ref.PlaquesMinJusqua(4096, auDela);
    const std::vector<analyse::PointCarte> carte = analyse::DresserCarte(c.Plaques);
    ASSERT_EQ(carte.size(), 900u);
    for (std::int32_t t = 100; t <= 999; ++t) {
        const analyse::PointCarte &p = carte[static_cast<std::size_t>(t - 100)];
        // The search for the nearest value starts from auDela, then goes through each reachable
        // value of the table.
        std::int64_t ecart = Ecart(auDela, t);
        for (std::size_t v = 1; v < min.size(); ++v)
            if (min[v] > 0)
                ecart = std::min(ecart, Ecart(static_cast<std::int64_t>(v), t));
        EXPECT_EQ(p.Cible, t);
        EXPECT_EQ(p.Difference, ecart) << "target " << t;
        // This concerns the target itself, not its nearest value: a target out of reach has no
        // positive plate count even though its difference is known.
        EXPECT_EQ(p.PlaquesMin, min[static_cast<std::size_t>(t)]) << "target " << t;
        // The map was drawn up without asking for counts, so the field stays at zero even where
        // solutions exist.
        EXPECT_EQ(p.NbSolutions, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, Carte,
    testing::Values(TableCas[0], TableCas[2], TableCas[4], TableCas[6], TableCas[7]),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

// The map counts each target's solutions through windows of six-plate targets and bit tables of
// small values, --toutes one target at a time without them: the two agree on every target, the
// reference on a few.
class CarteComptee : public testing::TestWithParam<Cas>
{
};

TEST_P(CarteComptee, CountsAgreeWithToutesEverywhereAndWithTheReference)
{
    const Tirage &plaques = GetParam().Plaques;
    const std::vector<analyse::PointCarte> carte = analyse::DresserCarte(plaques, true);
    ASSERT_EQ(carte.size(), 900u);
    for (std::int32_t t = 100; t <= 999; ++t) {
        const analyse::PointCarte &p = carte[static_cast<std::size_t>(t - 100)];
        // For a target out of reach ChercherToutes counts the solutions of the nearest values,
        // while the map must show zero, hence the condition. Only the count is read here, and the
        // limit given as third argument does not alter it.
        const std::int64_t attendu
            = p.Difference == 0 ? analyse::ChercherToutes(plaques, t, 0).Nombre : 0;
        EXPECT_EQ(p.NbSolutions, attendu) << "target " << t;
    }
    reference::Reference ref(plaques);
    // Targets index the map by t - 100, so a case's own target must lie between 100 and 999.
    for (const std::int32_t t : {100, 149, 150, GetParam().Cible, 997}) {
        const analyse::PointCarte &p = carte[static_cast<std::size_t>(t - 100)];
        const auto attendu
            = static_cast<std::int64_t>(p.Difference == 0 ? ref.Solutions(t).size() : 0);
        EXPECT_EQ(p.NbSolutions, attendu) << "target " << t;
    }
}

// Repeated plates, large products (four-plate values far past the bit tables), an unreachable
// range, and a draw with few six-plate targets.
INSTANTIATE_TEST_SUITE_P(Draws, CarteComptee,
    testing::Values(TableCas[0], TableCas[2], TableCas[4], TableCas[6], TableCas[11]),
    [](const testing::TestParamInfo<Cas> &info) { return std::string(info.param.Nom); });

TEST(Atlas, SameResultWhateverTheNumberOfThreads)
{
    std::vector<Tirage> tirages = jeu::TousLesTirages(jeu::Jeu::Plaques28);
    tirages.resize(150);
    const auto un = analyse::DresserAtlas(tirages, 1);
    // Holds the last progress reported. It must equal the total once the call returns, so the
    // final report has to announce completion.
    std::size_t derniers = 0;
    const auto trois
        = analyse::DresserAtlas(tirages, 3, [&derniers](std::size_t faits, std::size_t total) {
              EXPECT_LE(faits, total);
              derniers = faits;
          });
    EXPECT_EQ(derniers, tirages.size());
    ASSERT_EQ(un.size(), tirages.size());
    ASSERT_EQ(trois.size(), tirages.size());
    for (std::size_t i = 0; i < tirages.size(); ++i) {
        // Rows must come back in the order of the draws given, whatever the number of threads.
        EXPECT_EQ(un[i].Plaques, tirages[i]);
        EXPECT_EQ(trois[i].Plaques, tirages[i]);
        EXPECT_EQ(un[i].Cibles, trois[i].Cibles);
        EXPECT_EQ(un[i].Cibles, analyse::CiblesAtteintes(tirages[i]));
    }
}

// The published figures of the 24-plate game: 1,226 of its 13,243 draws reach every target, and
// the hardest target is 947, reached by 9,017 draws.
TEST(Atlas, PublishedFiguresOfTheTwentyFourPlateGame)
{
    if (SousSanitizer)
        GTEST_SKIP() << "the whole atlas is left to the release build";
    const auto atlas = analyse::DresserAtlas(jeu::Jeu::Plaques24, 2);
    ASSERT_EQ(atlas.size(), 13243u);
    std::size_t completes = 0;
    // Counts, for each target, the draws that reach it. Index 0 is target 100, and the braces set
    // every counter to zero.
    std::array<std::size_t, jeu::NbCibles> parCible {};
    for (const analyse::LigneAtlas &l : atlas) {
        completes += l.Cibles.all() ? 1 : 0;
        for (std::size_t t = 0; t < jeu::NbCibles; ++t)
            parCible[t] += l.Cibles[t] ? 1 : 0;
    }
    EXPECT_EQ(completes, 1226u);
    const auto plusDure = std::min_element(parCible.begin(), parCible.end());
    // The position is turned back into a target: index 847 is 947. If several targets tied for the
    // minimum, min_element would return the lowest.
    EXPECT_EQ(plusDure - parCible.begin() + 100, 947);
    EXPECT_EQ(*plusDure, 9017u);
}

} // namespace
