// The analysis modes run as a process: their text and JSON shapes, batches, the atlas whatever the
// number of threads, and the refusals of options that do not go together.
#include "Processus.h"
#include "SousSanitizer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Lists the keys in the order they were written, which ordered_json keeps where plain
// nlohmann::json would sort them. Comparing the whole list therefore fixes the order of the fields
// and also catches an extra or missing one.
std::vector<std::string> Cles(const Json &objet)
{
    std::vector<std::string> cles;
    for (auto it = objet.begin(); it != objet.end(); ++it)
        cles.push_back(it.key());
    return cles;
}

// Uses each of the six plates 4 2 4 1 1 8 once: 16, 15 and 10 are built first, then 15 * 10 = 150
// and the second 1 gives 149. The text test expects these as lines, the JSON test as an array.
const std::vector<std::string> Etapes149
    = {"4 * 4 = 16", "16 - 1 = 15", "8 + 2 = 10", "15 * 10 = 150", "150 - 1 = 149"};

TEST(OptimalAnalyse, WritesTheAnswerBlockOfTheGuaranteedBest)
{
    // The staged search of the window answers this draw 1 away.
    const Execution r = Lancer({"--optimal", "4", "2", "4", "1", "1", "8", "149"});
    EXPECT_EQ(r.Statut, 0);
    std::string attendu = "---- COMPTE EXACT ----\n\n";
    for (const std::string &e : Etapes149)
        attendu += e + '\n';
    EXPECT_EQ(r.Sortie, attendu);

    // The best this draw reaches is 81, and 999 - 81 = 918 is the difference in the closing line.
    // Only the two ends of the block are compared, so the steps that lead to 27 are left free.
    const Execution approchant = Lancer({"--optimal", "1", "1", "2", "2", "3", "3", "999"});
    EXPECT_TRUE(approchant.Sortie.starts_with("---- COMPTE APPROCHANT ----\n\n"));
    EXPECT_TRUE(approchant.Sortie.ends_with("27 * 3 = 81\n\n---- Différence = 918 ----\n"))
        << approchant.Sortie;
}

TEST(OptimalAnalyse, JsonHasTheDocumentedFields)
{
    const Execution r = Lancer({"--optimal", "--json", "4", "2", "4", "1", "1", "8", "149"});
    EXPECT_EQ(r.Statut, 0);
    const Json objet = Json::parse(r.Sortie);
    EXPECT_EQ(Cles(objet),
        (std::vector<std::string> {
            "plaques", "cible", "exact", "difference", "etapes", "techniques"}));
    // The plates come back in ascending order, not in the order 4 2 4 1 1 8 of the command line.
    EXPECT_EQ(objet["plaques"], Json({1, 1, 2, 4, 4, 8}));
    EXPECT_EQ(objet["cible"], 149);
    EXPECT_EQ(objet["exact"], true);
    EXPECT_EQ(objet["difference"], 0);
    EXPECT_EQ(objet["etapes"], Json(Etapes149));
    // (4 * 4 - 1) * (8 + 2) - 1, in the order of learning.
    EXPECT_EQ(objet["techniques"],
        Json({"multiplier_puis_ajuster", "depasser_puis_retrancher", "multiplicateur_construit"}));
}

// A plate alone: JSON says which one; the answer block, like the window's, has no line for it.
TEST(OptimalAnalyse, APlateAloneIsWrittenAsItselfInJson)
{
    // The sixth number is the plate 100, the seventh is the target 100.
    const std::vector<std::string> tirage {"5", "10", "25", "50", "75", "100", "100"};
    std::vector<std::string> json = tirage;
    json.insert(json.begin(), {"--optimal", "--json"});
    const Json objet = Json::parse(Lancer(json).Sortie);
    EXPECT_EQ(objet["etapes"], Json::array({"100"}));
    EXPECT_EQ(objet["techniques"], Json::array());
    std::vector<std::string> texte = tirage;
    texte.insert(texte.begin(), "--optimal");
    EXPECT_EQ(Lancer(texte).Sortie, "---- COMPTE EXACT ----\n\n");
}

