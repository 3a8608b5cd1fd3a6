/*
 * Runs whole searches through test::Resoudre and checks the written steps, the distance to the
 * target and the progress notifications. A parameterised suite compares the shape of the
 * notifications with a prefix of the full sequence, because an exact answer can end the search
 * early. Two further tests look at the solver's shared tables after a run, and repeat a draw once
 * a different one has refilled them.
 */
#include "Aides.h"

#include <gtest/gtest.h>

namespace solveur {
namespace {

    using Lignes = std::vector<std::string>;

    // The notification sequence, each stage with or without a total, totals left out.
    std::vector<std::pair<int, bool>> Forme(const std::vector<Progression> &notifications)
    {
        std::vector<std::pair<int, bool>> forme;
        for (const Progression &p : notifications)
            forme.emplace_back(p.NbPlaques, p.NbOperations.has_value());
        return forme;
    }

    // Stages 4 and 5 are announced without a total and then close with one; stage 6 sends totals
    // only. A search ended by an exact answer in stage 5 stops at the seventh entry, {5, true}.
    const std::vector<std::pair<int, bool>> RechercheComplete = {{1, false}, {2, false}, {3, false},
        {4, false}, {4, true}, {5, false}, {5, true}, {6, true}, {6, true}, {6, true}, {6, true}};

    // n must not exceed the eleven entries, or the end iterator would run past the vector.
    std::vector<std::pair<int, bool>> Prefixe(std::size_t n)
    {
        return {RechercheComplete.begin(), RechercheComplete.begin() + static_cast<long>(n)};
    }

    struct CasRecherche
    {
        const char *Nom;
        std::array<std::int32_t, NbPositions> Plaques;
        std::int32_t Cible;
        std::int32_t Difference;
        Lignes Etapes;
        std::size_t NbNotifications;
        std::int32_t DernierTotal; // 0: no total sent

        friend void PrintTo(const CasRecherche &cas, std::ostream *os) { *os << cas.Nom; }
    };

    class RechercherSolutionTest : public ::testing::TestWithParam<CasRecherche>
    {
    };

    TEST_P(RechercherSolutionTest, AnswerAndNotifications)
    {
        const CasRecherche &cas = GetParam();
        const test::Issue issue = test::Resoudre(cas.Plaques, cas.Cible);
        EXPECT_EQ(issue.Difference, cas.Difference);
        EXPECT_EQ(issue.Etapes, cas.Etapes);
        EXPECT_EQ(Forme(issue.Notifications), Prefixe(cas.NbNotifications));

        // Stays 0 when the search ends before a total is sent, which is the value DernierTotal
        // holds for those cases.
        std::int32_t precedent = 0;
        for (const Progression &p : issue.Notifications)
            if (p.NbOperations) {
                EXPECT_GE(*p.NbOperations, precedent) << "totals never decrease";
                precedent = *p.NbOperations;
            }
        EXPECT_EQ(precedent, cas.DernierTotal);
        // Entry 6 closes stage 5 and entry 7 opens stage 6. A shorter sequence may lack them, so
        // only a complete one is indexed.
        if (issue.Notifications.size() == RechercheComplete.size()) {
            EXPECT_EQ(issue.Notifications[7].NbOperations, issue.Notifications[6].NbOperations)
                << "stage 6 opens with the total of stage 5";
        }
    }

    // The last draw never reaches its target: its steps end at 81, and 999 - 81 leaves 918.
    INSTANTIATE_TEST_SUITE_P(Tirages, RechercherSolutionTest,
        ::testing::Values(
            CasRecherche {"plate_equal_to_target", {1, 3, 7, 25, 50, 100}, 100, 0, {}, 1, 0},
            CasRecherche {
                "exact_in_stage_2", {1, 3, 7, 25, 50, 100}, 101, 0, {"1 + 100 = 101"}, 2, 0},
            CasRecherche {"exact_in_stage_5", {3, 6, 9, 10, 50, 75}, 999, 0,
                {"10 * 3 = 30", "30 + 6 = 36", "36 + 75 = 111", "111 * 9 = 999"}, 7, 34051},
            CasRecherche {"exact_in_stage_6_after_full_tables", {1, 3, 7, 25, 50, 100}, 423, 0,
                {"50 * 7 = 350", "350 + 1 = 351", "351 - 3 = 348", "348 - 25 = 323",
                    "323 + 100 = 423"},
                11, 433680},
            CasRecherche {"never_exact", {1, 1, 2, 2, 3, 3}, 999, 918,
                {"1 + 2 = 3", "1 + 2 = 3", "3 * 3 = 9", "9 * 3 = 27", "27 * 3 = 81"}, 11, 2281852}),
        [](const auto &info) { return std::string(info.param.Nom); });

    TEST(RechercherSolution, FullTablesOfLevelsFourAndFive)
    {
        // Both draws go on to stage 6, so the crossings that feed levels 4 and 5 have run to their
        // end.
        for (const std::int32_t cible : {423, 999}) {
            test::Resoudre(cible == 423 ? std::array<std::int32_t, 6> {1, 3, 7, 25, 50, 100}
                                        : std::array<std::int32_t, 6> {1, 1, 2, 2, 3, 3},
                cible);
            EXPECT_EQ(NbCombinaisons[4], CapaciteNiveau[4]);
            EXPECT_EQ(NbCombinaisons[5], CapaciteNiveau[5]);
        }
    }

    TEST(RechercherSolution, SameDrawTwiceGivesTheSameAnswerAndTotals)
    {
        const test::Issue premiere = test::Resoudre({1, 3, 7, 25, 50, 100}, 423);
        test::Resoudre({2, 4, 6, 8, 10, 75}, 851); // leaves other records in the tables
        const test::Issue seconde = test::Resoudre({1, 3, 7, 25, 50, 100}, 423);
        EXPECT_EQ(seconde.Etapes, premiere.Etapes);
        EXPECT_EQ(seconde.Notifications, premiere.Notifications);
    }

} // namespace
} // namespace solveur
