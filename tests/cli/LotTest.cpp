// A batch on standard input: one JSON line per non-blank input line, in order, whatever the input
// holds, and an exit status that tells whether any line was refused.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

using namespace std::string_literals;
using Json = nlohmann::ordered_json;

// These texts are compared whole with the "erreur" field, so a change of wording in the program
// must be made here too.
const std::string MessageCible
    = "Le nombre à atteindre doit être un entier compris entre 100 et 999.";
const std::string MessagePlaques = "Le nombre de plaques sélectionnées doit être égal à 6.";
const std::string MessageChamps
    = "Une ligne doit contenir sept nombres séparés par des blancs : les six "
      "plaques puis le nombre à atteindre.";
const std::string MessageLongueur = "Une ligne ne doit pas dépasser 4096 octets.";

// What one output line must be: the answer to a draw, or the refusal of an input line.
struct Attendu
{
    std::string Tirage; // the draw, as arguments of a one-draw run; empty for a refusal
    // Position in the input, counted from 1 with blank lines included; it stays 0 for a solved
    // draw, where it is not compared.
    int Ligne = 0;
    std::string Erreur;
};

// The draw must not be empty, since VerifierLot tells a refusal by its empty Tirage. It is written
// in plain decimal even where the input line uses another notation.
Attendu Resolu(std::string tirage)
{
    return {std::move(tirage), 0, {}};
}
Attendu Refuse(int ligne, std::string erreur)
{
    return {{}, ligne, std::move(erreur)};
}

// The --json answer of one draw run on its own, which a batch must reproduce exactly.
const std::string &ReponseSeule(const std::string &tirage)
{
    // Each distinct draw starts the program once per test process, and later requests reuse its
    // answer. Insertions into a std::map leave references to its elements valid, so the returned
    // reference survives later calls.
    static std::map<std::string, std::string> reponses;
    auto [place, nouvelle] = reponses.try_emplace(tirage);
    if (nouvelle) {
        // The "--" ends the options, so the fields after it are read as the draw.
        std::vector<std::string> arguments {"--json", "--"};
        std::istringstream champs(tirage);
        for (std::string champ; champs >> champ;)
            arguments.push_back(champ);
        const Execution r = Lancer(arguments);
        EXPECT_EQ(r.Statut, 0) << tirage;
        // Drops the newline, because the lines it is compared with have lost theirs. Without any
        // newline, find returns npos and the whole output is kept.
        place->second = r.Sortie.substr(0, r.Sortie.find('\n'));
    }
    return place->second;
}

void VerifierLot(const Execution &r, const std::vector<Attendu> &attendus)
{
    const std::vector<std::string> lignes = r.Lignes();
    // Stops this function on a mismatch, so the loop below can index both vectors with k.
    ASSERT_EQ(lignes.size(), attendus.size());
    ASSERT_TRUE(attendus.empty() || r.Sortie.ends_with('\n'));
    bool refus = false;
    for (std::size_t k = 0; k < attendus.size(); ++k) {
        const Attendu &a = attendus[k];
        if (a.Tirage.empty()) {
            refus = true;
            // A refusal is compared as parsed JSON, so the way its characters are escaped does not
            // matter; a solved line is compared as raw text.
            const Json objet = Json::parse(lignes[k]);
            EXPECT_EQ(objet, (Json {{"ligne", a.Ligne}, {"erreur", a.Erreur}}))
                << "output line " << k + 1;
            // ordered_json keeps the keys in the order they were read, so this checks that "ligne"
            // is written first.
            EXPECT_EQ(objet.begin().key(), "ligne");
        } else {
            EXPECT_EQ(lignes[k], ReponseSeule(a.Tirage)) << "output line " << k + 1;
        }
    }
    // A single refused line is enough for status 1, and an empty or blank batch gives 0.
    EXPECT_EQ(r.Statut, refus ? 1 : 0);
}

struct Lot
{
    std::string Nom;
    std::string Entree;
    std::vector<Attendu> Attendus;
};

