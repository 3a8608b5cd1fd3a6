// The command line read in process: which mode each one runs with which options and defaults, and
// which ones are refused, with the reason that comes first when several apply.
#include "cli/Commande.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Ligne = std::vector<std::string>;

// Kept as text, field by field, because the accepted draws are expected to come back exactly as
// typed. Plaques is the same draw without its target, for the modes that take six fields and for
// the rows that add a target of their own.
const Ligne Tirage {"1", "3", "7", "25", "50", "100", "423"};
const Ligne Plaques {"1", "3", "7", "25", "50", "100"};

// Takes the first list by value, so shared constants such as Tirage are copied and never changed.
// The order of the two lists is the order on the command line: Avec(Tirage, {"--json"}) puts the
// option after the draw, Avec({"--json"}, Tirage) before it.
Ligne Avec(Ligne options, const Ligne &apres)
{
    options.insert(options.end(), apres.begin(), apres.end());
    return options;
}

// Joins the arguments with one space for failure messages. Nothing is quoted, so an argument that
// itself holds a space can't be told from two arguments.
std::string Texte(const Ligne &arguments)
{
    std::string texte;
    for (const std::string &argument : arguments)
        texte += (texte.empty() ? "" : " ") + argument;
    return texte;
}

// Builds the options a row expects. The default max is the largest std::size_t, the value expected
// when --max is not given, so a row with --max 0 stays distinct from a row without it. The braces
// fill the fields by position: a change of their order in cli::OptionsAnalyse must be followed
// here.
cli::OptionsAnalyse Analyse(cli::ModeAnalyse mode, jeu::Jeu jeu = jeu::Jeu::Plaques28,
    std::size_t max = std::numeric_limits<std::size_t>::max(), bool compter = false)
{
    return {mode, jeu, max, compter};
}

// A batch remembers that --jeu was given: a line's code of the other game is refused.
cli::OptionsAnalyse AvecJeuDonne(cli::OptionsAnalyse options)
{
    // Set on a copy and used for the batch row alone. Rows that give --jeu for a single draw, such
    // as CarteTakesSixFields, are built without it.
    options.JeuDonne = true;
    return options;
}

// Starts from Analyse, so the game, max and compter have the same defaults as in the other modes.
// An empty graine means that no seed was given, which differs from a seed of 0. The 45 is written
// out here so that a change of the parser's default duration makes the Adversaire row fail.
cli::OptionsAnalyse Adversaire(int force, std::optional<std::uint64_t> graine, int secondes = 45)
{
    cli::OptionsAnalyse options = Analyse(cli::ModeAnalyse::Adversaire);
    options.Force = force;
    options.Graine = graine;
    options.Secondes = secondes;
    return options;
}

// Expected command for a new series: the leading std::nullopt says that there is no code to list.
// The seed is stored in two parts, its value and whether it was given. Without --graine they are 0
// and false, with --graine 0 they are 0 and true, so the flag alone separates the two cases.
cli::CommandeSerie Creation(int nombre, int niveau, int secondes, jeu::Jeu regle,
    std::optional<std::uint32_t> graine, bool json = false)
{
    return {std::nullopt, {nombre, niveau, secondes, regle, graine.value_or(0)}, graine.has_value(),
        json};
}