// The count line is singular for one solution and plural for several, so both forms are run.
TEST(ToutesAnalyse, TextGivesTheCountThenEachSolution)
{
    const Execution r = Lancer({"--toutes", "50", "6", "75", "100", "10", "8", "899"});
    EXPECT_EQ(r.Statut, 0);
    EXPECT_EQ(r.Sortie,
        "1 solution distincte\n\n100 + 10 = 110\n110 * 8 = 880\n880 + 75 = 955\n"
        "955 - 50 = 905\n905 - 6 = 899\n");

    const Execution plusieurs = Lancer({"--toutes", "1", "3", "7", "25", "50", "100", "423"});
    const std::vector<std::string> lignes = plusieurs.Lignes();
    ASSERT_FALSE(lignes.empty());
    // The count is read from the output, then the line is rebuilt from it: this checks the wording
    // without writing the number of solutions here. stoi stops at the first character that is not
    // a digit.
    const int nombre = std::stoi(lignes.front());
    EXPECT_EQ(lignes.front(), std::to_string(nombre) + " solutions distinctes");
    // One blank line stands before each solution, as in the full text above, so counting the blank
    // lines counts the solutions.
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), ""), nombre);
}

TEST(ToutesAnalyse, JsonCountsAllEvenWhenMaxCutsTheList)
{
    const Execution tout
        = Lancer({"--toutes", "--json", "5", "10", "25", "50", "75", "100", "100"});
    // The 2 belongs to --max; the draw starts at 5 and is the same as in the uncut run, so the two
    // outputs can be compared entry by entry.
    const Execution deux
        = Lancer({"--toutes", "--json", "--max", "2", "5", "10", "25", "50", "75", "100", "100"});
    EXPECT_EQ(deux.Statut, 0);
    const Json a = Json::parse(tout.Sortie), b = Json::parse(deux.Sortie);
    EXPECT_EQ(Cles(b),
        (std::vector<std::string> {
            "plaques", "cible", "exact", "difference", "nombre", "solutions", "techniques"}));
    EXPECT_GT(a["nombre"].get<int>(), 2);
    EXPECT_EQ(a["nombre"], b["nombre"]);
    EXPECT_EQ(a["solutions"].size(), a["nombre"].get<std::size_t>());
    // Stops the test if the list is shorter, because reading index 1 of a const JSON array that
    // lacks it is undefined.
    ASSERT_EQ(b["solutions"].size(), 2u);
    // The plate 100 alone comes first, written as itself, as in the text.
    EXPECT_EQ(b["solutions"][0], Json::array({"100"}));
    EXPECT_EQ(b["solutions"][1], a["solutions"][1]);
    // One list of techniques a solution, in the same order: the plate alone uses none.
    EXPECT_EQ(a["techniques"].size(), a["solutions"].size());
    EXPECT_EQ(b["techniques"][0], Json::array());
    EXPECT_EQ(b["techniques"][1], a["techniques"][1]);
}

TEST(ToutesAnalyse, JsonTechniquesFollowEachSolution)
{
    // 100 + 10 = 110, 110 * 8 = 880, 880 + 75 = 955, 955 - 50 = 905, 905 - 6 = 899.
    const Json objet = Json::parse(
        Lancer({"--toutes", "--json", "50", "6", "75", "100", "10", "8", "899"}).Sortie);
    ASSERT_EQ(objet["techniques"].size(), 1u);
    // Five steps give three names, so the inner list names the techniques of the solution and is
    // not a list with one entry per step.
    EXPECT_EQ(objet["techniques"][0],
        Json({"multiplier_puis_ajuster", "depasser_puis_retrancher", "ajuster_puis_multiplier"}));
}

TEST(CarteAnalyse, JsonHasNineHundredPointsInTargetOrder)
{
    // Both shapes of a point are checked: target, difference and number of plates, then the same
    // with a count of solutions added by --compter.
    for (const bool compter : {false, true}) {
        std::vector<std::string> arguments {"--carte", "--json", "1", "1", "2", "2", "3", "3"};
        if (compter)
            arguments.push_back("--compter");
        const Execution r = Lancer(arguments);
        EXPECT_EQ(r.Statut, 0);
        const Json objet = Json::parse(r.Sortie);
        EXPECT_EQ(Cles(objet), (std::vector<std::string> {"plaques", "carte"}));
        ASSERT_EQ(objet["carte"].size(), 900u);
        for (std::size_t i = 0; i < 900; ++i)
            ASSERT_EQ(objet["carte"][i].size(), compter ? 4u : 3u);
        // 81 is the best this draw does: nothing exact, 19 away from 100.
        Json premier = Json::array({100, 19, nullptr});
        // With nothing exact the number of plates is null, and the count is 0 even though 81 can
        // be reached in some way: approximate solutions are not counted.
        if (compter)
            premier.push_back(0);
        EXPECT_EQ(objet["carte"][0], premier);
        // Entry i is the target 100 + i, so the last index, 899, is 999.
        EXPECT_EQ(objet["carte"][899][0], 999);
    }
    // 100 is a plate of this draw, so its point has difference 0 and one plate.
    const Execution r
        = Lancer({"--carte", "--json", "--compter", "5", "10", "25", "50", "75", "100"});
    const Json cent = Json::parse(r.Sortie)["carte"][0];
    EXPECT_EQ(cent[0], 100);
    EXPECT_EQ(cent[1], 0);
    EXPECT_EQ(cent[2], 1);
    const Execution toutes
        = Lancer({"--toutes", "--json", "5", "10", "25", "50", "75", "100", "100"});
    // Two modes must agree: the map's count for 100 is the number --toutes gives for the same six
    // plates and the target 100.
    EXPECT_EQ(cent[3], Json::parse(toutes.Sortie)["nombre"]);
}

