// One draw on the command line: the answer block, its JSON form, the progress lines, and every
// kind of refusal with its message and exit status.
#include "Processus.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// One successful call with the answer expected from it. The three UnTirage tests run every case:
// as text, as JSON and with progress lines, so a new entry has to be right for all three.
struct Solve
{
    // Used as the suffix of the test name, so it has to be unique in the table and made of
    // letters, digits and underscores only, as GoogleTest requires.
    const char *Nom;
    std::vector<std::string> Arguments;
    std::vector<int> Plaques; // the draw as the answer gives it, sorted
    int Cible;
    // Distance between the target and the value of the last step. 0 means an exact answer and
    // selects the heading in Bloc as well as the "exact" key expected in the JSON.
    int Difference;
    std::vector<std::string> Etapes;
    const char *Notifications; // stages in order, + when the notification carries a total
};

// The answer block, as the window's answer memo holds it.
std::string Bloc(const Solve &s)
{
    // The heading carries its own blank line, so a case with no steps, such as PlateEqualsTarget,
    // gives the heading and that blank line and nothing more.
    std::string texte
        = s.Difference == 0 ? "---- COMPTE EXACT ----\n\n" : "---- COMPTE APPROCHANT ----\n\n";
    for (const std::string &etape : s.Etapes)
        texte += etape + '\n';
    // Only an approaching answer ends with this line. In the Approaching case the steps stop at 81
    // for a target of 999, so it reads 999 - 81 = 918.
    if (s.Difference != 0)
        texte += "\n---- Différence = " + std::to_string(s.Difference) + " ----\n";
    return texte;
}

// The progress line of a notification [stage, total or null].
std::string LigneProgression(const Json &notification)
{
    // Built from the JSON rather than from the table, because the table says only whether a total
    // is present, not its value. [4, null] gives "Avec 4 plaques"; [4, 1200] gives "Avec 4 plaques
    // — 1200 opérations examinées".
    const int etape = notification[0].get<int>();
    std::string ligne = "Avec " + std::to_string(etape) + (etape == 1 ? " plaque" : " plaques");
    if (!notification[1].is_null())
        ligne += " — " + std::to_string(notification[1].get<int>()) + " opérations examinées";
    return ligne;
}

// Splits standard error for comparison with the expected progress lines. getline drops the newline
// and adds no empty entry after a final one, while a blank line in the middle is kept as an empty
// string and would make the comparison fail.
std::vector<std::string> Decouper(const std::string &texte)
{
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);)
        lignes.push_back(ligne);
    return lignes;
}

// The step lists are shared by several cases and copied into Solves, so they have to be defined
// above it: objects at namespace scope in one file are initialised in the order they are written.
const std::vector<std::string> Etapes999 {
    "10 * 3 = 30", "30 + 6 = 36", "36 + 75 = 111", "111 * 9 = 999"};
// Uses all six plates, which is why the cases that expect it run through to stage six.
const std::vector<std::string> Etapes423
    = {"50 * 7 = 350", "350 + 1 = 351", "351 - 3 = 348", "348 - 25 = 323", "323 + 100 = 423"};
// All eleven notifications of a search that runs to its end.
constexpr const char *RechercheComplete = "1 2 3 4 4+ 5 5+ 6+ 6+ 6+ 6+";