// One command line that must be accepted, with the command it must give. The Accepte test compares
// first the kind of command, then its content.
struct Acceptee
{
    // Becomes the last part of the test's name, so GoogleTest needs it unique in the table and
    // made of letters, digits and underscores only.
    const char *Nom;
    Ligne Arguments;
    // A variant: each row writes the concrete command of its mode, and the conversion to
    // cli::Commande picks the alternative that the test later compares by index.
    cli::Commande Commande;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Acceptee. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Acceptee &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

using cli::ModeAnalyse;
constexpr auto Jeu24 = jeu::Jeu::Plaques24;

// The seven numbers of the codes 5WBCXEBC (28 plates) and C6A1SPBQ (24 plates).
const Ligne DuCode {"100", "1", "50", "3", "25", "7", "423"};

// Fields left out at the end of an expected command take their defaults, and the comparison still
// covers them. For example CommandeVerification {Tirage, true} leaves out the third field, which
// only the row with --conseil sets to true. Limits are taken from the accepted side here, as with
// --jobs 1 and 256, while Refusees holds the values just outside, 0 and 257.
const Acceptee Acceptees[] = {
    {"OneDraw", Tirage, cli::CommandeTirage {Tirage, false, false}},
    {"OneDrawAsJsonWithProgress", Avec({"--progress", "--json"}, Tirage),
        cli::CommandeTirage {Tirage, true, true}},
    {"OptionsAfterTheDraw", Avec(Tirage, {"--json"}), cli::CommandeTirage {Tirage, true, false}},
    // After --, a text that begins with a minus sign is a field of the draw.
    {"TargetAfterDoubleDash", Avec({"--", "1", "3", "7", "25", "50", "100"}, {"-$FFFFFC19"}),
        cli::CommandeTirage {Avec(Plaques, {"-$FFFFFC19"}), false, false}},
    // CLI11 takes a negative decimal number for a field, not for an option.
    {"NegativeNumber", Avec(Plaques, {"-250"}),
        cli::CommandeTirage {Avec(Plaques, {"-250"}), false, false}},
    // The draw is read when its mode runs: a refused draw is no refusal of the arguments.
    {"DrawNotReadYet", {"11", "3", "7", "25", "50", "100", "abc"},
        cli::CommandeTirage {{"11", "3", "7", "25", "50", "100", "abc"}, false, false}},
    {"Batch", {"--batch"}, cli::CommandeLot {}},
    {"BatchIgnoresJson", {"--batch", "--json", "--jobs", "256", "--progress"},
        cli::CommandeLot {std::nullopt, 256U, true}},
    {"BatchOfAnAnalysis", {"--toutes", "--batch", "--max", "0", "--jeu", "24", "--jobs", "1"},
        cli::CommandeLot {AvecJeuDonne(Analyse(ModeAnalyse::Toutes, Jeu24, 0)), 1U, false}},
    {"Verifier", Avec({"--verifier", "--json"}, Tirage), cli::CommandeVerification {Tirage, true}},
    {"VerifierWithItsComment", Avec({"--conseil", "--verifier"}, Tirage),
        cli::CommandeVerification {Tirage, false, true}},
    {"Optimal", Avec({"--optimal"}, Tirage),
        cli::CommandeAnalyse {Analyse(ModeAnalyse::Optimal), Tirage, false}},
    {"ToutesWithTheLargestMax",
        Avec({"--toutes", "--json", "--max", "9223372036854775807"}, Tirage),
        cli::CommandeAnalyse {
            Analyse(ModeAnalyse::Toutes, jeu::Jeu::Plaques28, 9223372036854775807U), Tirage, true}},
    {"CarteTakesSixFields", Avec({"--carte", "--compter", "--jeu", "24"}, Plaques),
        cli::CommandeAnalyse {
            Analyse(ModeAnalyse::Carte, Jeu24, std::size_t(-1), true), Plaques, false}},
    {"AtlasByDefault", {"--atlas"}, cli::CommandeAtlas {}},
    {"AtlasWithEverything", {"--atlas", "--jeu", "24", "--jobs", "3", "--json", "--progress"},
        cli::CommandeAtlas {Jeu24, 3U, true, true}},
    // A code is read at once into the seven numbers, in the draw's order, and gives its game.
    {"ACode", {"5wbcxebc"}, cli::CommandeTirage {DuCode, false, false}},
    {"ACodeToCheck", {"--verifier", "5WBCXEBC"}, cli::CommandeVerification {DuCode, false}},
    {"ACodeOf24Plates", {"--toutes", "C6A1SPBQ"},
        cli::CommandeAnalyse {Analyse(ModeAnalyse::Toutes, Jeu24), DuCode, false}},
    {"ACodeForTheMap", {"--carte", "--jeu", "24", "C6A1SPBQ"},
        cli::CommandeAnalyse {
            Analyse(ModeAnalyse::Carte, Jeu24), Ligne(DuCode.begin(), DuCode.end() - 1), false}},
    {"CodeOfADraw", Avec({"--code", "--jeu", "24", "--json"}, Tirage),
        cli::CommandeCode {Tirage, Jeu24, true}},
    {"DrawOfACode", {"--code", "C6A1SPBQ"}, cli::CommandeCode {{"C6A1SPBQ"}, std::nullopt, false}},
    // The opponent: its seed is drawn when none is given, its clock 45 s unless --duree says.
    {"Adversaire", Avec({"--adversaire", "3"}, Tirage),
        cli::CommandeAnalyse {Adversaire(3, std::nullopt), Tirage, false}},
    {"AdversaireWithEverything",
        Avec({"--adversaire", "5", "--graine", "18446744073709551615", "--duree", "3600", "--json"},
            Tirage),
        cli::CommandeAnalyse {
            Adversaire(5, std::numeric_limits<std::uint64_t>::max(), 3600), Tirage, true}},
    {"AdversaireOfACode", {"--adversaire", "1", "--graine", "0", "--duree", "1", "C6A1SPBQ"},
        cli::CommandeAnalyse {[] {
                                  // Built in a lambda called on the spot, because Adversaire has
                                  // no parameter for the game. The game must be changed even
                                  // though the row gives no --jeu: the code C6A1SPBQ belongs to
                                  // the 24-plate game and brings it along.
                                  cli::OptionsAnalyse o = Adversaire(1, 0, 1);
                                  o.Jeu = Jeu24;
                                  return o;
                              }(),
            DuCode, false}},
    {"AdversaireInABatch", {"--batch", "--adversaire", "2", "--graine", "7"},
        cli::CommandeLot {Adversaire(2, 7), std::nullopt, false}},
    // Series: a code to list, or a new one with its defaults and at the edges of its fields.
    {"SerieToList", {"--serie", "0EM00002D3", "--json"},
        cli::CommandeSerie {"0EM00002D3", {}, false, true}},
    {"SerieCreatedByDefault", {"--serie", "--creer"},
        Creation(10, analyse::NiveauxCroissants, 60, jeu::Jeu::Plaques28, std::nullopt)},
    {"SerieCreatedShortest",
        {"--creer", "--serie", "--nombre", "5", "--niveau", "1", "--duree", "30", "--jeu", "24",
            "--graine", "0", "--json"},
        Creation(5, 1, 30, Jeu24, 0, true)},
    {"SerieCreatedLongest",
        {"--serie", "--creer", "--nombre", "20", "--niveau", "5", "--duree", "120", "--graine",
            "4294967295"},
        Creation(20, 5, 120, jeu::Jeu::Plaques28, 4294967295U)},
};

// Adds nothing to its base. The class exists to tie the parameter type to a suite name, which
// TEST_P and INSTANTIATE_TEST_SUITE_P below must both repeat.
class Accepte : public testing::TestWithParam<Acceptee>
{
};

// Checks in three steps, each needed by the next: the line is accepted, it gives the right kind of
// command, and the content is equal.
TEST_P(Accepte, GivesTheModeWithItsOptions)
{
    const auto lue = cli::LireCommande(GetParam().Arguments);
    // The message is evaluated only when the check fails, that is when the result holds a Sortie,
    // so std::get is valid there. The cut at 200 characters keeps the reason and drops most of the
    // usage that follows it.
    ASSERT_TRUE(std::holds_alternative<cli::Commande>(lue))
        << std::get<cli::Sortie>(lue).Erreur.substr(0, 200);
    const cli::Commande &commande = std::get<cli::Commande>(lue);
    // Has to stop the test, because the visit below does nothing when the two types differ.
    // Without this line a command of the wrong mode would pass unnoticed.
    ASSERT_EQ(commande.index(), GetParam().Commande.index());
    // The generator's demands have no equality; its commands are checked field by field below.
    std::visit(
        [](const auto &lue, const auto &attendue) {
            using Lue = std::decay_t<decltype(lue)>;
            using Attendue = std::decay_t<decltype(attendue)>;
            // std::visit compiles the lambda for every pair of alternatives, including pairs of
            // different types that can't be compared. The branch is settled at compile time, so ==
            // is compiled for equal types only.
            if constexpr (std::is_same_v<Lue, Attendue>) {
                // Has to be if constexpr as well, otherwise == would still be compiled for this
                // type. A row of Acceptees that expected a CommandeGeneration would therefore be
                // checked on its index alone.
                if constexpr (!std::is_same_v<Lue, cli::CommandeGeneration>) {
                    // EXPECT_TRUE asks for equality and for no way to print the commands. A
                    // failure thus names the case but doesn't show which field differs.
                    EXPECT_TRUE(lue == attendue);
                }
            }
        },
        commande, GetParam().Commande);
}

// The last argument names each test after its row, for instance
// Commandes/Accepte.GivesTheModeWithItsOptions/OneDraw, so one case can be picked with a filter
// and keeps its name when rows are added above it.
INSTANTIATE_TEST_SUITE_P(Commandes, Accepte, testing::ValuesIn(Acceptees),
    [](const testing::TestParamInfo<Acceptee> &info) { return info.param.Nom; });

// Parses a line that must give a generator command. ASSERT macros need a function that returns
// void, so a refusal or another mode is recorded with ADD_FAILURE, with the arguments in the
// message, and the calling test goes on.
cli::CommandeGeneration Generation(const Ligne &arguments)
{
    const auto lue = cli::LireCommande(arguments);
    // The refusal has to be ruled out first: std::get<0> in the next condition throws unless the
    // result holds its first alternative, the command.
    if (const auto *sortie = std::get_if<cli::Sortie>(&lue))
        ADD_FAILURE() << Texte(arguments) << " : " << sortie->Erreur.substr(0, 200);
    else if (const auto *generation = std::get_if<cli::CommandeGeneration>(&std::get<0>(lue)))
        return *generation;
    else
        ADD_FAILURE() << Texte(arguments) << " : another mode";
    // Reached only after a failure was recorded. The caller then compares a default command, so
    // its own failed expectations are a consequence and the message added above is the one to
    // read.
    return {};
}

// The three optional fields must be empty, not 0: the next test gives 0 for --grandes and --graine
// and expects it to be kept as a value.
TEST(Generer, DefaultsAreTheWindowsGameAndADrawnSeed)
{
    const cli::CommandeGeneration c = Generation({"--generer"});
    EXPECT_EQ(c.Exigences.Regles, jeu::Jeu::Plaques28);
    EXPECT_FALSE(c.Exigences.Unique);
    EXPECT_FALSE(c.Exigences.Six);
    EXPECT_FALSE(c.Exigences.Approche.has_value());
    EXPECT_FALSE(c.Exigences.Grandes.has_value());
    EXPECT_FALSE(c.Graine.has_value());
    EXPECT_FALSE(c.Json);
}

// Needs two command lines, since --six and --approche are refused together. The first takes the
// upper ends and the flags, the second --approche and the zeros.
TEST(Generer, EveryPropertyAtTheEdgeOfItsRange)
{
    const cli::CommandeGeneration c = Generation({"--generer", "--unique", "--six", "--grandes",
        "6", "--jeu", "24", "--graine", "18446744073709551615", "--json"});
    EXPECT_EQ(c.Exigences.Regles, jeu::Jeu::Plaques24);
    EXPECT_TRUE(c.Exigences.Unique);
    EXPECT_TRUE(c.Exigences.Six);
    // Comparing an optional with a plain number also checks that it holds one, because an empty
    // optional is never equal to a value.
    EXPECT_EQ(c.Exigences.Grandes, 6);
    EXPECT_EQ(c.Graine, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(c.Json);

    const cli::CommandeGeneration approche
        = Generation({"--generer", "--approche", "999", "--grandes", "0", "--graine", "0"});
    EXPECT_EQ(approche.Exigences.Approche, 999);
    EXPECT_EQ(approche.Exigences.Grandes, 0);
    EXPECT_EQ(approche.Graine, 0U);
}

// One command line that must be refused, with the exact first line of the error after the
// program's name. Rows with several faults also fix which reason is given.
struct Refusee
{
    const char *Nom;
    Ligne Arguments;
    std::string Raison; // after "calcivore-solve : "
};

// A second overload, because the one for Acceptee doesn't apply to this type.
void PrintTo(const Refusee &cas, std::ostream *flux)
{
    *flux << cas.Nom;
}

// End of the message for the modes that take a whole draw; the rows put the count in front, as in
// "6 argument(s) au lieu de 7". As a std::string it can be joined to a literal with +.
const std::string SeptChamps = " : les six plaques puis le nombre à atteindre";
// The same answer for each thing --generer can't be combined with: another mode, --jobs, --code or
// the fields of a draw. The wording is compared in full, so a new option accepted with --generer
// has to be added here too.
const std::string ExcluesDeGenerer = "--generer ne prend pas de tirage et ne va qu'avec --unique, "
                                     "--six, --approche, --grandes, --niveau, --graine, --jeu et "
                                     "--json";
// One message for three rules: it comes out whole even when a single one applies, as for --graine
// 3 given alone.
const std::string SansGenerer
    = "--unique, --six, --approche et --grandes ne vont qu'avec --generer, --niveau qu'avec "
      "--generer ou --serie --creer, --graine qu'avec --generer, --adversaire ou --serie --creer";
// Shared by the rows for --batch, --progress and the analysis modes, and by the row where two such
// modes would also exclude each other: --verifier is judged first.
const std::string AvecVerifier
    = "--verifier ne va ni avec --batch, ni avec --progress, ni avec un mode d'analyse";

// Most rows break one rule; the last group breaks several to fix their order. The seed isn't read
// with the other integers: --jobs 0 is reported before the unknown --fast, but in
// GenererBeforeItsSeed the conflict of modes is reported and "abc" is not. Moving a check in the
// parser can therefore change the expected reason without changing what is refused.
const Refusee Refusees[] = {
    // How many fields each mode takes.
    {"NoArgument", {}, "0 argument(s) au lieu de 7" + SeptChamps},
    {"SixFieldsForOneDraw", Plaques, "6 argument(s) au lieu de 7" + SeptChamps},
    {"EightFieldsToCheck", Avec({"--verifier"}, Avec(Tirage, {"5"})),
        "8 argument(s) au lieu de 7" + SeptChamps},
    {"SixFieldsForToutes", Avec({"--toutes"}, Plaques), "6 argument(s) au lieu de 7" + SeptChamps},
    {"ATargetForTheMap", Avec({"--carte"}, Tirage), "7 argument(s) au lieu de 6 : les six plaques"},
    {"FieldsForABatch", Avec({"--batch"}, Tirage),
        "--batch lit les tirages sur l'entrée standard et ne prend pas d'argument"},
    {"FieldsForTheAtlas", Avec({"--atlas"}, Plaques), "--atlas ne prend pas de tirage"},
    // Options that do not go together.
    {"TwoModes", Avec({"--carte", "--atlas"}, Plaques),
        "--optimal, --toutes, --carte, --difficulte, --adversaire et --atlas s'excluent"},
    {"AdversaireAndAMode", Avec({"--adversaire", "2", "--optimal"}, Tirage),
        "--optimal, --toutes, --carte, --difficulte, --adversaire et --atlas s'excluent"},
    {"DureeWithoutAdversaire", Avec({"--duree", "30"}, Tirage),
        "--duree ne va qu'avec --adversaire ou --serie --creer"},
    {"AdversaireWithGenerer", {"--generer", "--adversaire", "2"}, ExcluesDeGenerer},
    {"AdversaireZero", Avec({"--adversaire", "0"}, Tirage),
        "valeur hors des limites permises pour l'option --adversaire : 0 n'est pas entre 1 et 5"},
    {"AdversaireSix", Avec({"--adversaire", "6"}, Tirage),
        "valeur hors des limites permises pour l'option --adversaire : 6 n'est pas entre 1 et 5"},
    {"DureeZero", Avec({"--adversaire", "2", "--duree", "0"}, Tirage),
        "valeur hors des limites permises pour l'option --duree : 0 n'est pas entre 1 et 3600"},
    {"AdversaireSeedWithALeadingZero", Avec({"--adversaire", "2", "--graine", "07"}, Tirage),
        "--graine demande un entier de 0 à 18446744073709551615 : 07 commence par un zéro"},
    {"CreerWithoutSerie", {"--creer"}, "--creer et --nombre ne vont qu'avec --serie"},
    {"SerieWithAMode", {"--serie", "--optimal", "0EM00002D3"},
        "--serie ne va qu'avec --creer, --nombre, --niveau, --duree, --jeu, --graine et --json"},
    {"SerieListedWithAParameter", {"--serie", "--nombre", "5", "0EM00002D3"},
        "--nombre, --niveau, --duree, --jeu et --graine ne vont qu'avec --creer"},
    {"SerieWithoutCode", {"--serie"}, "0 argument(s) au lieu de 1 : le code de la série"},
    {"SerieCreatedWithACode", {"--serie", "--creer", "0EM00002D3"},
        "--serie --creer ne prend pas d'argument"},
    {"SerieOfFourPuzzles", {"--serie", "--creer", "--nombre", "4"},
        "valeur hors des limites permises pour l'option --nombre : 4 n'est pas entre 5 et 20"},
    {"SerieOfAnOddDuration", {"--serie", "--creer", "--duree", "50"},
        "--duree d'une série : 30, 40, 45, 60, 90 ou 120 secondes, pas 50"},
    {"SerieSeedAbove32Bits", {"--serie", "--creer", "--graine", "4294967296"},
        "valeur hors des limites permises pour l'option --graine : 4294967296 n'est pas entre 0 et "
        "4294967295"},
    {"VerifierInABatch", {"--verifier", "--batch"}, AvecVerifier},
    {"VerifierWithProgress", Avec({"--verifier", "--progress"}, Tirage), AvecVerifier},
    {"VerifierWithAnAnalysis", Avec({"--verifier", "--optimal"}, Tirage), AvecVerifier},
    {"CommentWithoutVerifier", Avec({"--conseil"}, Tirage), "--conseil ne va qu'avec --verifier"},
    {"MaxWithoutToutes", Avec({"--optimal", "--max", "3"}, Tirage), "--max ne va qu'avec --toutes"},
    {"CompterWithoutCarte", {"--atlas", "--compter"}, "--compter ne va qu'avec --carte"},
    {"JeuWithTheWindowsSearch", {"--batch", "--jeu", "28"},
        "--jeu ne va qu'avec --optimal, --toutes, --carte, --difficulte, --adversaire ou --atlas"},
    {"AtlasInABatch", {"--atlas", "--batch"},
        "--atlas ne lit pas de tirages et ne va pas avec --batch"},
    {"JobsOnOneAnalysis", Avec({"--toutes", "--jobs", "2"}, Tirage),
        "--jobs ne va qu'avec --batch ou --atlas"},
    {"ProgressOfAnAnalysis", {"--carte", "--batch", "--progress"},
        "--progress ne va qu'avec la recherche de la fenêtre ou --atlas"},
    {"PropertyWithoutGenerer", {"--graine", "3"}, SansGenerer},
    {"GenererWithAMode", {"--generer", "--carte"}, ExcluesDeGenerer},
    {"GenererWithJobs", {"--generer", "--jobs", "2"}, ExcluesDeGenerer},
    {"GenererWithADraw", Avec({"--generer"}, Tirage), ExcluesDeGenerer},
    {"GenererWithCode", {"--generer", "--code"}, ExcluesDeGenerer},
    {"CodeInABatch", {"--code", "--batch"}, "--code ne va qu'avec --jeu et --json"},
    {"CodeWithJobs", Avec({"--code", "--jobs", "2"}, Tirage),
        "--code ne va qu'avec --jeu et --json"},
    {"CodeOfSixFields", Avec({"--code"}, Plaques),
        "6 argument(s) au lieu de 7 ou 1 : les six plaques puis le nombre à atteindre, ou un code"},
    {"JeuWithACodeForTheWindowsSearch", {"--jeu", "24", "C6A1SPBQ"},
        "--jeu ne va qu'avec --optimal, --toutes, --carte, --difficulte, --adversaire ou --atlas"},
    {"SixAndApproche", {"--generer", "--six", "--approche", "1"},
        "--six demande un compte exact et --approche n'en veut pas"},
    // Values out of range, or no value.
    {"JobsZero", {"--batch", "--jobs", "0"},
        "valeur hors des limites permises pour l'option --jobs : 0 n'est pas entre 1 et 256"},
    {"JobsAboveTheCap", {"--atlas", "--jobs", "257"},
        "valeur hors des limites permises pour l'option --jobs : 257 n'est pas entre 1 et 256"},
    {"MaxNegative", Avec({"--toutes", "--max=-1"}, Tirage),
        "valeur hors des limites permises pour l'option --max : -1 n'est pas entre 0 et "
        "9223372036854775807"},
    {"JeuNeither", Avec({"--carte", "--jeu", "26"}, Plaques),
        "valeur hors des limites permises pour l'option --jeu : 26 n'est ni 24 ni 28"},
    {"ApprocheAbove999", {"--generer", "--approche", "1000"},
        "valeur hors des limites permises pour l'option --approche : 1000 n'est pas entre 1 et "
        "999"},
    {"GrandesDecimal", {"--generer", "--grandes", "2.5"},
        "valeur illisible pour l'option --grandes : « 2.5 » n'est pas un nombre entier"},
    {"SeedMinusZero", {"--generer", "--graine", "-0"},
        "--graine demande un entier de 0 à 18446744073709551615 : -0 commence par un zéro"},
    {"JobsWithoutValue", {"--batch", "--jobs"}, "nombre de valeurs incorrect pour l'option --jobs"},
    {"JeuTwice", Avec({"--carte", "--jeu", "24", "--jeu", "28"}, Plaques),
        "nombre de valeurs incorrect pour l'option --jeu"},
    // Texts that are no option of the program.
    {"FlagGivenAValue", Avec({"--json=false"}, Tirage),
        "l'option --json ne prend pas de valeur : --json=false"},
    {"HelpGivenAValue", {"--help=x"}, "l'option --help ne prend pas de valeur : --help=x"},
    {"UnknownOptions", Avec(Tirage, {"--fast", "-x"}), "argument non reconnu : --fast -x"},
    {"NegativeTargetWithoutDoubleDash", Avec(Plaques, {"-$FA"}), "argument non reconnu : -$FA"},
    // The first reason, where several apply: a flag's value, then the parser's own errors, then
    // the integers in the help's order, then unknown options, then how the options go together.
    {"FlagValueBeforeTheParser", {"--jobs", "--json=1"},
        "l'option --json ne prend pas de valeur : --json=1"},
    {"IntegersBeforeUnknownOptions", {"--fast", "--batch", "--jobs", "0"},
        "valeur hors des limites permises pour l'option --jobs : 0 n'est pas entre 1 et 256"},
    {"MaxReadBeforeGrandes", {"--grandes", "9", "--max", "x"},
        "valeur illisible pour l'option --max : « x » n'est pas un nombre entier"},
    {"UnknownOptionsBeforeModes", {"--optimal", "--toutes", "--vite"},
        "argument non reconnu : --vite"},
    {"GenererBeforeItsSeed", {"--generer", "--toutes", "--graine", "abc"}, ExcluesDeGenerer},
    {"VerifierBeforeTheOtherModes", {"--verifier", "--optimal", "--toutes"}, AvecVerifier},
};

class Refuse : public testing::TestWithParam<Refusee>
{
};

// A refusal is checked as a whole: status 2, nothing for standard output, then an error made of
// the reason, the usage and the pointer to the help, in that order.
TEST_P(Refuse, SaysTheReasonThenTheUsageWithStatusTwo)
{
    const auto lue = cli::LireCommande(GetParam().Arguments);
    ASSERT_TRUE(std::holds_alternative<cli::Sortie>(lue));
    const cli::Sortie &sortie = std::get<cli::Sortie>(lue);
    EXPECT_EQ(sortie.Statut, 2);
    EXPECT_EQ(sortie.Texte, "");
    // Compares the first line alone. If the error had no line break, find would give npos and
    // substr the whole text, so the comparison would still be meaningful.
    EXPECT_EQ(sortie.Erreur.substr(0, sortie.Erreur.find('\n')),
        "calcivore-solve : " + GetParam().Raison);
    EXPECT_NE(sortie.Erreur.find("\nUsage : calcivore-solve [--json]"), std::string::npos);
    // The error ends without a line break, unlike the help and version texts, which end with one.
    EXPECT_TRUE(sortie.Erreur.ends_with("\nAide : calcivore-solve --help")) << sortie.Erreur;
}

INSTANTIATE_TEST_SUITE_P(Arguments, Refuse, testing::ValuesIn(Refusees),
    [](const testing::TestParamInfo<Refusee> &info) { return info.param.Nom; });

// --help and --version end the program at once with status 0 and their text on standard output,
// whatever else the command line holds: CLI11 stops at the first of the two.
TEST(AideEtVersion, EndAtOnceOnStandardOutput)
{
    // The literals are joined by the compiler, so CALCIVORE_VERSION has to be defined as a quoted
    // string.
    const std::string version = "calcivore-solve " CALCIVORE_VERSION "\n";
    // The second line shows that the first of the two options wins, the third that an unknown
    // option doesn't turn the answer into a refusal.
    for (const Ligne &arguments : {Ligne {"--version"}, Ligne {"--version", "--help"},
             Ligne {"--json", "--version", "--fast"}}) {
        const auto lue = cli::LireCommande(arguments);
        ASSERT_TRUE(std::holds_alternative<cli::Sortie>(lue)) << Texte(arguments);
        EXPECT_EQ(std::get<cli::Sortie>(lue).Statut, 0);
        EXPECT_EQ(std::get<cli::Sortie>(lue).Texte, version) << Texte(arguments);
        EXPECT_EQ(std::get<cli::Sortie>(lue).Erreur, "");
    }
    // --fast and --jobs 0 are each refused elsewhere in these tests; with --help on the line
    // neither is reported, and a full draw is ignored too.
    for (const Ligne &arguments : {Ligne {"--help"}, Ligne {"-h"},
             Ligne {"--fast", "--help", "--jobs", "0"}, Avec({"--help"}, Tirage)}) {
        const auto lue = cli::LireCommande(arguments);
        ASSERT_TRUE(std::holds_alternative<cli::Sortie>(lue)) << Texte(arguments);
        const cli::Sortie &aide = std::get<cli::Sortie>(lue);
        EXPECT_EQ(aide.Statut, 0);
        EXPECT_TRUE(aide.Texte.starts_with("Usage : calcivore-solve [--json]")) << Texte(arguments);
        // Only the start and the end of the help are fixed, which shows that it is complete and
        // leaves the text between them free to change.
        EXPECT_TRUE(aide.Texte.ends_with("ou une\nécriture impossible.\n")) << aide.Texte;
        EXPECT_EQ(aide.Erreur, "");
    }
}

// The refusal's usage is the help's.
TEST(AideEtVersion, TheRefusalGivesTheUsageOfTheHelp)
{
    // If the result were a command instead of a Sortie, std::get would throw and the test would
    // fail there.
    const std::string aide = std::get<cli::Sortie>(cli::LireCommande(Ligne {"--help"})).Texte;
    // Keeps what stands before the description. If that sentence were reworded, find would give
    // npos, the whole help would be kept and the comparison below would fail, so the two must
    // change together.
    const std::string usage = aide.substr(0, aide.find("\nRésout un tirage"));
    const std::string refus = std::get<cli::Sortie>(cli::LireCommande(Ligne {})).Erreur;
    // Skips the reason and its line break, then expects the usage with the pointer to the help
    // joined directly to it. The usage must therefore end with its own line break, which means a
    // blank line before the description in the help.
    EXPECT_EQ(refus.substr(refus.find('\n') + 1), usage + "Aide : calcivore-solve --help");
}

} // namespace
