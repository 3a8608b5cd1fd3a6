// A draw the game does not allow, in every mode that reads one: the analyses, the checker and the
// codes say which plate the game lacks, in text and in JSON, and on a batch line as that line's
// error, the lines around it still answered. The window's search keeps the window's message.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

const std::string MessageFenetre = "Le nombre de plaques sélectionnées doit être égal à 6.";

// A draw of six plates that the game (--jeu, 28 without it) does not allow, and why.
struct Impossible
{
    const char *Nom;
    std::vector<std::string> Plaques;
    std::string Jeu; // empty: the default game
    std::string Phrase;
};

const Impossible Tirages[] = {
    {"ThreeHundredsAmong28", {"100", "1", "100", "2", "100", "3"}, "",
        "Tirage impossible : trois plaques 100, le jeu à 28 plaques n'en a que deux."},
    {"TwoHundredsAmong24", {"100", "100", "1", "2", "3", "4"}, "24",
        "Tirage impossible : deux plaques 100, le jeu à 24 plaques n'en a qu'une seule."},
    {"ElevenAmong28", {"1", "2", "3", "4", "5", "11"}, "",
        "Tirage impossible : 11 n'est pas une plaque du jeu."},
    {"ThirtyAmong24", {"30", "2", "3", "4", "5", "6"}, "24",
        "Tirage impossible : 30 n'est pas une plaque du jeu."},
};

// A mode that reads a draw as arguments.
struct Mode
{
    const char *Nom;
    const char *Option;
    bool Cible; // the draw has a target
    bool Jeu; // the mode takes --jeu
};

const Mode Modes[] = {
    {"Optimal", "--optimal", true, true},
    {"Toutes", "--toutes", true, true},
    {"Carte", "--carte", false, true},
    {"Difficulte", "--difficulte", true, true},
    {"Code", "--code", true, true},
    {"Verifier", "--verifier", true, false},
};

std::vector<std::string> Arguments(
    const Mode &mode, const std::string &jeu, const std::vector<std::string> &plaques, bool json)
{
    std::vector<std::string> arguments {mode.Option};
    if (!jeu.empty())
        arguments.insert(arguments.end(), {"--jeu", jeu});
    if (json)
        arguments.push_back("--json");
    arguments.insert(arguments.end(), plaques.begin(), plaques.end());
    if (mode.Cible)
        arguments.push_back("500");
    return arguments;
}

struct Cas
{
    Mode LeMode;
    Impossible Tirage;
    bool Json;
};

void PrintTo(const Cas &cas, std::ostream *flux)
{
    *flux << cas.LeMode.Option << ' ' << cas.Tirage.Nom << (cas.Json ? " --json" : "");
}

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    for (const Mode &mode : Modes)
        for (const Impossible &tirage : Tirages)
            if (mode.Jeu || tirage.Jeu.empty())
                for (const bool json : {false, true})
                    cas.push_back({mode, tirage, json});
    return cas;
}

class TirageImpossible : public testing::TestWithParam<Cas>
{
};

TEST_P(TirageImpossible, SaysWhichPlateTheGameLacks)
{
    const Cas &cas = GetParam();
    const Execution r = Lancer(
        Arguments(cas.LeMode, cas.Tirage.Jeu, cas.Tirage.Plaques, cas.Json), "50 * 7 = 350\n");
    EXPECT_EQ(r.Statut, 2);
    EXPECT_EQ(r.Sortie, "");
    EXPECT_EQ(r.Erreurs, cas.Tirage.Phrase + '\n');
}

INSTANTIATE_TEST_SUITE_P(Modes, TirageImpossible, testing::ValuesIn(TousLesCas()),
    [](const testing::TestParamInfo<Cas> &info) {
        return std::string(info.param.LeMode.Nom) + info.param.Tirage.Nom
            + (info.param.Json ? "Json" : "Text");
    });

