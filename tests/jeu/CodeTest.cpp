// The codes of the puzzles: every puzzle of both rules comes back from its code, and a code
// mistyped by one character, or with two characters exchanged, is refused instead of read as
// another puzzle.
#include "jeu/Code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using jeu::Enonce;
using jeu::Jeu;
using jeu::RefusCode;

constexpr Jeu Regles[] = {Jeu::Plaques28, Jeu::Plaques24};

bool Refuse(const std::string &code, RefusCode motif)
{
    const auto lu = jeu::Decoder(code);
    return std::holds_alternative<RefusCode>(lu) && std::get<RefusCode>(lu) == motif;
}

// A few puzzles of each rule, spread over the draws, their orders and the targets.
std::vector<std::string> Echantillon()
{
    std::vector<std::string> codes;
    for (const Jeu regle : Regles) {
        const std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(regle);
        for (std::size_t t = 0; t < tirages.size(); t += 211) {
            Enonce enonce {regle, tirages[t], jeu::CibleMin + static_cast<int>(t % jeu::NbCibles)};
            std::reverse(enonce.Plaques.begin(), enonce.Plaques.end());
            codes.push_back(jeu::Coder(enonce));
        }
        codes.push_back(jeu::Coder({regle, {1, 1, 2, 2, 3, 3}, jeu::CibleMin}));
        codes.push_back(jeu::Coder({regle, {100, 75, 50, 25, 10, 10}, jeu::CibleMax}));
    }
    return codes;
}

// Every sorted draw of both rules with a stride of targets that moves from draw to draw, so that
// each target is met thousands of times, and every target for a draw in each hundred.
TEST(Code, EveryDrawAndTargetComesBack)
{
    for (const Jeu regle : Regles) {
        const std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(regle);
        for (std::size_t t = 0; t < tirages.size(); ++t) {
            const std::int32_t pas = t % 100 == 0 ? 1 : 37;
            for (std::int32_t cible = jeu::CibleMin + static_cast<std::int32_t>(t % 37);
                 cible <= jeu::CibleMax; cible += pas) {
                const Enonce enonce {regle, tirages[t], cible};
                const std::string code = jeu::Coder(enonce);
                ASSERT_EQ(code.size(), jeu::LongueurCode);
                const auto lu = jeu::Decoder(code);
                ASSERT_TRUE(std::holds_alternative<Enonce>(lu)) << code;
                ASSERT_EQ(std::get<Enonce>(lu), enonce) << code;
            }
        }
    }
}

// The order of the plates is kept: each order of a draw has its own code.
TEST(Code, TheDrawsOrderComesBackToo)
{
    for (const Jeu regle : Regles)
        for (jeu::Tirage plaques : {jeu::Tirage {1, 3, 7, 25, 50, 100},
                 jeu::Tirage {2, 2, 9, 9, 75, 100}, jeu::Tirage {1, 1, 5, 5, 10, 10}}) {
            std::vector<std::string> codes;
            do {
                const Enonce enonce {regle, plaques, 423};
                codes.push_back(jeu::Coder(enonce));
                ASSERT_EQ(jeu::Decoder(codes.back()), (std::variant<Enonce, RefusCode>(enonce)));
            } while (std::next_permutation(plaques.begin(), plaques.end()));
            std::sort(codes.begin(), codes.end());
            EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
        }
}

TEST(Code, CapitalsOfTheAlphabetOnlyAndNothingForAPuzzleTheRuleRefuses)
{
    for (const std::string &code : Echantillon())
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            return jeu::AlphabetCode.find(c) != std::string_view::npos;
        })) << code;
    EXPECT_EQ(jeu::Coder({Jeu::Plaques24, {100, 100, 1, 2, 3, 4}, 500}), "");
    EXPECT_EQ(jeu::Coder({Jeu::Plaques28, {1, 1, 1, 2, 3, 4}, 500}), "");
    EXPECT_EQ(jeu::Coder({Jeu::Plaques28, {1, 2, 3, 4, 5, 11}, 500}), "");
    EXPECT_EQ(jeu::Coder({Jeu::Plaques28, {1, 2, 3, 4, 5, 6}, 99}), "");
    EXPECT_EQ(jeu::Coder({Jeu::Plaques28, {1, 2, 3, 4, 5, 6}, 1000}), "");
}

