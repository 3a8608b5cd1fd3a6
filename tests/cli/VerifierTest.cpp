// --verifier: a player's calculation on standard input, checked against the draw in the arguments,
// with its verdict as text or JSON and an exit status that tells accepted from refused.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> Tirage423 {"--verifier", "1", "3", "7", "25", "50", "100", "423"};

std::vector<std::string> Avec(std::vector<std::string> arguments, const std::string &option)
{
    arguments.insert(arguments.begin() + 1, option);
    return arguments;
}

TEST(Verifier, CalculJusteEnTexte)
{
    const Execution r = Lancer(Tirage423, "50 × 7 = 350\n350 + 100\n450 - 25 = 425\n");
    EXPECT_EQ(r.Statut, 0);
    EXPECT_EQ(r.Sortie,
        "Calcul accepté\nValeur atteinte : 425\nÉcart : 2\nPoints : 7\n"
        "Meilleur possible : compte exact avec 6 plaques\n");
    EXPECT_EQ(r.Erreurs, "");
}

// Lines ended by a lone CR, as old Mac editors save them, and the typeset minus sign.
TEST(Verifier, CRSeulEtMoinsTypographique)
{
    const Execution r = Lancer(Tirage423, "50 × 7 = 350\r350 + 100\r450 − 25 = 425");
    EXPECT_EQ(r.Statut, 0) << r.Sortie;
    EXPECT_TRUE(r.Sortie.starts_with("Calcul accepté\nValeur atteinte : 425\n")) << r.Sortie;
}

// What --toutes writes is read back as written: a plate in brackets is that plate, not the earlier
// result of the same value.
TEST(Verifier, ChaqueSolutionDeToutes)
{
    const std::vector<std::string> tirage {"1", "5", "7", "9", "10", "100", "120"};
    std::vector<std::string> toutes = tirage;
    toutes.insert(toutes.begin(), {"--toutes", "--json"});
    const Json solutions = Json::parse(Lancer(toutes).Sortie)["solutions"];
    std::vector<std::string> verifier = tirage;
    verifier.insert(verifier.begin(), {"--verifier", "--json"});
    int marquees = 0;
    for (const Json &solution : solutions) {
        std::string calcul;
        for (const std::string ligne : solution)
            calcul += ligne + '\n';
        if (calcul.find('[') == std::string::npos)
            continue;
        ++marquees;
        const Execution r = Lancer(verifier, calcul);
        EXPECT_EQ(r.Statut, 0) << calcul << r.Sortie;
        EXPECT_EQ(Json::parse(r.Sortie)["valeur"], 120) << calcul;
    }
    EXPECT_GT(marquees, 0);
}

// The comment comes after the verdict, in the text as in JSON, whose other keys stay as they are.
TEST(Verifier, ConseilApresLeVerdict)
{
    const std::string calcul = "50 * 7 = 350\n350 + 100\n450 - 25 = 425\n";
    const Execution texte = Lancer(Avec(Tirage423, "--conseil"), calcul);
    EXPECT_EQ(texte.Statut, 0);
    const Execution sans = Lancer(Tirage423, calcul);
    ASSERT_TRUE(texte.Sortie.starts_with(sans.Sortie)) << texte.Sortie;
    const std::string conseil = texte.Sortie.substr(sans.Sortie.size());
    EXPECT_TRUE(conseil.starts_with("Jusqu'à ")) << conseil;
    EXPECT_NE(conseil.find("\nTechnique"), std::string::npos) << conseil;

    const Json objet
        = Json::parse(Lancer(Avec(Avec(Tirage423, "--conseil"), "--json"), calcul).Sortie);
    std::vector<std::string> cles;
    for (const auto &[cle, valeur] : objet.items())
        cles.push_back(cle);
    EXPECT_EQ(cles,
        (std::vector<std::string> {"valide", "erreur", "valeur", "difference", "points",
            "meilleure_difference", "conseil", "conseil_techniques"}));
    EXPECT_EQ(
        objet["conseil"][0].get<std::string>() + '\n', conseil.substr(0, conseil.find('\n') + 1));
    EXPECT_FALSE(objet["conseil_techniques"].empty());
}

