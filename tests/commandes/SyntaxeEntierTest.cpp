/*
 * Pins down which texts ConvertirEntier reads as a 32-bit integer and which it refuses, through
 * one table of named cases run by a single parameterised test. LireCible is then checked on the
 * same syntax with its narrower range of 100 to 999. A refusal is an empty optional, which keeps
 * it distinct from a valid zero.
 */
#include "commandes/Commandes.h"

#include <gtest/gtest.h>

namespace commandes {
namespace {

    struct CasTexte
    {
        const char *Nom;
        // A std::string carries its length, so a case can hold a zero byte in the middle.
        std::string Texte;
        std::optional<std::int32_t> Valeur; // no value: refused

        // GoogleTest finds this by argument-dependent lookup and prints the case name in place of
        // the raw bytes of the object.
        friend void PrintTo(const CasTexte &cas, std::ostream *os) { *os << cas.Nom; }
    };

    class ConvertirEntierTest : public ::testing::TestWithParam<CasTexte>
    {
    };

    TEST_P(ConvertirEntierTest, ReadsOrRefuses)
    {
        // The quotes make leading and trailing blanks visible in a failure message.
        EXPECT_EQ(ConvertirEntier(GetParam().Texte), GetParam().Valeur)
            << '"' << GetParam().Texte << '"';
    }

    // Case names become test names, so they must be unique and hold only letters, digits and
    // underscores. Radix texts are 32-bit patterns: $FFFFFC19 is -999, and the minus sign makes it
    // 999. Decimal stops at the signed limits, and 2^32 + 250 is refused where a wrapped sum would
    // give 250. The length limit counts the blanks: 252 + 3 = 255 passes, 253 + 3 = 256 does not.
    // The literal "2\0" is split from "50" because \050 would be one octal escape.
    INSTANTIATE_TEST_SUITE_P(Textes, ConvertirEntierTest,
        ::testing::Values(
            // accepted as 250
            CasTexte {"digits", "250", 250}, CasTexte {"after_blanks", "   250", 250},
            CasTexte {"after_tabs_and_blanks", "\t \t250", 250},
            CasTexte {"after_plus", "+250", 250}, CasTexte {"leading_zeros", "000250", 250},
            CasTexte {"blanks_sign_zeros", " +0250", 250}, CasTexte {"dollar_upper", "$FA", 250},
            CasTexte {"dollar_lower", "$fa", 250}, CasTexte {"x_prefix", "xFA", 250},
            CasTexte {"X_prefix", "XfA", 250}, CasTexte {"0x_prefix", "0xFA", 250},
            CasTexte {"0X_prefix", "0X00fa", 250}, CasTexte {"binary", "%11111010", 250},
            CasTexte {"octal", "&372", 250}, CasTexte {"leading_zero_is_not_octal", "0372", 372},
            // other values
            CasTexte {"zero", "0", 0}, CasTexte {"zeros", "0000", 0},
            CasTexte {"minus", "-250", -250}, CasTexte {"int32_max", "2147483647", 2147483647},
            CasTexte {"int32_min", "-2147483648", -2147483647 - 1},
            CasTexte {"eight_F_is_minus_one", "$FFFFFFFF", -1},
            CasTexte {"minus_with_radix", "-$FFFFFC19", 999},
            CasTexte {"minus_binary", "-%11111010", -250},
            CasTexte {"hex_sign_bit", "$80000000", -2147483647 - 1},
            CasTexte {"length_255", std::string(252, ' ') + "250", 250},
            // refused
            CasTexte {"trailing_blank", "250 ", std::nullopt}, CasTexte {"empty", "", std::nullopt},
            CasTexte {"blanks_only", "   ", std::nullopt},
            CasTexte {"sign_only", "-", std::nullopt}, CasTexte {"prefix_only", "$", std::nullopt},
            CasTexte {"0x_only", "0x", std::nullopt},
            CasTexte {"blank_after_sign", "+ 250", std::nullopt},
            CasTexte {"two_signs", "+-250", std::nullopt},
            CasTexte {"sign_after_prefix", "$-FA", std::nullopt},
            CasTexte {"decimal_point", "250.0", std::nullopt},
            CasTexte {"exponent", "2.5E2", std::nullopt},
            CasTexte {"letter_O", "25O", std::nullopt},
            CasTexte {"grouping", "1 000", std::nullopt},
            CasTexte {"newline_before", "\n250", std::nullopt},
            CasTexte {"hex_digit_without_prefix", "FA", std::nullopt},
            CasTexte {"binary_digit_2", "%102", std::nullopt},
            CasTexte {"octal_digit_8", "&18", std::nullopt},
            CasTexte {"2pow32_plus_250_decimal", "4294967546", std::nullopt},
            CasTexte {"2pow32_plus_250_hex", "$1000000FA", std::nullopt},
            CasTexte {"int32_max_plus_one", "2147483648", std::nullopt},
            CasTexte {"below_int32_min", "-2147483649", std::nullopt},
            CasTexte {"many_digits", std::string(200, '9'), std::nullopt},
            CasTexte {"length_256", std::string(253, ' ') + "250", std::nullopt},
            CasTexte {"binary_bytes",
                std::string("2\0"
                            "50",
                    4),
                std::nullopt},
            CasTexte {"utf8_digit", "２５０", std::nullopt}),
        [](const auto &info) { return std::string(info.param.Nom); });

    TEST(LireCible, AcceptsOnlyHundredToNineHundredNinetyNine)
    {
        EXPECT_EQ(LireCible("100"), 100);
        EXPECT_EQ(LireCible("999"), 999);
        // The prefixes work for targets too: 3 * 256 + 14 * 16 + 7 = 999.
        EXPECT_EQ(LireCible("$3E7"), 999);
        // 99 and 1000 sit just outside the range; $FFFFFFFF converts to -1, so it is refused by
        // range and not by syntax.
        for (const char *refuse : {"99", "1000", "-250", "0", "", "abc", "$FFFFFFFF"})
            EXPECT_EQ(LireCible(refuse), std::nullopt) << refuse;
    }

} // namespace
} // namespace commandes
