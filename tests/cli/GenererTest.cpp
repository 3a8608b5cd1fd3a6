// calcivore-solve --generer as a process: the problem as text and as JSON, reproduced from its
// seed, checked by the program's own analysis, and the refusals with their exit status.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Pins the program's output for one seed: both formats must carry the same six plates and target,
// 1 2 5 6 25 100 and 924. The strings are compared whole, so the order of the JSON keys, the lack
// of blanks and the final newline count too.
TEST(Generer, TextAndJsonGiveTheSameProblemForTheSameSeed)
{
    const Execution texte = Lancer({"--generer", "--graine", "42"});
    EXPECT_EQ(texte.Statut, 0);
    EXPECT_EQ(texte.Sortie, "1 2 5 6 25 100 924\n");
    EXPECT_EQ(texte.Erreurs, "");
    const Execution json = Lancer({"--generer", "--graine", "42", "--json"});
    EXPECT_EQ(json.Statut, 0);
    EXPECT_EQ(json.Sortie, "{\"plaques\":[1,2,5,6,25,100],\"cible\":924,\"graine\":42}\n");
}

TEST(Generer, ADrawnSeedIsGivenBackAndReproducesTheProblem)
{
    // Without --graine the program chooses the seed itself and reports it in the JSON. The second
    // run repeats the other options as well, so that the seed is the sole addition to its command
    // line.
    const Json premier = Json::parse(Lancer({"--generer", "--json", "--grandes", "2"}).Sortie);
    const std::string graine = std::to_string(premier["graine"].get<std::uint64_t>());
    const Json second
        = Json::parse(Lancer({"--generer", "--json", "--grandes", "2", "--graine", graine}).Sortie);
    EXPECT_EQ(premier, second);

    // 18446744073709551615 is 2^64 - 1, the largest 64-bit seed. It must come back digit for
    // digit, which a passage through a double would not allow.
    const Json plus
        = Json::parse(Lancer({"--generer", "--json", "--graine", "18446744073709551615"}).Sortie);
    EXPECT_EQ(plus["graine"].get<std::uint64_t>(), 18446744073709551615ULL);
}

// The problem goes back into the program's own analysis, which must find the property.
TEST(Generer, TheProblemHasThePropertiesByTheProgramsOwnAnalysis)
{
    const Json p = Json::parse(Lancer({"--generer", "--unique", "--six", "--jeu", "24", "--grandes",
                                          "1", "--graine", "9", "--json"})
                                   .Sortie);
    // Builds the command line of the second run: the options, then the six plates, then the
    // target, in the order a draw is written.
    std::vector<std::string> arguments {"--toutes", "--json", "--jeu", "24"};
    int grandes = 0;
    for (const Json &plaque : p["plaques"]) {
        arguments.push_back(std::to_string(plaque.get<int>()));
        // A plate above 10 counts as large, so 25 adds one and 10 adds nothing; the total must
        // match the 1 given to --grandes.
        grandes += plaque.get<int>() > 10 ? 1 : 0;
    }
    EXPECT_EQ(grandes, 1);
    arguments.push_back(std::to_string(p["cible"].get<int>()));
    const Json toutes = Json::parse(Lancer(arguments).Sortie);
    EXPECT_TRUE(toutes["exact"].get<bool>());
    // One solution in all answers to --unique, and its number of steps to --six: each step joins
    // two numbers into one, so using up six plates takes five.
    EXPECT_EQ(toutes["nombre"], 1);
    EXPECT_EQ(toutes["solutions"][0].size(), 5U); // six plates, five steps

    const Json a
        = Json::parse(Lancer({"--generer", "--approche", "2", "--graine", "3", "--json"}).Sortie);
    // The assignment drops the arguments of the --toutes run before this new draw is added.
    arguments = {"--optimal", "--json"};
    for (const Json &plaque : a["plaques"])
        arguments.push_back(std::to_string(plaque.get<int>()));
    arguments.push_back(std::to_string(a["cible"].get<int>()));
    const Json optimum = Json::parse(Lancer(arguments).Sortie);
    // A difference of 0 would be an exact result, which --approche rules out; 2 is the largest gap
    // that was asked for.
    EXPECT_GE(optimum["difference"], 1);
    EXPECT_LE(optimum["difference"], 2);
}

TEST(Generer, NoProblemWithThePropertiesExitsWithStatusOne)
{
    // No draw of this set has five large plates, hence the count of 0 in the message. Finding
    // nothing gives status 1, apart from the status 2 of bad arguments, and leaves standard output
    // empty even with --json.
    const Execution r = Lancer({"--generer", "--jeu", "24", "--grandes", "5", "--json"});
    EXPECT_EQ(r.Statut, 1);
    EXPECT_EQ(r.Sortie, "");
    EXPECT_EQ(r.Erreurs,
        "Aucun problème n'a ces propriétés : tous les tirages possibles (0) ont été essayés.\n");
}

struct Mauvais
{
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Message; // the start of the first line on standard error
};

// The seeds -1 and 18446744073709551616 lie just outside the two ends of the range, while 012 is
// refused for its leading zero although its value would fit.
const Mauvais MauvaisArguments[] = {
    {"SixAndApproche", {"--generer", "--six", "--approche", "2"},
        "calcivore-solve : --six demande un compte exact et --approche n'en veut pas"},
    {"ApprocheZero", {"--generer", "--approche", "0"},
        "calcivore-solve : valeur hors des limites permises pour l'option --approche"},
    {"GrandesSeven", {"--generer", "--grandes", "7"},
        "calcivore-solve : valeur hors des limites permises pour l'option --grandes"},
    {"SeedNegative", {"--generer", "--graine", "-1"},
        "calcivore-solve : --graine demande un entier de 0 à 18446744073709551615"},
    {"SeedTooLarge", {"--generer", "--graine", "18446744073709551616"},
        "calcivore-solve : --graine demande un entier"},
    {"SeedLeadingZero", {"--generer", "--graine", "012"},
        "calcivore-solve : --graine demande un entier"},
    {"SeedNotANumber", {"--generer", "--graine", "abc"},
        "calcivore-solve : --graine demande un entier"},
    {"PropertyWithoutGenerer", {"--unique"},
        "calcivore-solve : --unique, --six, --approche et --grandes ne vont qu'avec --generer, "
        "--niveau qu'avec --generer ou --serie --creer, --graine qu'avec --generer, --adversaire "
        "ou --serie --creer"},
    {"GenererWithADraw", {"--generer", "1", "2", "3", "4", "5", "6"},
        "calcivore-solve : --generer ne prend pas de tirage"},
    {"GenererWithAnotherMode", {"--generer", "--toutes"},
        "calcivore-solve : --generer ne prend pas de tirage"},
    {"GenererWithBatch", {"--generer", "--batch"},
        "calcivore-solve : --generer ne prend pas de tirage"},
};

class GenererRefuse : public testing::TestWithParam<Mauvais>
{
};

TEST_P(GenererRefuse, StatusTwoAndTheReason)
{
    // The default third argument also requires the usage text after the reason.
    VerifierRefus(Lancer(GetParam().Arguments), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Arguments, GenererRefuse, testing::ValuesIn(MauvaisArguments),
    [](const testing::TestParamInfo<Mauvais> &info) { return std::string(info.param.Nom); });

} // namespace