TEST(Verifier, CalculJusteEnJson)
{
    const Execution r = Lancer(Avec(Tirage423, "--json"), "(50 * 7 + 1 - 3 - 25) + 100");
    EXPECT_EQ(r.Statut, 0);
    EXPECT_EQ(r.Sortie,
        "{\"valide\":true,\"erreur\":null,\"valeur\":423,\"difference\":0,\"points\":10,"
        "\"meilleure_difference\":0}\n");
}

TEST(Verifier, CalculRefuseDitLaLigneEtLaRaison)
{
    const Execution texte = Lancer(Tirage423,
        "\xEF\xBB\xBF"
        "50 * 7 = 350\r\n350 + 7\r\n");
    EXPECT_EQ(texte.Statut, 1);
    EXPECT_EQ(texte.Sortie,
        "Calcul refusé\nLigne 2 : la plaque 7 est déjà utilisée.\nPoints : 0\n"
        "Meilleur possible : compte exact avec 6 plaques\n");

    const Execution json = Lancer(Avec(Tirage423, "--json"), "50 * 7 = 351");
    EXPECT_EQ(json.Statut, 1);
    const Json verdict = Json::parse(json.Sortie);
    EXPECT_EQ(verdict["valide"], false);
    EXPECT_EQ(verdict["erreur"]["ligne"], 1);
    EXPECT_EQ(verdict["erreur"]["motif"], "resultat_faux");
    EXPECT_EQ(verdict["erreur"]["raison"],
        "Ligne 1 : le résultat écrit, 351, est faux : le calcul donne 350.");
    EXPECT_TRUE(verdict["valeur"].is_null());
    EXPECT_EQ(verdict["points"], 0);
    EXPECT_EQ(verdict["meilleure_difference"], 0);
}

// The best possible of a draw that cannot reach its target, and invalid UTF-8 in a refusal.
TEST(Verifier, ApprochantEtOctetsInvalides)
{
    const Execution r
        = Lancer({"--verifier", "--json", "1", "1", "2", "2", "3", "3", "999"}, "3 \xff 3");
    EXPECT_EQ(r.Statut, 1);
    const Json verdict = Json::parse(r.Sortie);
    EXPECT_EQ(
        verdict["erreur"]["raison"], "Ligne 1 : une opération est attendue au lieu de « \uFFFD ».");
    EXPECT_GT(verdict["meilleure_difference"].get<int>(), 0);
}

// Far more than any calculation: refused as too long without reading it all.
TEST(Verifier, EntreeTropLongue)
{
    const Execution r = Lancer(Avec(Tirage423, "--json"), std::string(1 << 20, '1'));
    EXPECT_EQ(r.Statut, 1);
    EXPECT_EQ(Json::parse(r.Sortie)["erreur"]["motif"], "calcul_trop_long");
}

struct MauvaisArguments
{
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Erreur; // the start of standard error
};

class VerifierRefuse : public testing::TestWithParam<MauvaisArguments>
{
};

TEST_P(VerifierRefuse, SortAvecLeStatut2)
{
    // Some of these refuse the draw rather than the arguments, which gives no usage.
    VerifierRefus(Lancer(GetParam().Arguments, "50 * 7"), GetParam().Erreur, false);
}

INSTANTIATE_TEST_SUITE_P(Arguments, VerifierRefuse,
    testing::Values(
        MauvaisArguments {"TroisSept", {"--verifier", "7", "7", "7", "25", "50", "100", "423"},
            "Tirage impossible : trois plaques 7, le jeu à 28 plaques n'en a que deux."},
        MauvaisArguments {"CibleHorsLimites",
            {"--verifier", "1", "3", "7", "25", "50", "100", "42"},
            "Le nombre à atteindre doit être un entier compris entre 100 et 999."},
        MauvaisArguments {"SixArguments", {"--verifier", "1", "3", "7", "25", "50", "100"},
            "calcivore-solve : 6 argument(s) au lieu de 7"},
        MauvaisArguments {"AvecLeLot", {"--verifier", "--batch"},
            "calcivore-solve : --verifier ne va ni avec --batch, ni avec --progress, ni avec un "
            "mode d'analyse"}),
    [](const testing::TestParamInfo<MauvaisArguments> &info) { return info.param.Nom; });

TEST(Verifier, EntreeIllisible)
{
    const Execution r = LancerDepuis(Tirage423, "/");
    EXPECT_EQ(r.Statut, 2);
    EXPECT_EQ(r.Erreurs,
        "calcivore-solve : lecture impossible sur l'entrée standard : c'est un répertoire\n");
}

} // namespace
