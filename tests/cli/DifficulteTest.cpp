// --difficulte and --generer --niveau run as a process: the text and JSON shapes, a batch whatever
// the number of threads, the game's draws, a generated problem of the level asked, and the
// refusals.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Shared by the text, JSON and batch tests, so the same draw is compared across the forms of
// output.
const std::vector<std::string> Tirage423 {"1", "3", "7", "25", "50", "100", "423"};

// Copies the options and adds the rest after them, so the constant above is never changed.
std::vector<std::string> Avec(std::vector<std::string> options, const std::vector<std::string> &fin)
{
    options.insert(options.end(), fin.begin(), fin.end());
    return options;
}

TEST(Difficulte, TextGivesTheLevelItsReasonsAndMeasures)
{
    // Six plates, two distinct solutions, the simplest of cost 15: level 5 of the calibrated game.
    const Execution r = Lancer(Avec({"--difficulte"}, Tirage423));
    EXPECT_EQ(r.Statut, 0);
    // Compares the whole output, so the order of the lines and the final line break count as well.
    EXPECT_EQ(r.Sortie,
        "Niveau 5 sur 5 : expert (six plaques nécessaires, seulement 2 solutions)\n"
        "Plaques au moins : 6\n"
        "Solutions distinctes : 2\n"
        "Coût de la plus simple : 15\n"
        "Différence : 0\n");
    // The target 100 is itself one of the plates, so one plate is enough and the level is the
    // lowest. The expected text stops inside the parenthesis, leaving the rest of the reasons
    // open.
    const Execution facile = Lancer({"--difficulte", "5", "10", "25", "50", "75", "100", "100"});
    EXPECT_TRUE(facile.Sortie.starts_with("Niveau 1 sur 5 : facile (une plaque suffit"))
        << facile.Sortie;
}

TEST(Difficulte, JsonHasTheDocumentedFields)
{
    const Execution r
        = Lancer(Avec({"--difficulte", "--json"}, {"1", "1", "2", "2", "3", "3", "999"}));
    EXPECT_EQ(r.Statut, 0);
    const Json objet = Json::parse(r.Sortie);
    std::vector<std::string> cles;
    for (auto it = objet.begin(); it != objet.end(); ++it)
        cles.push_back(it.key());
    // The order of the keys is checked too. That works because ordered_json keeps them as they
    // were written, where the plain json type would sort them.
    EXPECT_EQ(cles,
        (std::vector<std::string> {"plaques", "cible", "niveau", "nom", "plaques_min", "solutions",
            "cout", "difference", "raisons"}));
    EXPECT_EQ(objet["niveau"], 5);
    EXPECT_EQ(objet["nom"], "expert");
    // The best these plates can reach is (1 + 2) × (1 + 2) × 3 × 3 = 81, and 999 - 81 = 918. With
    // no exact solution the level is still given, here the highest.
    EXPECT_EQ(objet["difference"], 918);
    EXPECT_EQ(objet["raisons"][0], "pas de compte exact");
}

TEST(Difficulte, BatchAnswersEachLineWhateverTheJobs)
{
    // The unreadable second line stands between good ones, to show that it gets an answer in its
    // place and doesn't stop the batch.
    const std::string entree
        = "1 3 7 25 50 100 423\nx\n5 10 25 50 75 100 100\n1 1 2 2 3 3 999\n4 2 4 1 1 8 149\n";
    const Execution un = Lancer({"--difficulte", "--batch", "--jobs", "1"}, entree);
    const Execution deux = Lancer({"--difficulte", "--batch", "--jobs", "2"}, entree);
    EXPECT_EQ(un.Statut, 1); // the line "x"
    // Equal as whole texts, so with two threads the answers must still come in the order of the
    // input.
    EXPECT_EQ(un.Sortie, deux.Sortie);
    const std::vector<std::string> lignes = un.Lignes();
    ASSERT_EQ(lignes.size(), 5u);
    // A batch answers in JSON without being asked: its line must equal the output of the same draw
    // run alone with --json, once the line break is put back.
    EXPECT_EQ(lignes[0] + '\n', Lancer(Avec({"--difficulte", "--json"}, Tirage423)).Sortie);
    // Input lines are counted from 1, so the second answer, at index 1, carries the number 2.
    EXPECT_EQ(Json::parse(lignes[1])["ligne"], 2);
    EXPECT_EQ(Json::parse(lignes[2])["niveau"], 1);
}

