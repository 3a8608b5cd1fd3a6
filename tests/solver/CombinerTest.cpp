/*
 * Checks what combining two stored records adds to the tables, and when it adds nothing. A record
 * is named by the number of plates it uses and its rank among those, counted from 1. The tests
 * that combine work on module-wide state, so each first loads its plates and target, then records
 * the single plates, and only then combines and reads back the counts, the records and the best
 * result. The test of disjoint plates needs none of that state.
 */
#include "Aides.h"

#include <gtest/gtest.h>

#include <vector>

namespace solveur {
namespace {

    using Op = CodeOperation;

    struct Resultat
    {
        Op Operation;
        std::int32_t Valeur;
    };

    struct CasCombinaison
    {
        const char *Nom;
        std::int32_t Gauche, Droite;
        std::vector<Resultat> Attendus; // in the order stored
        bool Echange; // operands exchanged from the subtraction on

        friend void PrintTo(const CasCombinaison &cas, std::ostream *os) { *os << cas.Nom; }
    };

    // Plates 1 and 2 hold the two values; the others are never combined here.
    void CombinerPlaques(std::int32_t gauche, std::int32_t droite, std::int32_t cible = 999)
    {
        // The default target, 999, equals no result expected in the table of pairs, so none of
        // those cases meets an exact count.
        test::ChargerTirage({gauche, droite, 4, 5, 6, 7}, cible);
        InitialiserUnePlaque();
        CombinerDeux({1, 1}, {1, 2});
    }

    class CombinerDeuxTest : public ::testing::TestWithParam<CasCombinaison>
    {
    };

    TEST_P(CombinerDeuxTest, FormsResultsInOrderWithTheLargerOperandLeftFromSubtractionOn)
    {
        const CasCombinaison &cas = GetParam();
        CombinerPlaques(cas.Gauche, cas.Droite);
        // Stops the test on a wrong count, since the loop below would otherwise read records that
        // were not stored.
        ASSERT_EQ(NbCombinaisons[2], static_cast<std::int32_t>(cas.Attendus.size()));
        for (std::size_t k = 0; k < cas.Attendus.size(); ++k) {
            SCOPED_TRACE("result " + std::to_string(k + 1));
            const Combinaison c = LireCombinaison({2, static_cast<std::int32_t>(k + 1)});
            EXPECT_EQ(c.Operation, cas.Attendus[k].Operation);
            EXPECT_EQ(c.Valeur, cas.Attendus[k].Valeur);
            // One bit for each plate, the first plate in the lowest bit: plates 1 and 2 give 0b11.
            EXPECT_EQ(c.Utilisees, 0b11);
            // The addition keeps the operands as they were given, even when the others exchange
            // them. From 3 and 7 come 3 + 7, then 7 - 3 and 7 * 3.
            const bool echange = cas.Echange && c.Operation != Op::Addition;
            EXPECT_EQ(c.Gauche, (RefCombinaison {1, echange ? 2 : 1}));
            EXPECT_EQ(c.Droite, (RefCombinaison {1, echange ? 1 : 2}));
            EXPECT_EQ(c.ValeurGauche, echange ? cas.Droite : cas.Gauche);
            EXPECT_EQ(c.ValeurDroite, echange ? cas.Gauche : cas.Droite);
        }
    }

    // Equal values form no subtraction, as the difference would be 0, but do form a division
    // giving 1. A result too large for 32 bits is left out alone: 100000 * 50000 = 5000000000 is
    // above 2147483647, yet the division after it is still formed. Multiplying or dividing by 1 is
    // kept, although it only gives the other value back.
    INSTANTIATE_TEST_SUITE_P(Paires, CombinerDeuxTest,
        ::testing::Values(
            CasCombinaison {"smaller_left_no_division", 3, 7,
                {{Op::Addition, 10}, {Op::Soustraction, 4}, {Op::Multiplication, 21}}, true},
            CasCombinaison {"larger_left_exact_division", 12, 4,
                {{Op::Addition, 16}, {Op::Soustraction, 8}, {Op::Multiplication, 48},
                    {Op::Division, 3}},
                false},
            CasCombinaison {"smaller_left_exact_division", 4, 12,
                {{Op::Addition, 16}, {Op::Soustraction, 8}, {Op::Multiplication, 48},
                    {Op::Division, 3}},
                true},
            CasCombinaison {"larger_left_no_division", 7, 3,
                {{Op::Addition, 10}, {Op::Soustraction, 4}, {Op::Multiplication, 21}}, false},
            CasCombinaison {"equal_values", 5, 5,
                {{Op::Addition, 10}, {Op::Multiplication, 25}, {Op::Division, 1}}, false},
            CasCombinaison {"one_on_the_right", 9, 1,
                {{Op::Addition, 10}, {Op::Soustraction, 8}, {Op::Multiplication, 9},
                    {Op::Division, 9}},
                false},
            CasCombinaison {"one_on_the_left", 1, 9,
                {{Op::Addition, 10}, {Op::Soustraction, 8}, {Op::Multiplication, 9},
                    {Op::Division, 9}},
                true},
            CasCombinaison {"two_ones", 1, 1,
                {{Op::Addition, 2}, {Op::Multiplication, 1}, {Op::Division, 1}}, false},
            CasCombinaison {"product_beyond_32_bits_not_formed", 100000, 50000,
                {{Op::Addition, 150000}, {Op::Soustraction, 50000}, {Op::Division, 2}}, false},
            CasCombinaison {"sum_and_product_beyond_32_bits_not_formed", 2000000000, 2000000000,
                {{Op::Division, 1}}, false}),
        [](const auto &info) { return std::string(info.param.Nom); });

    TEST(CombinerDeux, PairSharingAPlateFormsNothing)
    {
        CombinerPlaques(3, 7);
        const auto avant = NbCombinaisons;
        const auto meilleure = MeilleureCombinaison;
        CombinerDeux({1, 1}, {1, 1}); // a record with itself
        // The sum uses plates 0b11 and plate 7 is 0b10: the shared bit is enough to refuse the
        // pair.
        CombinerDeux({2, 1}, {1, 2}); // 3 + 7 with its own plate 7
        EXPECT_EQ(NbCombinaisons, avant);
        EXPECT_EQ(MeilleureCombinaison, meilleure);
    }

    TEST(CombinerDeux, ExactAdditionKeepsTheOtherResultsAndStaysBest)
    {
        CombinerPlaques(60, 40, 100);
        EXPECT_EQ(NbCombinaisons[2], 3); // 100, 20, 2400: 60 is no multiple of 40
        EXPECT_EQ(MeilleureDifference, 0);
        // The addition is formed first and takes rank 1. The results 20 and 2400 are stored after
        // it and must not replace it as the best.
        EXPECT_EQ(MeilleureCombinaison, (RefCombinaison {2, 1}));
    }

    TEST(PlaquesDisjointes, ComparesEveryPosition)
    {
        Combinaison a, b;
        a.Utilisees = 0b000111;
        b.Utilisees = 0b111000;
        EXPECT_TRUE(PlaquesDisjointes(a, b));
        // Shares only the third position with 0b000111, so a single common bit in the middle must
        // be noticed.
        b.Utilisees = 0b100100;
        EXPECT_FALSE(PlaquesDisjointes(a, b));
        EXPECT_FALSE(PlaquesDisjointes(b, b));
    }

} // namespace
} // namespace solveur