TEST(CarteAnalyse, TextIsATableWithOneLinePerTarget)
{
    const Execution r = Lancer({"--carte", "1", "3", "7", "25", "50", "100"});
    EXPECT_EQ(r.Statut, 0);
    const std::vector<std::string> lignes = r.Lignes();
    // One heading, then the 900 targets from 100 to 999.
    ASSERT_EQ(lignes.size(), 901u);
    EXPECT_EQ(lignes[0], "Cible  Différence  Plaques");
    EXPECT_EQ(lignes[1], "  100           0        1");
    // 101 takes two plates, 100 + 1, where 100 above is a plate alone. The columns are aligned to
    // the right under their headings.
    EXPECT_EQ(lignes[2], "  101           0        2");
}

TEST(LotAnalyse, AnalysisModesAnswerEachLineAndRefuseBadOnes)
{
    // Four lines: a good draw, a blank one, one with three numbers, and one with three plates 25
    // that ends in CR LF.
    const std::string entree = "4 2 4 1 1 8 149\n\n1 2 3\n25 25 25 1 2 3 100\r\n";
    const Execution r = Lancer({"--optimal", "--batch"}, entree);
    // Status 1 tells that at least one line was refused, although the others were answered. A draw
    // refused on the command line itself gives 2.
    EXPECT_EQ(r.Statut, 1);
    const std::vector<std::string> lignes = r.Lignes();
    // The blank line gets no answer but still counts in the numbering, so the refusals below carry
    // 3 and 4, not 2 and 3.
    ASSERT_EQ(lignes.size(), 3u);
    const Execution seul = Lancer({"--optimal", "--json", "4", "2", "4", "1", "1", "8", "149"});
    // A batch line is the same text as the --json answer for one draw, though --json is not given
    // here.
    EXPECT_EQ(lignes[0] + '\n', seul.Sortie);
    EXPECT_EQ(Json::parse(lignes[1]),
        (Json {{"ligne", 3},
            {"erreur",
                "Une ligne doit contenir sept nombres séparés par des blancs : les six plaques "
                "puis le nombre à atteindre."}}));
    // The refusal is about the plates and not about the form of the line, so the CR at its end was
    // not taken as part of the last number.
    EXPECT_EQ(Json::parse(lignes[2]),
        (Json {{"ligne", 4},
            {"erreur",
                "Tirage impossible : trois plaques 25, le jeu à 28 plaques n'en a que deux."}}));

    // A map has no target: six numbers make a line, and the seventh on the second line gets it
    // refused.
    const Execution carte = Lancer({"--carte", "--batch"}, "1 1 2 2 3 3\n1 1 2 2 3 3 999\n");
    ASSERT_EQ(carte.Lignes().size(), 2u);
    EXPECT_EQ(Json::parse(carte.Lignes()[0])["carte"].size(), 900u);
    EXPECT_EQ(Json::parse(carte.Lignes()[1]),
        (Json {{"ligne", 2},
            {"erreur",
                "Une ligne doit contenir six nombres séparés par des blancs : les six plaques."}}));
}