TEST(Difficulte, TheGameDecidesWhichDrawsAreAllowed)
{
    const std::vector<std::string> deuxCent = {"100", "100", "1", "2", "3", "4", "200"};
    EXPECT_EQ(Lancer(Avec({"--difficulte", "--jeu", "28"}, deuxCent)).Statut, 0);
    const Execution r = Lancer(Avec({"--difficulte", "--jeu", "24"}, deuxCent));
    EXPECT_EQ(r.Statut, 2);
    // The error is this sentence alone: a draw that the game forbids gives status 2 like a bad
    // argument, but without the usage after it.
    EXPECT_EQ(r.Erreurs,
        "Tirage impossible : deux plaques 100, le jeu à 24 plaques n'en a qu'une seule.\n");
}

// Each game has its own thresholds: this puzzle's score (1,053) is level 4 in the 28-plate game
// and level 3 in the 24-plate game.
TEST(Difficulte, EachGameRatesOnItsOwnLevels)
{
    const std::vector<std::string> probleme = {"4", "7", "9", "25", "50", "100", "319"};
    // Run without --jeu, then with --jeu 28, to show that the 28-plate game is the default.
    EXPECT_EQ(Json::parse(Lancer(Avec({"--difficulte", "--json"}, probleme)).Sortie)["niveau"], 4);
    EXPECT_EQ(
        Json::parse(
            Lancer(Avec({"--difficulte", "--json", "--jeu", "28"}, probleme)).Sortie)["niveau"],
        4);
    EXPECT_EQ(
        Json::parse(
            Lancer(Avec({"--difficulte", "--json", "--jeu", "24"}, probleme)).Sortie)["niveau"],
        3);
}

// Closes the loop between the two modes: what --generer --niveau writes is given back to
// --difficulte, which must find the level asked, for two games and three levels each.
TEST(Difficulte, GenererSetsAProblemOfTheLevelAskedInTheGameAsked)
{
    for (const char *regle : {"28", "24"})
        for (const char *niveau : {"1", "3", "5"}) {
            const std::vector<std::string> generer
                = {"--generer", "--niveau", niveau, "--graine", "7", "--jeu", regle};
            const Execution g = Lancer(generer);
            ASSERT_EQ(g.Statut, 0) << g.Erreurs;
            std::istringstream lu(g.Sortie);
            std::vector<std::string> probleme;
            for (std::string mot; lu >> mot;)
                probleme.push_back(mot);
            ASSERT_EQ(probleme.size(), 7u);
            // The game has to be passed again, since the same problem can have another level in
            // the other game.
            const Execution d = Lancer(Avec({"--difficulte", "--json", "--jeu", regle}, probleme));
            EXPECT_EQ(Json::parse(d.Sortie)["niveau"], std::stoi(niveau)) << g.Sortie;
            // The same seed and options must give the same problem on a second run.
            EXPECT_EQ(Lancer(generer).Sortie, g.Sortie);
        }
}

struct Refusee
{
    const char *Nom;
    std::vector<std::string> Arguments;
    // May be only the beginning of the reason: "6 argument(s) au lieu de 7" leaves out the
    // explanation that follows it.
    std::string Message;
};

const Refusee Refusees[] = {
    {"LevelZero", {"--generer", "--niveau", "0"},
        "valeur hors des limites permises pour l'option --niveau : 0 n'est pas entre 1 et 5"},
    {"LevelSix", {"--generer", "--niveau", "6"},
        "valeur hors des limites permises pour l'option --niveau : 6 n'est pas entre 1 et 5"},
    {"LevelWithoutGenerer", {"--niveau", "2"},
        "--unique, --six, --approche et --grandes ne vont qu'avec --generer, --niveau qu'avec "
        "--generer ou --serie --creer, --graine qu'avec --generer, --adversaire ou --serie "
        "--creer"},
    {"LevelWithUnique", {"--generer", "--niveau", "2", "--unique"},
        "--niveau ne va pas avec --unique, --six ou --approche"},
    {"WithAnotherMode", Avec({"--difficulte", "--optimal"}, Tirage423),
        "--optimal, --toutes, --carte, --difficulte, --adversaire et --atlas s'excluent"},
    {"WithoutTarget", {"--difficulte", "1", "3", "7", "25", "50", "100"},
        "6 argument(s) au lieu de 7"},
    {"GenererWithDifficulte", {"--generer", "--difficulte"}, "--generer ne prend pas de tirage"},
};

class DifficulteRefuse : public testing::TestWithParam<Refusee>
{
};

// Runs the program itself, so the refusal is seen as a user gets it and not only as the parser
// returns it.
TEST_P(DifficulteRefuse, SaysWhyWithTheUsage)
{
    VerifierRefus(Lancer(GetParam().Arguments), "calcivore-solve : " + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DifficulteRefuse, testing::ValuesIn(Refusees),
    [](const testing::TestParamInfo<Refusee> &info) { return std::string(info.param.Nom); });

} // namespace