std::vector<Lot> Lots()
{
    const std::string tresLongue(1'000'000, '1');
    // 303 digits worth 101, refused all the same as a target. Its line is 16 + 303 = 319 bytes
    // long, well under 4096, so the refusal concerns the target and not the length.
    const std::string cibleTropLongue = std::string(300, '0') + "101";
    // A draw padded with blanks to the longest line accepted, and one byte more.
    const std::string tirage = "1 3 7 25 50 100 101";
    // The draw takes 19 bytes, so 4077 blanks bring it to 4096, which is accepted; the extra blank
    // added in the last case makes 4097.
    const std::string auPlusLong = tirage + std::string(4096 - tirage.size(), ' ');
    return {
        {"MixedLinesKeepTheirPlaceAndNumber",
            "1 3 7 25 50 100 101\n"
            "\n"
            "3 6 9 10 50 75 abc\n"
            " \t \n"
            "1 1 1 2 3 4 500\n"
            "1 2 3\n"
            "75 50 10 9 6 3 999\n"
            "1 3 7 25 50 100 101 8\n",
            {Resolu("1 3 7 25 50 100 101"), Refuse(3, MessageCible), Refuse(5, MessagePlaques),
                Refuse(6, MessageChamps), Resolu("3 6 9 10 50 75 999"), Refuse(8, MessageChamps)}},
        {"AllSolved", "1 3 7 25 50 100 101\n\t3  6 9\t10 50 75 999  \n",
            {Resolu("1 3 7 25 50 100 101"), Resolu("3 6 9 10 50 75 999")}},
        {"EmptyInput", "", {}},
        {"BlankLinesOnly", "\n \n\t\n\r\n", {}},
        {"NoFinalNewline", "1 3 7 25 50 100 101\n3 6 9 10 50 75 999",
            {Resolu("1 3 7 25 50 100 101"), Resolu("3 6 9 10 50 75 999")}},
        {"WindowsLineEndsAndByteOrderMark",
            "\xEF\xBB\xBF"
            "1 3 7 25 50 100 101\r\n\r\n3 6 9 10 50 75 $3E7\r\n",
            {Resolu("1 3 7 25 50 100 101"), Resolu("3 6 9 10 50 75 999")}},
        {"ByteOrderMarkOnlyAtTheStart",
            "1 3 7 25 50 100 101\n\xEF\xBB\xBF"
            "1 3 7 25 50 100 101\n",
            {Resolu("1 3 7 25 50 100 101"), Refuse(2, MessagePlaques)}},
        {"BinaryBytes",
            "1 3 7 25 50 100 10\0"
            "1\n"
            "\xff\xfe\x80\0\n"
            "\xff 3 7 25 50 100 101\n"
            "1 3 7 25 50 100 \xc3\n"
            "\r\r\n"
            "1 3 7 25 50 100 101\n"s,
            // A line of one field is a code: its bytes are said back, each invalid one as U+FFFD.
            {Refuse(1, MessageCible),
                Refuse(2,
                    "« \uFFFD\uFFFD\uFFFD\0 » n'est pas un code : un code ne s'écrit qu'en "
                    "chiffres et en lettres, sauf U."s),
                Refuse(3, MessagePlaques), Refuse(4, MessageCible), Resolu("1 3 7 25 50 100 101")}},
        {"LoneCarriageReturnsEndLines",
            "1 3 7 25 50 100 101\r1 2 3\r\r1 3 7 25 50 100 1000\r\n\n3 6 9 10 50 75 999\r",
            {Resolu("1 3 7 25 50 100 101"), Refuse(2, MessageChamps), Refuse(4, MessageCible),
                Resolu("3 6 9 10 50 75 999")}},
        {"VeryLongLinesAreRefusedAndTheBatchGoesOn",
            tresLongue + "\n1 3 7 25 50 100 " + cibleTropLongue + "\n1 3 7 25 50 100 101\r\n"
                + auPlusLong + "\r" + auPlusLong + " \n" + tresLongue,
            {Refuse(1, MessageLongueur), Refuse(2, MessageCible), Resolu("1 3 7 25 50 100 101"),
                Resolu("1 3 7 25 50 100 101"), Refuse(5, MessageLongueur),
                Refuse(6, MessageLongueur)}},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the case's
// contents, some of which exceed a megabyte.
void PrintTo(const Lot &lot, std::ostream *os)
{
    *os << lot.Nom;
}

class EnLot : public testing::TestWithParam<Lot>
{
};

TEST_P(EnLot, AnswersEveryLineInOrder)
{
    const Execution r = Lancer({"--batch"}, GetParam().Entree);
    VerifierLot(r, GetParam().Attendus);
    // Refusals belong to the output lines, so standard error stays empty even when lines are
    // refused.
    EXPECT_EQ(r.Erreurs, "");
}

INSTANTIATE_TEST_SUITE_P(Lots, EnLot, testing::ValuesIn(Lots()),
    [](const testing::TestParamInfo<Lot> &info) { return info.param.Nom; });

TEST(Lot, ThousandsOfLinesComeBackInOrder)
{
    std::string entree;
    std::vector<Attendu> attendus;
    // The remainder by 3 gives 2000 solved, 2000 blank and 2000 refused lines, hence 4000 answers.
    // Refused targets run from 1002 to 6999, all above 999, and each refusal carries its own line
    // number, so any swap among them shows.
    for (int ligne = 1; ligne <= 6000; ++ligne) {
        switch (ligne % 3) {
        case 0:
            entree += "1 3 7 25 50 100 101\n";
            attendus.push_back(Resolu("1 3 7 25 50 100 101"));
            break;
        case 1:
            entree += "\n";
            break;
        default:
            entree += "1 3 7 25 50 100 " + std::to_string(1000 + ligne) + "\n";
            attendus.push_back(Refuse(ligne, MessageCible));
        }
    }
    VerifierLot(Lancer({"--batch"}, entree), attendus);
}

TEST(Lot, ProgressGoesToStandardErrorForEachDraw)
{
    const Execution r = Lancer({"--batch", "--progress"},
        "1 3 7 25 50 100 101\n1 3 7 25 50 100 1000\n5 10 25 50 75 100 100\n");
    EXPECT_EQ(r.Statut, 1);
    EXPECT_EQ(r.Lignes().size(), 3U);
    // The first draw needs two plates (100 + 1 = 101), the refused second line reports nothing,
    // and the third finds its target 100 among its plates at once.
    EXPECT_EQ(r.Erreurs, "Avec 1 plaque\nAvec 2 plaques\nAvec 1 plaque\n");
}

TEST(Lot, InputOrOutputFailingIsAnError)
{
    // On Linux a directory can be opened for reading but each read of it fails, so the error
    // arises in the program and not at its start.
    const Execution lecture = LancerDepuis({"--batch"}, "/");
    EXPECT_EQ(lecture.Statut, 2);
    EXPECT_EQ(lecture.Sortie, "");
    EXPECT_TRUE(
        lecture.Erreurs.starts_with("calcivore-solve : lecture impossible sur l'entrée standard"))
        << lecture.Erreurs;

    // Each write to /dev/full fails as if the disk were full.
    const Execution ecriture = Lancer({"--batch"}, "1 3 7 25 50 100 101\n", "/dev/full");
    EXPECT_EQ(ecriture.Statut, 2);
    EXPECT_TRUE(ecriture.Erreurs.starts_with(
        "calcivore-solve : écriture impossible sur la sortie standard"))
        << ecriture.Erreurs;
}

// Progress lost on standard error is a failure too: the batch stops at the first line whose
// progress cannot be written, before writing its answer.
TEST(Lot, ProgressThatCannotBeWrittenIsAnError)
{
    const std::string entree = "1 3 7 25 50 100 101\n1 3 7 25 50 100 423\n";
    for (const std::vector<std::string> &arguments :
        {std::vector<std::string> {"--batch", "--progress", "--jobs", "1"},
            std::vector<std::string> {"--batch", "--progress", "--jobs", "3"},
            std::vector<std::string> {"--progress", "1", "3", "7", "25", "50", "100", "423"}}) {
        SCOPED_TRACE(testing::Message() << arguments[0] << ' ' << arguments[2]);
        // The empty third argument keeps standard output captured, so that the check below can see
        // whether an answer was written.
        const Execution r = Lancer(arguments, entree, "", "/dev/full");
        EXPECT_EQ(r.Statut, 2);
        // Nothing is required of standard output for the single draw, only the status.
        if (arguments[0] == "--batch") {
            EXPECT_EQ(r.Sortie, "");
        }
    }
}

} // namespace