// Any other symbol in any place is refused by the check, never read as another puzzle.
TEST(Code, EverySubstitutionIsRefused)
{
    for (const std::string &code : Echantillon())
        for (std::size_t i = 0; i < code.size(); ++i)
            for (const char symbole : jeu::AlphabetCode) {
                if (symbole == code[i])
                    continue;
                std::string faux = code;
                faux[i] = symbole;
                ASSERT_TRUE(Refuse(faux, RefusCode::Controle)) << code << " -> " << faux;
            }
}

// Two different characters exchanged, side by side or further apart.
TEST(Code, EveryExchangeIsRefused)
{
    int adjacents = 0;
    for (const std::string &code : Echantillon())
        for (std::size_t i = 0; i < code.size(); ++i)
            for (std::size_t j = i + 1; j < code.size(); ++j) {
                if (code[i] == code[j])
                    continue;
                std::string faux = code;
                std::swap(faux[i], faux[j]);
                ASSERT_TRUE(Refuse(faux, RefusCode::Controle)) << code << " -> " << faux;
                adjacents += j == i + 1 ? 1 : 0;
            }
    EXPECT_GT(adjacents, 1000);
}

// The last character that makes a code of the first seven: there is exactly one.
std::string AvecControle(const std::string &debut)
{
    std::string trouve;
    for (const char symbole : jeu::AlphabetCode)
        if (!Refuse(debut + symbole, RefusCode::Controle)) {
            EXPECT_EQ(trouve, "") << debut;
            trouve = debut + symbole;
        }
    return trouve;
}

TEST(Code, LooksAlikeAndSmallLettersReadAsTheirSymbol)
{
    // A code with a 0, a 1 and a letter, each written in every way it may be.
    std::string code;
    for (std::int32_t cible = jeu::CibleMin; code.empty() && cible <= jeu::CibleMax; ++cible) {
        const std::string essai = jeu::Coder({Jeu::Plaques28, {1, 2, 2, 3, 3, 4}, cible});
        if (essai.find('0') != std::string::npos && essai.find('1') != std::string::npos
            && std::any_of(essai.begin(), essai.end(), [](char c) { return c >= 'A'; }))
            code = essai;
    }
    ASSERT_FALSE(code.empty());
    const auto attendu = jeu::Decoder(code);
    ASSERT_TRUE(std::holds_alternative<Enonce>(attendu));
    for (const std::string zero : {"O", "o"})
        for (const std::string un : {"I", "i", "L", "l"}) {
            std::string autre;
            for (const char c : code)
                autre += c == '0' ? zero
                    : c == '1'    ? un
                                  : std::string(1, static_cast<char>(std::tolower(c)));
            EXPECT_EQ(jeu::Decoder(autre), attendu) << autre;
        }
}

// The number of a puzzle as the code's layout says: rule, plates' indices, then target.
std::uint64_t Nombre(Jeu regle, const jeu::Tirage &plaques, std::int32_t cible)
{
    std::uint64_t nombre = regle == Jeu::Plaques24 ? 1 : 0;
    for (const std::int32_t plaque : plaques)
        nombre = nombre * 14
            + static_cast<std::uint64_t>(
                std::find(jeu::Valeurs.begin(), jeu::Valeurs.end(), plaque) - jeu::Valeurs.begin());
    return nombre * 900 + static_cast<std::uint64_t>(cible - 100);
}

// The number in seven characters of base 32, and the check.
std::string Ecrire(std::uint64_t nombre)
{
    std::string chiffres(7, '0');
    for (std::size_t i = 7; i-- > 0; nombre /= 32)
        chiffres[i] = jeu::AlphabetCode[nombre % 32];
    return AvecControle(chiffres);
}

