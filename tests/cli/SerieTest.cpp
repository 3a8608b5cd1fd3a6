// calcivore-solve --serie as a process: a new code and its puzzles, listed as --batch reads them,
// the same on every call, and the codes refused with their sentence and status 2.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

TEST(Serie, ListsTheCreatedSeriesAsTheBatchReadsIt)
{
    const Execution creee = Lancer({"--serie", "--creer", "--nombre", "7", "--niveau", "2",
        "--duree", "90", "--jeu", "24", "--graine", "2026", "--json"});
    ASSERT_EQ(creee.Statut, 0) << creee.Erreurs;
    const Json parametres = Json::parse(creee.Sortie);
    EXPECT_EQ(parametres,
        Json::parse(R"({"code":")" + parametres["code"].get<std::string>()
            + R"(","nombre":7,"niveau":2,"secondes":90,"jeu":24,"graine":2026})"));
    const std::string code = parametres["code"].get<std::string>();
    EXPECT_EQ(Lancer({"--serie", "--creer", "--nombre", "7", "--niveau", "2", "--duree", "90",
                         "--jeu", "24", "--graine", "2026"})
                  .Sortie,
        code + '\n');

    const Execution liste = Lancer({"--serie", code});
    ASSERT_EQ(liste.Statut, 0) << liste.Erreurs;
    EXPECT_EQ(liste.Lignes().size(), 7U);
    EXPECT_EQ(Lancer({"--serie", code}).Sortie, liste.Sortie);

    // Each line is a draw of the series' rule and of its level, by the program's own rating.
    const Execution niveaux = Lancer({"--difficulte", "--batch", "--jeu", "24"}, liste.Sortie);
    EXPECT_EQ(niveaux.Statut, 0);
    const Json serie = Json::parse(Lancer({"--serie", "--json", code}).Sortie);
    EXPECT_EQ(serie["jeu"], 24);
    EXPECT_EQ(serie["secondes"], 90);
    ASSERT_EQ(serie["epreuves"].size(), 7U);
    for (std::size_t i = 0; i < 7; ++i) {
        const Json lu = Json::parse(niveaux.Lignes()[i]);
        EXPECT_EQ(lu["niveau"], 2);
        EXPECT_EQ(lu["plaques"], serie["epreuves"][i]["plaques"]);
        EXPECT_EQ(lu["cible"], serie["epreuves"][i]["cible"]);
    }
}

struct Mauvais
{
    const char *Nom;
    std::string Code;
    std::string Message;
};

void PrintTo(const Mauvais &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

// 0EM00002D3 is a series (--nombre 6 --niveau 3 --duree 90 --jeu 24 --graine 77).
const Mauvais CodesMauvais[] = {
    {"ACharacterChanged", "0EM00003D3",
        "Le code « 0EM00003D3 » ne se vérifie pas : un caractère est mal recopié ou deux sont "
        "inversés."},
    {"TwoCharactersSwapped", "0ME00002D3",
        "Le code « 0ME00002D3 » ne se vérifie pas : un caractère est mal recopié ou deux sont "
        "inversés."},
    {"APuzzlesCode", "5WBCXEBC", "« 5WBCXEBC » n'est pas un code : un code a 10 caractères."},
    {"AU", "0EM0000UD3",
        "« 0EM0000UD3 » n'est pas un code : un code ne s'écrit qu'en chiffres et en lettres, "
        "sauf U."},
};

class SerieRefusee : public testing::TestWithParam<Mauvais>
{
};

TEST_P(SerieRefusee, SaysWhyWithStatusTwo)
{
    EXPECT_EQ(Lancer({"--serie", "0em00002d3"}).Statut, 0); // small letters read as capitals
    VerifierRefus(Lancer({"--serie", GetParam().Code}), GetParam().Message, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, SerieRefusee, testing::ValuesIn(CodesMauvais),
    [](const testing::TestParamInfo<Mauvais> &info) { return info.param.Nom; });

} // namespace
