// The codes of the puzzles on the command line: --code writes a puzzle's code and reads it back,
// every mode that takes a draw takes its code instead, and a code that does not hold is refused
// with status 2; a batch line may be a code too, and a code that does not hold is that line's
// refusal.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Ligne = std::vector<std::string>;

Ligne Avec(Ligne avant, const Ligne &apres)
{
    avant.insert(avant.end(), apres.begin(), apres.end());
    return avant;
}

// The draw in an order of its own, and its codes in the two games: codes given out stay valid, so
// they are written here once and for all.
const Ligne Tirage {"100", "1", "50", "3", "25", "7", "423"};
const Ligne Plaques {"100", "1", "50", "3", "25", "7"};
const std::string Code28 = "5WBCXEBC";
const std::string Code24 = "C6A1SPBQ";

struct Codage
{
    const char *Nom;
    Ligne Arguments; // after --code
    std::string Code;
    std::string Nombres; // the puzzle read back
    std::string Json; // the same with --json
};

void PrintTo(const Codage &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

const Codage Codages[] = {
    {"TwentyEightPlates", Tirage, Code28, "100 1 50 3 25 7 423",
        R"({"plaques":[100,1,50,3,25,7],"cible":423,"jeu":28})"},
    {"TwentyFourPlates", Avec({"--jeu", "24"}, Tirage), Code24, "100 1 50 3 25 7 423",
        R"({"plaques":[100,1,50,3,25,7],"cible":423,"jeu":24})"},
    {"TheWindowsTargetSyntax", Avec(Plaques, {"$1A7"}), Code28, "100 1 50 3 25 7 423",
        R"({"plaques":[100,1,50,3,25,7],"cible":423,"jeu":28})"},
    {"TheLowestPuzzle", {"1", "1", "2", "2", "3", "3", "100"}, "002HJB8A", "1 1 2 2 3 3 100",
        R"({"plaques":[1,1,2,2,3,3],"cible":100,"jeu":28})"},
};

class Code : public testing::TestWithParam<Codage>
{
};

TEST_P(Code, WrittenThenReadBackInTheDrawsOrder)
{
    const Codage &cas = GetParam();
    const Execution code = Lancer(Avec({"--code"}, cas.Arguments));
    EXPECT_EQ(code.Statut, 0);
    EXPECT_EQ(code.Erreurs, "");
    EXPECT_EQ(code.Sortie, cas.Code + '\n');
    const Execution json = Lancer(Avec({"--code", "--json"}, cas.Arguments));
    EXPECT_EQ(json.Sortie, R"({"code":")" + cas.Code + "\"}\n");

    // Read back: the seven numbers in decimal, or the JSON object; small letters too.
    const Execution tirage = Lancer({"--code", cas.Code});
    EXPECT_EQ(tirage.Statut, 0);
    EXPECT_EQ(tirage.Erreurs, "");
    EXPECT_EQ(tirage.Sortie, cas.Nombres + '\n');
    const std::string jeu = cas.Json.substr(cas.Json.find("\"jeu\":") + 6, 2);
    std::string minuscules = cas.Code;
    for (char &c : minuscules)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const Ligne &arguments :
        {Ligne {"--code", "--json", cas.Code}, Ligne {"--code", "--json", minuscules},
            Ligne {"--code", "--json", "--jeu", jeu, cas.Code}})
        EXPECT_EQ(Lancer(arguments).Sortie, cas.Json + '\n') << arguments.back();
}

INSTANTIATE_TEST_SUITE_P(Codes, Code, testing::ValuesIn(Codages),
    [](const testing::TestParamInfo<Codage> &info) { return info.param.Nom; });

struct Refus
{
    const char *Nom;
    Ligne Arguments;
    std::string Message; // the first line on standard error
    bool Usage; // followed by the usage lines
};