TEST(LotAnalyse, OutputDoesNotDependOnJobs)
{
    std::string entree;
    // Mixes exact and approximate draws, a plate equal to its target, and an "x" that is no draw
    // at all, so that a refusal must also keep its place among the answers.
    for (const char *ligne : {"1 3 7 25 50 100 423", "4 2 4 1 1 8 149", "1 1 2 2 3 3 999",
             "3 6 25 50 75 100 952", "50 6 75 100 10 8 899", "x", "5 10 25 50 75 100 100"})
        entree += std::string(ligne) + '\n';
    for (const char *mode : {"--optimal", "--toutes"}) {
        const Execution un = Lancer({mode, "--batch", "--jobs", "1"}, entree);
        const Execution deux = Lancer({mode, "--batch", "--jobs", "2"}, entree);
        EXPECT_EQ(un.Statut, 1);
        // Compares the whole text, so the answers must come out in the order of the input even
        // when two jobs finish out of turn.
        EXPECT_EQ(un.Sortie, deux.Sortie) << mode;
        EXPECT_EQ(un.Lignes().size(), 7u);
    }
}

TEST(JeuAnalyse, TwentyFourPlatesRefuseAPairOfLargePlates)
{
    // The 24 after --jeu is the game; the draw is 25 25 1 2 3 4 for 150. The same draw passes
    // below with 28 plates, where two 25 exist, so the game alone decides the refusal.
    const Execution r = Lancer({"--optimal", "--jeu", "24", "25", "25", "1", "2", "3", "4", "150"});
    EXPECT_EQ(r.Statut, 2);
    EXPECT_EQ(r.Erreurs,
        "Tirage impossible : deux plaques 25, le jeu à 24 plaques n'en a qu'une seule.\n");
    const Execution jeu28
        = Lancer({"--optimal", "--jeu", "28", "25", "25", "1", "2", "3", "4", "150"});
    EXPECT_EQ(jeu28.Statut, 0);
}

TEST(AtlasAnalyse, TwentyFourPlateGameWhateverTheNumberOfJobs)
{
    // The test goes through every draw of the game three times, twice in JSON and once as text.
    // GTEST_SKIP leaves the test here and reports it as skipped, not passed.
    if (SousSanitizer)
        GTEST_SKIP() << "the whole atlas is left to the release build";
    const Execution un = Lancer({"--atlas", "--jeu", "24", "--json", "--jobs", "1"});
    const Execution deux = Lancer({"--atlas", "--jeu", "24", "--json", "--jobs", "2"});
    EXPECT_EQ(un.Statut, 0);
    EXPECT_EQ(un.Sortie, deux.Sortie);
    const std::vector<std::string> lignes = un.Lignes();
    // With 1 to 10 twice each and 25, 50, 75 and 100 once, the draws holding 0, 1, 2, 3 and 4
    // large plates number 2850, 4 * 1452, 6 * 615, 4 * 210 and 55, which makes 13243.
    ASSERT_EQ(lignes.size(), 13243u);
    const Json premiere = Json::parse(lignes.front());
    EXPECT_EQ(Cles(premiere), (std::vector<std::string> {"plaques", "atteintes", "manquantes"}));
    EXPECT_EQ(premiere["plaques"], Json({1, 1, 2, 2, 3, 3}));
    // The lowest draw comes first. It reaches 81 at most, so none of the 900 targets is reached
    // and all of them are listed as missing.
    EXPECT_EQ(premiere["atteintes"], 0);
    EXPECT_EQ(premiere["manquantes"].size(), 900u);
    std::size_t completes = 0;
    // A draw is complete when it reaches all 900 targets. The number of such draws, 1226, must
    // come back in the text summary below, which is written by a separate run.
    for (const std::string &ligne : lignes)
        completes += Json::parse(ligne)["atteintes"] == 900 ? 1 : 0;
    EXPECT_EQ(completes, 1226u);

    const Execution resume = Lancer({"--atlas", "--jeu", "24", "--jobs", "2"});
    EXPECT_EQ(resume.Statut, 0);
    const std::vector<std::string> texte = resume.Lignes();
    ASSERT_EQ(texte.size(), 14u);
    EXPECT_EQ(texte[0], "Tirages : 13243");
    EXPECT_EQ(texte[1], "Tirages qui atteignent toutes les cibles de 100 à 999 : 1226");
    EXPECT_EQ(texte[4], "  947 : atteinte par 9017 tirages");
}