// The same draw is repeated in different spellings to show that only the reading differs. A target
// may follow blanks and be hexadecimal: $3e7 is 999. It may also be a negated 32-bit value:
// $FFFFFC19 is -999 as a signed number, so -$FFFFFC19 is 999; it needs the -- before it, or it is
// refused as an unknown option. PlateEqualsTarget has no steps and stops at stage one, since a
// plate already is the answer.
const Solve Solves[] = {
    {"ExactInStageTwo", {"1", "3", "7", "25", "50", "100", "101"}, {1, 3, 7, 25, 50, 100}, 101, 0,
        {"1 + 100 = 101"}, "1 2"},
    {"ExactInStageFive", {"3", "6", "9", "10", "50", "75", "999"}, {3, 6, 9, 10, 50, 75}, 999, 0,
        Etapes999, "1 2 3 4 4+ 5 5+"},
    {"ExactInStageSix", {"1", "3", "7", "25", "50", "100", "423"}, {1, 3, 7, 25, 50, 100}, 423, 0,
        Etapes423, RechercheComplete},
    {"Approaching", {"1", "1", "2", "2", "3", "3", "999"}, {1, 1, 2, 2, 3, 3}, 999, 918,
        {"1 + 2 = 3", "1 + 2 = 3", "3 * 3 = 9", "9 * 3 = 27", "27 * 3 = 81"}, RechercheComplete},
    {"PlateEqualsTarget", {"5", "10", "25", "50", "75", "100", "100"}, {5, 10, 25, 50, 75, 100},
        100, 0, {}, "1"},
    // After --, the same seven fields give the same answer.
    {"ExactInStageSixAfterDoubleDash", {"--", "1", "3", "7", "25", "50", "100", "423"},
        {1, 3, 7, 25, 50, 100}, 423, 0, Etapes423, RechercheComplete},
    {"PlatesInAnyOrder", {"100", "50", "25", "7", "3", "1", "423"}, {1, 3, 7, 25, 50, 100}, 423, 0,
        Etapes423, RechercheComplete},
    {"TargetInTheWindowSyntax", {"75", "50", "10", "9", "6", "3", " \t$3e7"}, {3, 6, 9, 10, 50, 75},
        999, 0, Etapes999, "1 2 3 4 4+ 5 5+"},
    {"NegativeLookingTargetAfterDoubleDash", {"--", "1", "3", "7", "25", "50", "100", "-$FFFFFC19"},
        {1, 3, 7, 25, 50, 100}, 999, 0, {"3 + 7 = 10", "100 * 10 = 1000", "1000 - 1 = 999"},
        "1 2 3 4 4+"},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Solve. Without it, a failure would show the raw bytes of the structure.
void PrintTo(const Solve &s, std::ostream *os)
{
    *os << s.Nom;
}

class UnTirage : public testing::TestWithParam<Solve>
{
};

// Without --progress a successful search must leave standard error empty, even though it goes
// through the same stages.
TEST_P(UnTirage, PrintsTheAnswerBlock)
{
    const Execution r = Lancer(GetParam().Arguments);
    EXPECT_EQ(r.Statut, 0);
    EXPECT_EQ(r.Sortie, Bloc(GetParam()));
    EXPECT_EQ(r.Erreurs, "");
}

TEST_P(UnTirage, PrintsOneJsonObjectOnOneLine)
{
    const Solve &s = GetParam();
    std::vector<std::string> arguments {"--json"};
    // --json goes in front because some cases begin with --, and what follows that is read as a
    // plate or the target, not as an option.
    arguments.insert(arguments.end(), s.Arguments.begin(), s.Arguments.end());
    const Execution r = Lancer(arguments);
    // Fatal checks, because Json::parse throws on an empty or malformed output and would hide the
    // message on standard error.
    ASSERT_EQ(r.Statut, 0) << r.Erreurs;
    ASSERT_EQ(r.Lignes().size(), 1U);
    ASSERT_TRUE(r.Sortie.ends_with('\n'));

    const Json objet = Json::parse(r.Sortie);
    // ordered_json keeps the keys in the order they were written, so this comparison fixes their
    // order as well as their names. A key added to the answer has to be added here too.
    std::vector<std::string> champs;
    for (const auto &[cle, valeur] : objet.items())
        champs.push_back(cle);
    EXPECT_EQ(champs,
        (std::vector<std::string> {
            "plaques", "cible", "exact", "difference", "etapes", "notifications"}));
    EXPECT_EQ(objet["plaques"], Json(s.Plaques));
    EXPECT_EQ(objet["cible"], s.Cible);
    EXPECT_EQ(objet["exact"], s.Difference == 0);
    EXPECT_EQ(objet["difference"], s.Difference);
    EXPECT_EQ(objet["etapes"], Json(s.Etapes));

    // Each notification is turned back into the table's notation, so [4, null] becomes "4" and [4,
    // 1200] becomes "4+". The totals themselves are not in the table; they are checked only for
    // their order.
    std::istringstream attendues(s.Notifications);
    std::vector<std::string> vues;
    int dernierTotal = 0;
    for (const Json &n : objet["notifications"]) {
        // Fatal, since n is const and reading a missing element of a const JSON array is undefined
        // behaviour.
        ASSERT_EQ(n.size(), 2U);
        vues.push_back(std::to_string(n[0].get<int>()) + (n[1].is_null() ? "" : "+"));
        if (!n[1].is_null()) {
            // Equal totals are accepted: two notifications in a row may carry the same count.
            EXPECT_GE(n[1].get<int>(), dernierTotal) << "totals never decrease";
            dernierTotal = n[1].get<int>();
        }
    }
    // The stream iterator splits the string at blanks, and the empty braces stand for the
    // end-of-stream iterator.
    std::vector<std::string> prevues {std::istream_iterator<std::string>(attendues), {}};
    EXPECT_EQ(vues, prevues);
}

// The progress lines on standard error are the notifications of the same search, in order, and
// leave standard output as it is without them.
TEST_P(UnTirage, ProgressWritesOneLinePerNotification)
{
    const Solve &s = GetParam();
    std::vector<std::string> arguments {"--json"};
    arguments.insert(arguments.end(), s.Arguments.begin(), s.Arguments.end());
    // The reference comes from a separate run without --progress, so the test also relies on the
    // search giving the same totals on each run.
    const Json objet = Json::parse(Lancer(arguments).Sortie);
    std::vector<std::string> attendues;
    for (const Json &n : objet["notifications"])
        attendues.push_back(LigneProgression(n));

    // The arguments are now --progress, --json, then the case's own. The erase further down counts
    // on this order to remove --json at index 1.
    arguments.insert(arguments.begin(), "--progress");
    const Execution json = Lancer(arguments);
    EXPECT_EQ(json.Statut, 0);
    // Compared as JSON, while the text form below is compared byte for byte with the block.
    EXPECT_EQ(Json::parse(json.Sortie), objet);
    EXPECT_EQ(Decouper(json.Erreurs), attendues);

    arguments.erase(arguments.begin() + 1); // without --json
    const Execution texte = Lancer(arguments);
    EXPECT_EQ(texte.Statut, 0);
    EXPECT_EQ(texte.Sortie, Bloc(s));
    EXPECT_EQ(Decouper(texte.Erreurs), attendues);
}

INSTANTIATE_TEST_SUITE_P(Solves, UnTirage, testing::ValuesIn(Solves),
    [](const testing::TestParamInfo<Solve> &info) { return info.param.Nom; });

// One refused call. Usage separates the two kinds: a wrong target or plate gives a bare sentence,
// while a call that is wrong in its form gives a sentence starting with the program's name, then
// the usage lines.
struct Refus
{
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Message; // the first line on standard error
    bool Usage; // followed by the usage lines
};

// These messages are copied into Refusals when it is initialised, so they have to stay above it.
const std::string MessageCible
    = "Le nombre à atteindre doit être un entier compris entre 100 et 999.";
const std::string MessagePlaques = "Le nombre de plaques sélectionnées doit être égal à 6.";
// Follows the number of arguments received, as in "calcivore-solve : 6 argument(s) au lieu de 7".
const std::string SeptArguments
    = " argument(s) au lieu de 7 : les six plaques puis le nombre à atteindre";

// Several values are chosen so that a careless conversion would accept them. $1000000FA is 2^32 +
// 250, a valid target of 250 if cut to 32 bits, and 4294967297 is 2^32 + 1, which would become
// plate 1. TargetCheckedBeforePlates has both a wrong plate and a wrong target and expects the
// message about the target, which fixes the order of the checks. Plates are read more strictly
// than targets: a sign, a leading zero or hexadecimal is refused.
const Refus Refusals[] = {
    {"TargetNotANumber", {"1", "3", "7", "25", "50", "100", "abc"}, MessageCible, false},
    {"TargetBelow100", {"1", "3", "7", "25", "50", "100", "99"}, MessageCible, false},
    {"TargetAbove999", {"1", "3", "7", "25", "50", "100", "1000"}, MessageCible, false},
    {"TargetWithTrailingBlank", {"1", "3", "7", "25", "50", "100", "250 "}, MessageCible, false},
    {"TargetTooLargeIsNotWrapped", {"1", "3", "7", "25", "50", "100", "$1000000FA"}, MessageCible,
        false},
    {"TargetNegative", {"--", "1", "3", "7", "25", "50", "100", "-250"}, MessageCible, false},
    {"TargetCheckedBeforePlates", {"11", "3", "7", "25", "50", "100", "abc"}, MessageCible, false},
    {"PlateNotInTheGame", {"11", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateZero", {"0", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateThreeTimes", {"5", "5", "7", "25", "5", "100", "250"}, MessagePlaques, false},
    {"PlateNotANumber", {"un", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateWithSign", {"+1", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateWithLeadingZero", {"01", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateInHexadecimal", {"$A", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateTooLarge", {"4294967297", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"PlateEmpty", {"", "3", "7", "25", "50", "100", "250"}, MessagePlaques, false},
    {"NoArgument", {}, "calcivore-solve : 0" + SeptArguments, true},
    {"SixArguments", {"1", "3", "7", "25", "50", "100"}, "calcivore-solve : 6" + SeptArguments,
        true},
    {"EightArguments", {"1", "3", "7", "25", "50", "100", "101", "5"},
        "calcivore-solve : 8" + SeptArguments, true},
    {"UnknownOption", {"--fast", "1", "3", "7", "25", "50", "100", "101"},
        "calcivore-solve : argument non reconnu : --fast", true},
    {"NegativeTargetWithoutDoubleDash", {"1", "3", "7", "25", "50", "100", "-$FFFFFC19"},
        "calcivore-solve : argument non reconnu : -$FFFFFC19", true},
    {"FlagGivenFalse", {"--json=false", "1", "3", "7", "25", "50", "100", "101"},
        "calcivore-solve : l'option --json ne prend pas de valeur : --json=false", true},
    {"FlagGivenTrue", {"--progress=true", "1", "3", "7", "25", "50", "100", "101"},
        "calcivore-solve : l'option --progress ne prend pas de valeur : --progress=true", true},
    {"FlagGivenAWord", {"1", "3", "7", "25", "50", "100", "101", "--json=abc"},
        "calcivore-solve : l'option --json ne prend pas de valeur : --json=abc", true},
    {"FlagGivenAnEmptyValue", {"--batch=", "1", "3", "7", "25", "50", "100", "101"},
        "calcivore-solve : l'option --batch ne prend pas de valeur : --batch=", true},
    {"HelpGivenAValue", {"--help=x"},
        "calcivore-solve : l'option --help ne prend pas de valeur : --help=x", true},
    {"ShortHelpGivenAValue", {"-h=1"},
        "calcivore-solve : l'option -h ne prend pas de valeur : -h=1", true},
    {"VersionGivenAValue", {"--version=2"},
        "calcivore-solve : l'option --version ne prend pas de valeur : --version=2", true},
    {"AfterDoubleDashAFlagWithValueIsAPlate",
        {"--", "--json=false", "3", "7", "25", "50", "100", "101"}, MessagePlaques, false},
    {"BatchWithArguments", {"--batch", "1", "3", "7", "25", "50", "100", "101"},
        "calcivore-solve : --batch lit les tirages sur l'entrée standard et ne prend pas "
        "d'argument",
        true},
};

void PrintTo(const Refus &r, std::ostream *os)
{
    *os << r.Nom;
}

class Refuse : public testing::TestWithParam<Refus>
{
};

// Each case runs with and without --json and expects the same result: a refusal stays a plain
// sentence on standard error and is not turned into a JSON object.
TEST_P(Refuse, ExplainsOnStandardErrorAndPrintsNothing)
{
    const Refus &refus = GetParam();
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments = refus.Arguments;
        // Put first for the cases that contain --. In FlagGivenFalse the valid --json then comes
        // before --json=false, which is still refused.
        if (json)
            arguments.insert(arguments.begin(), "--json");
        const Execution r = Lancer(arguments);
        EXPECT_EQ(r.Statut, 2);
        EXPECT_EQ(r.Sortie, "");
        // With usage, only the start is compared, so the usage text can change freely. Otherwise
        // the whole of standard error has to match, which proves that no usage follows.
        if (refus.Usage) {
            EXPECT_TRUE(r.Erreurs.starts_with(refus.Message + "\nUsage : calcivore-solve "))
                << r.Erreurs;
        } else {
            EXPECT_EQ(r.Erreurs, refus.Message + '\n');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, Refuse, testing::ValuesIn(Refusals),
    [](const testing::TestParamInfo<Refus> &info) { return info.param.Nom; });

// Each integer option, in a call where it is allowed, given a value out of its range or no number
// at all. The parser once took a number too large for its type as the type's largest value.
struct ValeurRefusee
{
    const char *Nom;
    std::vector<std::string> Arguments;
    std::string Message; // after "calcivore-solve : "
};

// A valid draw and target, so that the option's value is the only thing left to refuse.
const std::vector<std::string> Tirage100 {"1", "2", "3", "4", "5", "6", "100"};

// Puts the options between the mode and the draw: {"--max", "abc"} becomes --toutes --max abc 1 2
// 3 4 5 6 100. The vector is taken by value, so it can be changed in place and returned.
std::vector<std::string> Toutes(std::vector<std::string> options)
{
    options.insert(options.begin(), "--toutes");
    options.insert(options.end(), Tirage100.begin(), Tirage100.end());
    return options;
}

// The upper bound is 2^63 - 1, the largest signed 64-bit value.
const std::string HorsLimitesMax = " n'est pas entre 0 et 9223372036854775807";

// Text that is not a plain integer ("1.5", "+3", "1k", "0x10") is called unreadable, while a
// well-formed number outside the range is quoted back with its bounds, however large it is. The
// large values sit at the edges: 2^63 is the first one too big for --max and 2^64 the first for
// --graine. Others would land in range if they wrapped: 2^32 + 1 for --jobs and 2^64 + 1 for
// --approche would both become 1. --max=-1 is written with an equals sign so that -1 stays
// attached to its option.
const ValeurRefusee ValeursRefusees[] = {
    {"MaxAboveTwoToThe64", Toutes({"--max", "99999999999999999999"}),
        "valeur hors des limites permises pour l'option --max : 99999999999999999999"
            + HorsLimitesMax},
    {"MaxTwoToThe64", Toutes({"--max", "18446744073709551616"}),
        "valeur hors des limites permises pour l'option --max : 18446744073709551616"
            + HorsLimitesMax},
    {"MaxTwoToThe63", Toutes({"--max", "9223372036854775808"}),
        "valeur hors des limites permises pour l'option --max : 9223372036854775808"
            + HorsLimitesMax},
    {"MaxNegative", Toutes({"--max=-1"}),
        "valeur hors des limites permises pour l'option --max : -1" + HorsLimitesMax},
    {"MaxWord", Toutes({"--max", "abc"}),
        "valeur illisible pour l'option --max : « abc » n'est pas un nombre entier"},
    {"MaxDecimal", Toutes({"--max", "1.5"}),
        "valeur illisible pour l'option --max : « 1.5 » n'est pas un nombre entier"},
    {"MaxWithPlusSign", Toutes({"--max", "+3"}),
        "valeur illisible pour l'option --max : « +3 » n'est pas un nombre entier"},
    {"JobsWithSuffix", {"--batch", "--jobs", "1k"},
        "valeur illisible pour l'option --jobs : « 1k » n'est pas un nombre entier"},
    {"JobsZero", {"--batch", "--jobs", "0"},
        "valeur hors des limites permises pour l'option --jobs : 0 n'est pas entre 1 et 256"},
    {"JobsAboveTheCap", {"--atlas", "--jobs", "4294967297"},
        "valeur hors des limites permises pour l'option --jobs : 4294967297 n'est pas entre 1 et "
        "256"},
    {"JeuWord", {"--carte", "--jeu", "vingt", "1", "2", "3", "4", "5", "6"},
        "valeur illisible pour l'option --jeu : « vingt » n'est pas un nombre entier"},
    {"JeuBetweenTheTwo", {"--carte", "--jeu", "25", "1", "2", "3", "4", "5", "6"},
        "valeur hors des limites permises pour l'option --jeu : 25 n'est ni 24 ni 28"},
    {"ApprocheInHexadecimal", {"--generer", "--approche", "0x10"},
        "valeur illisible pour l'option --approche : « 0x10 » n'est pas un nombre entier"},
    {"ApprocheAboveTwoToThe64", {"--generer", "--approche", "18446744073709551617"},
        "valeur hors des limites permises pour l'option --approche : 18446744073709551617 n'est "
        "pas entre 1 et 999"},
    {"GrandesWord", {"--generer", "--grandes", "deux"},
        "valeur illisible pour l'option --grandes : « deux » n'est pas un nombre entier"},
    {"GrandesSeven", {"--generer", "--grandes", "7"},
        "valeur hors des limites permises pour l'option --grandes : 7 n'est pas entre 0 et 6"},
    {"GraineWord", {"--generer", "--graine", "abc"},
        "--graine demande un entier de 0 à 18446744073709551615 : « abc » n'est pas un nombre "
        "entier"},
    {"GraineTwoToThe64", {"--generer", "--graine", "18446744073709551616"},
        "--graine demande un entier de 0 à 18446744073709551615 : 18446744073709551616 n'est pas "
        "entre 0 et 18446744073709551615"},
    {"GraineLeadingZero", {"--generer", "--graine", "012"},
        "--graine demande un entier de 0 à 18446744073709551615 : 012 commence par un zéro"},
};

class OptionEntiere : public testing::TestWithParam<ValeurRefusee>
{
};

TEST_P(OptionEntiere, RefusesWithTheReason)
{
    const Execution r = Lancer(GetParam().Arguments);
    // The newline is part of the expected text, so the sentence has to end exactly where the
    // table's does.
    VerifierRefus(r, "calcivore-solve : " + GetParam().Message + '\n');
}

INSTANTIATE_TEST_SUITE_P(Options, OptionEntiere, testing::ValuesIn(ValeursRefusees),
    [](const testing::TestParamInfo<ValeurRefusee> &info) { return info.param.Nom; });

// Help and version are answers, not refusals: they use standard output and status 0, whereas the
// usage shown after a wrong call goes to standard error with status 2.
TEST(Conventions, HelpAndVersionGoToStandardOutput)
{
    const Execution aide = Lancer({"--help"});
    EXPECT_EQ(aide.Statut, 0);
    EXPECT_TRUE(aide.Sortie.starts_with("Usage : calcivore-solve ")) << aide.Sortie;
    for (const char *option : {"--json", "--batch", "--progress", "--version"})
        EXPECT_NE(aide.Sortie.find(option), std::string::npos) << option;
    EXPECT_EQ(aide.Erreurs, "");

    const Execution version = Lancer({"--version"});
    EXPECT_EQ(version.Statut, 0);
    // CALCIVORE_VERSION has to be defined as a string literal, since it is joined to its
    // neighbours at compile time.
    EXPECT_EQ(version.Sortie, "calcivore-solve " CALCIVORE_VERSION "\n");
    EXPECT_EQ(version.Erreurs, "");
}

// CLI11 writes its own words around the options ("Options:", "INT:INT in [1 - 256]", "TEXT"):
// none of them is left in the help.
TEST(Conventions, HelpIsAllFrench)
{
    const Execution aide = Lancer({"--help"});
    EXPECT_NE(aide.Sortie.find("\nOptions :\n"), std::string::npos) << aide.Sortie;
    // The space after each placeholder is part of the search: it proves that the name ends there,
    // so "--max NUM" would not pass for "--max N".
    for (const char *valeur : {"--max N ", "--jeu 24|28 ", "--jobs N ", "--graine S "})
        EXPECT_NE(aide.Sortie.find(valeur), std::string::npos) << valeur;
    // These are case-sensitive searches through the whole help, so a new description containing
    // "INT" or "TEXT" in capitals would fail here too. "Options :" does not match "Options:"
    // because of the space before the colon.
    for (const char *anglais :
        {"Options:", "INT", "TEXT", " in [", "REQUIRED", "Positionals", "Usage:", "Needs"})
        EXPECT_EQ(aide.Sortie.find(anglais), std::string::npos) << anglais;
}

// An answer that cannot be written is a failure, not a success, and the reason is in French.
TEST(Conventions, AnOutputThatCannotBeWrittenFails)
{
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments {"1", "3", "7", "25", "50", "100", "101"};
        if (json)
            arguments.insert(arguments.begin(), "--json");
        // /dev/full is a Linux device that opens normally but fails each write with "no space
        // left". As output is usually buffered, the error may show only at the flush, so the
        // program has to check that too before choosing its status. The draw is the one
        // ExactInStageTwo solves with status 0, so only the write can cause the 2.
        const Execution r = Lancer(arguments, "", "/dev/full");
        EXPECT_EQ(r.Statut, 2);
        EXPECT_EQ(r.Erreurs,
            "calcivore-solve : écriture impossible sur la sortie standard : plus de place sur le "
            "périphérique\n");
    }
}

} // namespace