// Codes given out must stay readable: the layout is fixed.
TEST(Code, TheNumberIsTheDocumentedOne)
{
    for (const Enonce &enonce : {Enonce {Jeu::Plaques28, {1, 1, 2, 2, 3, 3}, 100},
             Enonce {Jeu::Plaques28, {1, 3, 7, 25, 50, 100}, 423},
             Enonce {Jeu::Plaques24, {100, 75, 50, 25, 10, 10}, 999},
             Enonce {Jeu::Plaques24, {3, 1, 2, 1, 3, 2}, 100}})
        EXPECT_EQ(jeu::Coder(enonce), Ecrire(Nombre(enonce.Regle, enonce.Plaques, enonce.Cible)));
}

std::string Changer(std::string code, std::size_t i, char c)
{
    code[i] = c;
    return code;
}

TEST(Code, EachRefusalHasItsReason)
{
    const std::string code = jeu::Coder({Jeu::Plaques28, {1, 3, 7, 25, 50, 100}, 423});
    struct Cas
    {
        std::string Texte;
        RefusCode Motif;
    };
    const Cas cas[] = {
        {Changer(code, 0, 'U'), RefusCode::Caractere},
        {Changer(code, 4, ' '), RefusCode::Caractere},
        {code.substr(0, 7) + "é", RefusCode::Caractere},
        {code + "-", RefusCode::Caractere},
        {"", RefusCode::Longueur},
        {code.substr(0, 7), RefusCode::Longueur},
        {code + "0", RefusCode::Longueur},
        {Changer(code, 7, code.back() == '0' ? '1' : '0'), RefusCode::Controle},
        // The check holds but no puzzle is there: the first number past every puzzle, the last
        // one that seven characters write, six plates of one value, two of a large one in the
        // 24-plate game.
        {Ecrire(2 * 7529536ULL * 900), RefusCode::AucunTirage},
        {Ecrire((1ULL << 35) - 1), RefusCode::AucunTirage},
        {Ecrire(Nombre(Jeu::Plaques28, {1, 1, 1, 1, 1, 1}, 100)), RefusCode::AucunTirage},
        {Ecrire(Nombre(Jeu::Plaques24, {100, 100, 1, 2, 3, 4}, 500)), RefusCode::AucunTirage},
    };
    for (const Cas &c : cas)
        EXPECT_TRUE(Refuse(c.Texte, c.Motif)) << c.Texte;
    // The same plates are a puzzle of the 28-plate game.
    EXPECT_TRUE(std::holds_alternative<Enonce>(
        jeu::Decoder(Ecrire(Nombre(Jeu::Plaques28, {100, 100, 1, 2, 3, 4}, 500)))));
}

TEST(Code, TheRefusalSaysWhy)
{
    EXPECT_EQ(jeu::ExpliquerRefusCode(RefusCode::Longueur, "ABC"),
        "« ABC » n'est pas un code : un code a 8 caractères.");
    EXPECT_EQ(jeu::ExpliquerRefusCode(RefusCode::Caractere, "ABCDEFGU"),
        "« ABCDEFGU » n'est pas un code : un code ne s'écrit qu'en chiffres et en lettres, sauf "
        "U.");
    EXPECT_EQ(jeu::ExpliquerRefusCode(RefusCode::Controle, "ABCDEFGH"),
        "Le code « ABCDEFGH » ne se vérifie pas : un caractère est mal recopié ou deux sont "
        "inversés.");
    EXPECT_EQ(jeu::ExpliquerRefusCode(RefusCode::AucunTirage, "ZZZZZZZ5"),
        "Le code « ZZZZZZZ5 » ne désigne aucun tirage permis.");
    const auto anglais = [](const char *) -> std::string { return "Not a code: %1"; };
    EXPECT_EQ(jeu::ExpliquerRefusCode(RefusCode::AucunTirage, "X", anglais), "Not a code: X");
}

} // namespace