void PrintTo(const Refus &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

const std::string Controle
    = " ne se vérifie pas : un caractère est mal recopié ou deux sont inversés.";

const Refus Refusals[] = {
    // A draw to code: the messages of a draw, the target first.
    {"TargetOutOfRange", Avec({"--code"}, Avec(Plaques, {"1000"})),
        "Le nombre à atteindre doit être un entier compris entre 100 et 999.", false},
    {"TwoHundredsIn24Plates", {"--code", "--jeu", "24", "100", "100", "1", "2", "3", "4", "500"},
        "Tirage impossible : deux plaques 100, le jeu à 24 plaques n'en a qu'une seule.", false},
    // A code to read, each reason, and the game it says against --jeu.
    {"MistypedCharacter", {"--code", "5WBCXEBX"}, "Le code « 5WBCXEBX »" + Controle, false},
    {"ExchangedCharacters", {"--code", "5WBXCEBC"}, "Le code « 5WBXCEBC »" + Controle, false},
    {"TooShort", {"--code", "5WBCXEB"}, "« 5WBCXEB » n'est pas un code : un code a 8 caractères.",
        false},
    {"ForeignCharacter", {"--code", "5WBCUEBC"},
        "« 5WBCUEBC » n'est pas un code : un code ne s'écrit qu'en chiffres et en lettres, sauf "
        "U.",
        false},
    {"NoPuzzle", {"--code", "00000000"}, "Le code « 00000000 » ne désigne aucun tirage permis.",
        false},
    {"OtherGame", {"--code", "--jeu", "28", Code24},
        "Le code « C6A1SPBQ » est un tirage du jeu à 24 plaques : --jeu 28 le contredit.", false},
    // The same in place of a draw.
    {"MistypedForTheWindowsSearch", {"5WBCXEBX"}, "Le code « 5WBCXEBX »" + Controle, false},
    {"MistypedForTheMap", {"--carte", "5WBCXEBX"}, "Le code « 5WBCXEBX »" + Controle, false},
    {"MistypedToCheck", {"--verifier", "5WBCXEBX"}, "Le code « 5WBCXEBX »" + Controle, false},
    {"OtherGameForAnAnalysis", {"--optimal", "--jeu", "24", Code28},
        "Le code « 5WBCXEBC » est un tirage du jeu à 28 plaques : --jeu 24 le contredit.", false},
    // Arguments that do not go with --code.
    {"TwoFields", {"--code", "1", "2"},
        "calcivore-solve : 2 argument(s) au lieu de 7 ou 1 : les six plaques puis le nombre à "
        "atteindre, ou un code",
        true},
    {"WithAMode", {"--code", "--optimal", Code28},
        "calcivore-solve : --code ne va qu'avec --jeu et --json", true},
};

class RefusCode : public testing::TestWithParam<Refus>
{
};

TEST_P(RefusCode, ExplainsWithStatusTwoAndPrintsNothing)
{
    const Execution r = Lancer(GetParam().Arguments);
    VerifierRefus(r, GetParam().Message + '\n', GetParam().Usage);
    if (!GetParam().Usage) {
        EXPECT_EQ(r.Erreurs, GetParam().Message + '\n');
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusCode, testing::ValuesIn(Refusals),
    [](const testing::TestParamInfo<Refus> &info) { return info.param.Nom; });

struct EnPlace
{
    const char *Nom;
    Ligne AvecCode;
    Ligne AvecNombres;
    std::string Entree; // on standard input
};

void PrintTo(const EnPlace &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

const EnPlace EnPlaces[] = {
    {"WindowsSearch", {Code28}, Tirage, ""},
    {"WindowsSearchAsJson", {"--json", Code24}, Avec({"--json"}, Tirage), ""},
    {"Optimal", {"--optimal", Code28}, Avec({"--optimal"}, Tirage), ""},
    {"OptimalOfTheGivenGame", {"--optimal", "--jeu", "24", Code24},
        Avec({"--optimal", "--jeu", "24"}, Tirage), ""},
    {"ToutesInThe24PlateGame", {"--toutes", "--max", "2", "--json", Code24},
        Avec({"--toutes", "--max", "2", "--json", "--jeu", "24"}, Tirage), ""},
    {"TheMapTakesThePlatesOnly", {"--carte", "--json", Code28},
        Avec({"--carte", "--json"}, Plaques), ""},
    {"Verifier", {"--verifier", Code28}, Avec({"--verifier"}, Tirage), "50 * 7 = 350\n350 + 7\n"},
};

class CodeEnPlace : public testing::TestWithParam<EnPlace>
{
};

TEST_P(CodeEnPlace, AnswersAsTheSevenNumbers)
{
    const Execution code = Lancer(GetParam().AvecCode, GetParam().Entree);
    const Execution nombres = Lancer(GetParam().AvecNombres, GetParam().Entree);
    EXPECT_EQ(code.Statut, nombres.Statut);
    EXPECT_EQ(code.Erreurs, "");
    EXPECT_FALSE(code.Sortie.empty());
    EXPECT_EQ(code.Sortie, nombres.Sortie);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeEnPlace, testing::ValuesIn(EnPlaces),
    [](const testing::TestParamInfo<EnPlace> &info) { return info.param.Nom; });

struct EnLot
{
    const char *Nom;
    Ligne Options; // of the batch with codes
    std::string AvecCodes;
    Ligne OptionsNombres; // of the same batch with the numbers
    std::string AvecNombres;
};

void PrintTo(const EnLot &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

const std::string Nombres = "100 1 50 3 25 7 423\n";

// A code line answers as its seven numbers would in its own game: without --jeu, a 24-plate code
// is rated on that game's levels.
const EnLot EnLots[] = {
    {"WindowsSearch", {"--batch"}, Code28 + "\n" + Code24 + "\n", {"--batch"}, Nombres + Nombres},
    {"SmallLettersAndBlanks", {"--batch", "--jobs", "2"}, " \t5wbcxebc \r\n\n" + Nombres,
        {"--batch", "--jobs", "2"}, Nombres + "\n" + Nombres},
    {"Optimal", {"--optimal", "--batch"}, Code28 + "\n", {"--optimal", "--batch"}, Nombres},
    {"ToutesOfTheGivenGame", {"--toutes", "--max", "2", "--batch", "--jeu", "24"}, Code24 + "\n",
        {"--toutes", "--max", "2", "--batch", "--jeu", "24"}, Nombres},
    {"TheMapTakesThePlatesOnly", {"--carte", "--batch"}, Code24 + "\n", {"--carte", "--batch"},
        "100 1 50 3 25 7\n"},
    // Level 4 in the 28-plate game, 3 in the 24-plate game.
    {"DifficultyOfA28PlateCode", {"--difficulte", "--batch"}, "1J3BECQY\n",
        {"--difficulte", "--batch"}, "4 7 9 25 50 100 319\n"},
    {"DifficultyOfA24PlateCode", {"--difficulte", "--batch"}, "7W20AMQ4\n",
        {"--difficulte", "--batch", "--jeu", "24"}, "4 7 9 25 50 100 319\n"},
};

class CodeEnLot : public testing::TestWithParam<EnLot>
{
};

TEST_P(CodeEnLot, AnswersAsTheSevenNumbers)
{
    const EnLot &cas = GetParam();
    const Execution code = Lancer(cas.Options, cas.AvecCodes);
    const Execution nombres = Lancer(cas.OptionsNombres, cas.AvecNombres);
    EXPECT_EQ(code.Statut, 0);
    EXPECT_EQ(code.Erreurs, "");
    EXPECT_FALSE(code.Sortie.empty());
    EXPECT_EQ(code.Sortie, nombres.Sortie);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeEnLot, testing::ValuesIn(EnLots),
    [](const testing::TestParamInfo<EnLot> &info) { return info.param.Nom; });

// A code that does not hold is its line's refusal, with the sentence of the command line; the
// other lines are answered.
TEST(CodeRefuseEnLot, IsItsLinesRefusalAndTheBatchGoesOn)
{
    struct Cas
    {
        Ligne Options;
        std::string Texte;
        std::string Message;
    };
    for (const Cas &cas : {
             Cas {{"--batch"}, "5WBCXEBX", "Le code « 5WBCXEBX »" + Controle},
             Cas {{"--carte", "--batch"}, "5WBCXEB",
                 "« 5WBCXEB » n'est pas un code : un code a 8 caractères."},
             Cas {{"--difficulte", "--batch"}, "00000000",
                 "Le code « 00000000 » ne désigne aucun tirage permis."},
             Cas {{"--optimal", "--batch", "--jeu", "24"}, Code28,
                 "Le code « 5WBCXEBC » est un tirage du jeu à 28 plaques : --jeu 24 le contredit."},
         }) {
        SCOPED_TRACE(cas.Texte);
        const Execution r = Lancer(Avec(cas.Options, {"--jobs", "2"}),
            "\n" + cas.Texte + "\n"
                + (cas.Options.front() == "--carte" ? "100 1 50 3 25 7\n" : Nombres));
        EXPECT_EQ(r.Statut, 1);
        EXPECT_EQ(r.Erreurs, "");
        const std::vector<std::string> lignes = r.Lignes();
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(nlohmann::json::parse(lignes[0]),
            (nlohmann::json {{"ligne", 2}, {"erreur", cas.Message}}));
        EXPECT_FALSE(nlohmann::json::parse(lignes[1]).contains("erreur"));
    }
}

} // namespace
