// calcivore-solve --adversaire as a process: the computer's answer checked by --verifier and never
// better than --optimal, replayed from its seed on the command line and in a batch, and its
// answer when it finds nothing in time.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Ligne = std::vector<std::string>;

Ligne Avec(Ligne options, const Ligne &apres)
{
    options.insert(options.end(), apres.begin(), apres.end());
    return options;
}

std::string Calcul(const Json &etapes)
{
    std::string texte;
    for (const Json &etape : etapes)
        texte += etape.get<std::string>() + '\n';
    return texte;
}

struct Cas
{
    const char *Nom;
    Ligne Tirage;
};

void PrintTo(const Cas &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

// An exact count of six plates, one of two, one out of reach, and a plate that is the target.
const Cas Tirages[] = {
    {"SixPlates", {"1", "3", "7", "25", "50", "100", "423"}},
    {"TwoPlates", {"1", "10", "25", "50", "75", "100", "110"}},
    {"NoExactCount", {"1", "1", "2", "2", "3", "3", "999"}},
    {"TargetIsAPlate", {"5", "10", "25", "50", "75", "100", "100"}},
};

class Adversaire : public testing::TestWithParam<Cas>
{
};

// At three strengths, with a clock of ten minutes: what it answers and what it found before pass
// the checker with the value and distance given, none beats the best, each earlier one is farther
// and sooner.
TEST_P(Adversaire, AnswersWithCheckedCalculationsNeverBetterThanTheBest)
{
    const Ligne &tirage = GetParam().Tirage;
    const Json optimum = Json::parse(Lancer(Avec({"--optimal", "--json"}, tirage)).Sortie);
    for (const char *force : {"1", "3", "5"}) {
        SCOPED_TRACE(force);
        const Execution r = Lancer(
            Avec({"--adversaire", force, "--graine", "11", "--duree", "600", "--json"}, tirage));
        ASSERT_EQ(r.Statut, 0) << r.Erreurs;
        const Json reponse = Json::parse(r.Sortie);
        // A weak player may overlook every way to a far value; the champion does not here.
        if (reponse["etapes"].is_null()) {
            EXPECT_STRNE(force, "5");
            EXPECT_EQ(reponse["trouvailles"], Json::array());
            continue;
        }
        Json trouvailles = reponse["trouvailles"];
        trouvailles.push_back(reponse);
        double avant = 0;
        int ecart = 1 << 30;
        for (const Json &t : trouvailles) {
            const Execution v = Lancer(Avec({"--verifier", "--json"}, tirage), Calcul(t["etapes"]));
            ASSERT_EQ(v.Statut, 0) << Calcul(t["etapes"]) << v.Sortie;
            const Json verdict = Json::parse(v.Sortie);
            EXPECT_EQ(verdict["valeur"], t["valeur"]);
            EXPECT_EQ(verdict["difference"], t["difference"]);
            EXPECT_GE(t["difference"].get<int>(), optimum["difference"].get<int>());
            EXPECT_LT(t["difference"].get<int>(), ecart);
            EXPECT_GE(t["secondes"].get<double>(), avant);
            ecart = t["difference"].get<int>();
            avant = t["secondes"].get<double>();
        }
        EXPECT_LE(reponse["secondes"].get<double>(), 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Tirages, Adversaire, testing::ValuesIn(Tirages),
    [](const testing::TestParamInfo<Cas> &info) { return info.param.Nom; });

const Ligne SixPlaques {"1", "3", "7", "25", "50", "100", "423"};

// The same seed gives the same answer, as text, as JSON and on a batch line; a drawn seed is given
// back and replays it.
TEST(Adversaire, ReplaysFromTheSeed)
{
    const Ligne options {"--adversaire", "4", "--graine", "3", "--duree", "60"};
    const Execution texte = Lancer(Avec(options, SixPlaques));
    EXPECT_EQ(texte.Statut, 0);
    EXPECT_EQ(texte.Sortie, Lancer(Avec(options, SixPlaques)).Sortie);
    EXPECT_TRUE(texte.Sortie.starts_with("Maître (force 4 sur 5), manche de 60 s, graine 3\n\n"))
        << texte.Sortie;

    const Execution json = Lancer(Avec(Avec(options, {"--json"}), SixPlaques));
    const Json objet = Json::parse(json.Sortie);
    for (const char *cle : {"plaques", "cible", "force", "nom", "graine", "duree", "etapes",
             "valeur", "difference", "secondes", "trouvailles"})
        EXPECT_TRUE(objet.contains(cle)) << cle;
    for (const Json &etape : objet["etapes"])
        EXPECT_NE(texte.Sortie.find(etape.get<std::string>() + '\n'), std::string::npos);

    const Execution lot = Lancer(Avec(options, {"--batch"}), "1 3 7 25 50 100 423\n");
    EXPECT_EQ(lot.Statut, 0);
    EXPECT_EQ(lot.Sortie, json.Sortie);

    const Json tire = Json::parse(Lancer(Avec({"--adversaire", "2", "--json"}, SixPlaques)).Sortie);
    const std::string graine = std::to_string(tire["graine"].get<std::uint64_t>());
    EXPECT_EQ(
        Json::parse(
            Lancer(Avec({"--adversaire", "2", "--json", "--graine", graine}, SixPlaques)).Sortie),
        tire);
}

// When the clock stops before its first find, it answers nothing, and says so.
TEST(Adversaire, SaysWhenItFoundNothingInTime)
{
    const Execution json = Lancer(
        Avec({"--adversaire", "1", "--graine", "1", "--duree", "1", "--json"}, SixPlaques));
    EXPECT_EQ(json.Statut, 0);
    const Json objet = Json::parse(json.Sortie);
    for (const char *cle : {"etapes", "valeur", "difference", "secondes"})
        EXPECT_TRUE(objet[cle].is_null()) << cle;
    EXPECT_EQ(objet["trouvailles"], Json::array());
    const Execution texte
        = Lancer(Avec({"--adversaire", "1", "--graine", "1", "--duree", "1"}, SixPlaques));
    EXPECT_EQ(
        texte.Sortie, "Débutant (force 1 sur 5), manche de 1 s, graine 1\n\nRien trouvé en 1 s\n");
}

} // namespace