// The window's search answers as the window, whatever is wrong with the plates.
TEST(TirageImpossibleFenetre, TheWindowsSearchKeepsTheWindowsMessage)
{
    for (const Impossible &tirage : Tirages) {
        if (!tirage.Jeu.empty())
            continue;
        std::vector<std::string> arguments = tirage.Plaques;
        arguments.push_back("500");
        const Execution r = Lancer(arguments);
        EXPECT_EQ(r.Statut, 2) << tirage.Nom;
        EXPECT_EQ(r.Erreurs, MessageFenetre + '\n') << tirage.Nom;

        std::string ligne;
        for (const std::string &champ : arguments)
            ligne += champ + ' ';
        const Execution lot = Lancer({"--batch"}, "1 3 7 25 50 100 423\n" + ligne + '\n');
        ASSERT_EQ(lot.Lignes().size(), 2u) << tirage.Nom;
        EXPECT_EQ(Json::parse(lot.Lignes()[1]), (Json {{"ligne", 2}, {"erreur", MessageFenetre}}));
    }
}

// In a batch of an analysis, each impossible draw is its line's error, and the batch goes on.
struct CasLot
{
    Mode LeMode;
    std::string Jeu;
};

void PrintTo(const CasLot &cas, std::ostream *flux)
{
    *flux << cas.LeMode.Option << " --batch" << (cas.Jeu.empty() ? "" : " --jeu ") << cas.Jeu;
}

class TirageImpossibleLot : public testing::TestWithParam<CasLot>
{
};

TEST_P(TirageImpossibleLot, IsTheLinesErrorAndTheBatchGoesOn)
{
    const Mode &mode = GetParam().LeMode;
    const std::string &jeu = GetParam().Jeu;
    const std::vector<std::vector<std::string>> possibles
        = {{"50", "6", "75", "100", "10", "8"}, {"4", "2", "4", "1", "1", "8"}};
    const auto ligne = [&](const std::vector<std::string> &plaques) {
        std::string texte;
        for (const std::string &plaque : plaques)
            texte += plaque + ' ';
        return texte + (mode.Cible ? "899" : "");
    };
    std::string entree = ligne(possibles[0]) + '\n';
    std::vector<std::string> attendus;
    for (const Impossible &tirage : Tirages)
        if (tirage.Jeu == jeu) {
            entree += ligne(tirage.Plaques) + '\n';
            attendus.push_back(tirage.Phrase);
        }
    entree += ligne(possibles[1]) + '\n';

    std::vector<std::string> arguments {mode.Option, "--batch"};
    if (!jeu.empty())
        arguments.insert(arguments.end(), {"--jeu", jeu});
    const Execution r = Lancer(arguments, entree);
    EXPECT_EQ(r.Statut, 1);
    const std::vector<std::string> lignes = r.Lignes();
    ASSERT_EQ(lignes.size(), attendus.size() + 2);
    for (std::size_t i = 0; i < attendus.size(); ++i)
        EXPECT_EQ(Json::parse(lignes[i + 1]), (Json {{"ligne", i + 2}, {"erreur", attendus[i]}}));
    // The lines around them are answered as the same draws on their own.
    for (const auto &[numero, plaques] :
        {std::pair {std::size_t {0}, possibles[0]}, std::pair {lignes.size() - 1, possibles[1]}}) {
        std::vector<std::string> seul = Arguments(mode, jeu, plaques, true);
        if (mode.Cible)
            seul.back() = "899";
        EXPECT_EQ(lignes[numero] + '\n', Lancer(seul).Sortie) << numero;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TirageImpossibleLot,
    testing::Values(CasLot {Modes[0], ""}, CasLot {Modes[0], "24"}, CasLot {Modes[1], ""},
        CasLot {Modes[1], "24"}, CasLot {Modes[2], ""}, CasLot {Modes[2], "24"},
        CasLot {Modes[3], ""}, CasLot {Modes[3], "24"}),
    [](const testing::TestParamInfo<CasLot> &info) {
        return std::string(info.param.LeMode.Nom) + (info.param.Jeu.empty() ? "28" : "24");
    });

} // namespace