// Draws where a result equals a plate still unused: two distinct solutions once had the same
// lines. Each solution now reads its own way, in the text as in JSON, and the count is the same.
TEST(ToutesAnalyse, NoTwoSolutionsReadTheSame)
{
    struct Probleme
    {
        std::vector<std::string> Tirage;
        int Nombre;
    };
    // The expected counts are fixed numbers: if identical solutions were merged to make the texts
    // differ, the count would drop and the test would fail.
    for (const Probleme &p : {Probleme {{"1", "5", "7", "9", "10", "100", "120"}, 202},
             Probleme {{"1", "2", "6", "8", "9", "50", "408"}, 171}}) {
        std::vector<std::string> arguments = p.Tirage;
        arguments.insert(arguments.begin(), "--toutes");
        const Execution texte = Lancer(arguments);
        std::vector<std::string> blocs;
        std::istringstream lignes(texte.Sortie);
        for (std::string ligne; std::getline(lignes, ligne);) {
            // A blank line opens a new block and the lines after it are added to that block. The
            // count line comes before the first blank line, when there is no block yet, and is
            // left out.
            if (ligne.empty())
                blocs.emplace_back();
            else if (!blocs.empty())
                blocs.back() += ligne + '\n';
        }
        EXPECT_TRUE(texte.Sortie.starts_with(std::to_string(p.Nombre) + " solutions distinctes\n"));
        EXPECT_EQ(blocs.size(), static_cast<std::size_t>(p.Nombre));
        // The set drops repeated texts, so equal sizes mean that no two blocks are the same.
        EXPECT_EQ(std::set<std::string>(blocs.begin(), blocs.end()).size(), blocs.size());

        arguments.insert(arguments.begin(), "--json");
        const Json objet = Json::parse(Lancer(arguments).Sortie);
        EXPECT_EQ(objet["nombre"], p.Nombre);
        // Copied into a vector of Json so that the set can order and compare whole solutions, each
        // one an array of steps.
        const std::vector<Json> solutions = objet["solutions"];
        EXPECT_EQ(std::set<Json>(solutions.begin(), solutions.end()).size(),
            static_cast<std::size_t>(p.Nombre));
    }
}

struct Incompatible
{
    // Ends up in the name of the test, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char *Nom;
    std::vector<std::string> Arguments;
    // The text after the program's name; the test adds the prefix.
    std::string Message;
};

// The number right after --max, --jeu or --jobs is that option's value, and the draw starts after
// it: in JobsOnOneDraw, 2 is the jobs and 1 2 3 4 5 6 100 the draw. In NegativeMax, -1 is read as
// the value of --max and refused for its range, not as an unknown option.
const Incompatible Incompatibles[] = {
    {"TwoModes", {"--optimal", "--toutes", "1", "2", "3", "4", "5", "6", "100"},
        "--optimal, --toutes, --carte, --difficulte, --adversaire et --atlas s'excluent"},
    {"MaxWithoutToutes", {"--optimal", "--max", "3", "1", "2", "3", "4", "5", "6", "100"},
        "--max ne va qu'avec --toutes"},
    {"CompterWithoutCarte", {"--toutes", "--compter", "1", "2", "3", "4", "5", "6", "100"},
        "--compter ne va qu'avec --carte"},
    {"JeuWithTheWindowSearch", {"--jeu", "24", "1", "2", "3", "4", "5", "6", "100"},
        "--jeu ne va qu'avec --optimal, --toutes, --carte, --difficulte, --adversaire "
        "ou --atlas"},
    {"JobsOnOneDraw", {"--optimal", "--jobs", "2", "1", "2", "3", "4", "5", "6", "100"},
        "--jobs ne va qu'avec --batch ou --atlas"},
    {"AtlasWithBatch", {"--atlas", "--batch"},
        "--atlas ne lit pas de tirages et ne va pas avec --batch"},
    {"AtlasWithADraw", {"--atlas", "1", "2", "3", "4", "5", "6"}, "--atlas ne prend pas de tirage"},
    {"ProgressOnOptimal", {"--optimal", "--progress", "1", "2", "3", "4", "5", "6", "100"},
        "--progress ne va qu'avec la recherche de la fenêtre ou --atlas"},
    {"NegativeMax", {"--toutes", "--max", "-1", "1", "2", "3", "4", "5", "6", "100"},
        "valeur hors des limites permises pour l'option --max"},
    {"CarteWithATarget", {"--carte", "1", "2", "3", "4", "5", "6", "100"},
        "7 argument(s) au lieu de 6 : les six plaques"},
};

class RefuseOptions : public testing::TestWithParam<Incompatible>
{
};

TEST_P(RefuseOptions, ExplainsWithTheUsage)
{
    // Refusals of options start with the program's name, unlike the refusal of an impossible draw,
    // which is the sentence alone.
    VerifierRefus(Lancer(GetParam().Arguments), "calcivore-solve : " + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Options, RefuseOptions, testing::ValuesIn(Incompatibles),
    [](const testing::TestParamInfo<Incompatible> &info) { return info.param.Nom; });

} // namespace
