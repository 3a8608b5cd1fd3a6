/*
 * Registers made-up records straight into the solver's tables and checks what is stored, what is
 * counted and which record is held as the best. A fixture loads a draw whose closest plate is 1
 * away from the target, so a test can register a record that is as close, farther or exact and see
 * whether the best moves. Levels 2 to 5 are also filled to capacity, and level 6 is checked apart
 * because it keeps a single record.
 */
#include "Aides.h"

#include <gtest/gtest.h>

namespace solveur {
namespace {

    // A record of `niveau` plates (positions 1 to niveau) worth `valeur`.
    Combinaison Enregistrement(int niveau, std::int32_t valeur)
    {
        Combinaison c;
        // Sets the lowest `niveau` bits, one for each plate: level 3 gives (1 << 3) - 1 = 7, that
        // is plates 1, 2 and 3.
        c.Utilisees = static_cast<EnsemblePlaques>((1U << niveau) - 1);
        // The operands stay plates 1 and 2 whatever the level and value; they do not add up to a
        // real calculation.
        c.Gauche = {1, 1};
        c.Droite = {1, 2};
        c.Valeur = valeur;
        return c;
    }

    class TablesTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // 100 stands at positions 1 and 6, both 1 away from 101, so the tie between equal
            // distances is put to the test.
            test::ChargerTirage({100, 75, 50, 25, 10, 100}, 101);
            InitialiserUnePlaque();
        }
    };

    TEST_F(TablesTest, PlatesSeedLevelOneAndTheFirstClosestPlateIsBest)
    {
        EXPECT_EQ(NbCombinaisons[1], 6);
        for (int niveau = 2; niveau <= NiveauMax; ++niveau)
            EXPECT_EQ(NbCombinaisons[niveau], 0) << "level " << niveau;
        EXPECT_EQ(MeilleureDifference, 1);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {1, 1})); // not the second 100, at 6
        // Positions and record indices both start at 1.
        for (int p = 1; p <= NbPositions; ++p) {
            const Combinaison plaque = LireCombinaison({1, p});
            EXPECT_EQ(plaque.Valeur, Plaques[p]);
            EXPECT_EQ(NombrePlaquesUtilisees(plaque), 1);
            EXPECT_TRUE(PlaqueUtilisee(plaque, p));
        }
    }

    TEST_F(TablesTest, RecordNotBetterIsStoredAndCountedButBestStays)
    {
        EnregistrerCombinaison(Enregistrement(2, 100)); // difference 1, equal to the best
        EnregistrerCombinaison(Enregistrement(2, 500)); // farther
        EXPECT_EQ(NbCombinaisons[2], 2);
        EXPECT_EQ(LireCombinaison({2, 2}).Valeur, 500);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {1, 1}));
        EXPECT_EQ(MeilleureDifference, 1);

        EnregistrerCombinaison(Enregistrement(3, 101));
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {3, 1}));
        EXPECT_EQ(MeilleureDifference, 0);
    }

    class TableFullTest : public TablesTest, public ::testing::WithParamInterface<int>
    {
    };

    TEST_P(TableFullTest, FullTableDropsEvenAnExactRecord)
    {
        const int niveau = GetParam();
        // Stops one short of the capacity, so the 300 registered next takes the last place and can
        // be told from the 500s.
        for (std::int32_t k = 1; k < CapaciteNiveau[niveau]; ++k)
            EnregistrerCombinaison(Enregistrement(niveau, 500));
        EnregistrerCombinaison(Enregistrement(niveau, 300));
        ASSERT_EQ(NbCombinaisons[niveau], CapaciteNiveau[niveau]);
        EXPECT_EQ(
            LireCombinaison({static_cast<std::uint8_t>(niveau), CapaciteNiveau[niveau]}).Valeur,
            300);

        // 101 is the target, so a record that got in would become the best. The count, the last
        // record and the best must all stay as they were.
        EnregistrerCombinaison(Enregistrement(niveau, 101));
        EXPECT_EQ(NbCombinaisons[niveau], CapaciteNiveau[niveau]);
        EXPECT_EQ(
            LireCombinaison({static_cast<std::uint8_t>(niveau), CapaciteNiveau[niveau]}).Valeur,
            300);
        EXPECT_EQ(MeilleureDifference, 1);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {1, 1}));
    }

    INSTANTIATE_TEST_SUITE_P(Niveaux, TableFullTest, ::testing::Values(2, 3, 4, 5),
        [](const auto &info) { return "level" + std::to_string(info.param); });

    TEST_F(TablesTest, LevelSixKeepsOnlyAStrictlyBetterRecord)
    {
        EnregistrerCombinaison(Enregistrement(6, 102)); // difference 1: counted only
        EXPECT_EQ(NbCombinaisons[6], 1);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {1, 1}));

        EnregistrerCombinaison(Enregistrement(6, 101));
        // The count goes on rising while the reference stays {6, 1}: at this level the index does
        // not follow the count.
        EXPECT_EQ(NbCombinaisons[6], 2);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {6, 1}));
        EXPECT_EQ(MeilleureDifference, 0);
        EXPECT_EQ(LireCombinaison({6, 1}).Valeur, 101);

        EnregistrerCombinaison(Enregistrement(6, 101)); // as close: the slot keeps the first
        EXPECT_EQ(NbCombinaisons[6], 3);
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {6, 1}));
    }

    TEST(Ecart, IsTheAbsoluteDifference)
    {
        EXPECT_EQ(Ecart(3, 10), 7);
        EXPECT_EQ(Ecart(10, 3), 7);
        EXPECT_EQ(Ecart(42, 42), 0);
    }

} // namespace
} // namespace solveur
