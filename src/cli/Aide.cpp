// The help of calcivore-solve and its refusal of bad arguments, which share the usage lines.
#include "Aide.h"

#include "Options.h"
#include "Tirage.h"
#include "jeu/Code.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <vector>

namespace cli {

namespace {

    // Written out in full and not passed through jeu::Remplir, so the 24|28 of the games and the
    // six plates are kept by hand here, unlike in the texts below. « Usage : » takes 8 characters
    // and « calcivore-solve » with its space 16, hence the 8 spaces before the other modes and the
    // 24 before continued lines. Neighbouring literals with no newline between them print as one
    // line. The last line ends with a newline, which make_usage and TexteRefus both count on.
    constexpr std::string_view Usage
        = "Usage : calcivore-solve [--json] [--progress] [--] P1 P2 P3 P4 P5 P6 CIBLE\n"
          "        calcivore-solve --batch [--jobs N] [--progress] < TIRAGES\n"
          "        calcivore-solve --optimal|--toutes [--max N] [--jeu 24|28] [--json] [--] "
          "P1 ... P6 CIBLE\n"
          "        calcivore-solve --carte [--compter] [--jeu 24|28] [--json] [--] P1 ... P6\n"
          "        calcivore-solve --difficulte [--jeu 24|28] [--json] [--] P1 ... P6 CIBLE\n"
          "        calcivore-solve --adversaire F [--graine S] [--duree S] [--json] [--] P1 ... P6 "
          "CIBLE\n"
          "        calcivore-solve --optimal|--toutes|--carte|--difficulte|--adversaire ... "
          "--batch "
          "[--jobs N]\n"
          "                        < TIRAGES\n"
          "        calcivore-solve --atlas [--jeu 24|28] [--json] [--jobs N] [--progress]\n"
          "        calcivore-solve --generer [--unique] [--six] [--approche N] [--grandes K] "
          "[--niveau N]\n"
          "                        [--graine S] [--jeu 24|28] [--json]\n"
          "        calcivore-solve --verifier [--conseil] [--json] [--] P1 ... P6 CIBLE < CALCUL\n"
          "        calcivore-solve --code [--jeu 24|28] [--json] [--] P1 P2 P3 P4 P5 P6 CIBLE\n"
          "        calcivore-solve --code [--jeu 24|28] [--json] CODE\n"
          "        calcivore-solve --serie [--json] CODE\n"
          "        calcivore-solve --serie --creer [--nombre N] [--niveau N] [--duree S] "
          "[--jeu 24|28]\n"
          "                        [--graine S] [--json]\n";

    // %1 the plates of a draw in words, %2 the highest small plate, %3 the large ones, %4 the
    // copies of a value in the window's game in words, %5 and %6 the lowest and highest targets,
    // %7 the numbers of a draw in words, %8 and %9 the games' plates.
    constexpr std::string_view Description
        = "Résout un tirage du jeu des chiffres et écrit la réponse de la fenêtre de Calcivore :\n"
          "l'en-tête, une ligne vide, les étapes du calcul et, pour un compte approchant, une\n"
          "ligne vide et la différence.\n"
          "\n"
          "P1 à P6 sont les %1 plaques, en décimal et dans n'importe quel ordre : 1 à %2,\n"
          "%3, chaque valeur %4 fois au plus. CIBLE, de %5 à %6, s'écrit comme\n"
          "dans la fenêtre : en décimal, ou en hexadécimal après $, x ou 0x, en binaire après %,\n"
          "en octal après &.\n"
          "\n"
          "CODE, le code d'un tirage (--code), peut remplacer les %7 nombres d'un tirage donné\n"
          "en argument (avec --carte, seules ses plaques comptent) ; le jeu du code, %8 ou %9\n"
          "plaques, s'applique.\n";

    // %1 the numbers of a draw in words, %2 and %3 the lowest and highest targets, %4 and %5 the
    // games' plates, %6 the large plates.
    constexpr std::string_view EpilogueLotEtAnalyses
        = "Le lot (--batch) lit un tirage par ligne, les %1 nombres séparés par des blancs ou\n"
          "un code (--code) : le jeu du code s'applique, et --jeu doit être le sien ; un code\n"
          "qui ne se vérifie pas est l'erreur de sa ligne. Il écrit une ligne JSON par ligne\n"
          "lue, dans l'ordre (--json y est implicite). Les lignes vides sont sautées ; LF,\n"
          "CR LF et CR seul terminent une ligne, et une marque d'ordre des octets en tête de\n"
          "l'entrée est ignorée. Une ligne refusée, ou plus longue que 4096 octets, donne\n"
          "{\"ligne\":N,\"erreur\":\"...\"}, N comptant les lignes depuis 1, lignes vides\n"
          "comprises, et le lot continue. --jobs N répartit les tirages sur N fils\n"
          "de calcul (par défaut, un par cœur) ; la sortie est la même quel que soit N.\n"
          "\n"
          "--progress écrit une ligne par notification de la recherche sur la sortie d'erreur :\n"
          "  Avec 4 plaques\n"
          "  Avec 4 plaques — 28582 opérations examinées\n"
          "\n"
          "Après --, aucun argument n'est une option :\n"
          "  calcivore-solve -- 1 3 7 25 50 100 -$FFFFFC19\n"
          "\n"
          "Analyse complète, hors de la recherche de la fenêtre :\n"
          "  --optimal  le meilleur compte garanti et sa solution la plus simple ;\n"
          "  --toutes   toutes les solutions distinctes de ce compte, la plus simple d'abord\n"
          "             (--max N : N au plus ; le nombre écrit est toujours le total) ; une\n"
          "             plaque s'écrit entre crochets, [9], là où un résultat de même valeur\n"
          "             n'a pas encore servi ;\n"
          "  --carte    pour chaque cible de %2 à %3, l'écart du meilleur compte et le moins de\n"
          "             plaques d'un compte exact (--compter : et le nombre de solutions "
          "distinctes) ;\n"
          "  --atlas    tous les tirages du jeu et les cibles que chacun atteint "
          "(--json : une ligne\n"
          "             par tirage ; sinon un résumé) ; --progress y montre l'avancement ;\n"
          "  --difficulte  le niveau du problème, de 1 (facile) à 5 (expert), et ce qui le fait :\n"
          "             le moins de plaques, le nombre de solutions distinctes et le coût de la "
          "plus\n"
          "             simple au meilleur compte, et l'écart s'il n'est pas exact (--json :\n"
          "             niveau, nom, plaques_min, solutions, cout, difference, raisons).\n"
          "En JSON, une solution de --optimal ou de --toutes est la liste de ses lignes ; une\n"
          "plaque seule y est la ligne qui l'écrit, [\"100\"].\n"
          "--jeu %5 prend le jeu à %5 plaques (une seule de %6) ; %4, le défaut,\n"
          "celui de la fenêtre. --jobs N répartit --atlas et --batch sur N fils (défaut : un par\n"
          "cœur) ; la sortie ne dépend pas de N.\n"
          "\n";

    // %1 the plates of a draw in words and %2 in digits, %3 the highest target, %4 the large
    // plates, %5 and %6 the games' plates, %7 the characters of a code and %8 the numbers of a
    // draw, in words.
    constexpr std::string_view EpilogueAutresModes
        = "--generer écrit un problème « P1 ... P6 CIBLE » (--json : {\"plaques\":[...],\n"
          "\"cible\":N,\"graine\":S}) qui a les propriétés demandées, toutes ensemble :\n"
          "  --unique      une seule solution distincte du meilleur compte ;\n"
          "  --six         un compte exact, et toutes ses solutions prennent les %1 plaques ;\n"
          "  --approche N  pas de compte exact, mais un écart de N au plus (1 à %3) ;\n"
          "  --grandes K   K plaques parmi %4 (0 à %2) ;\n"
          "  --niveau N    un problème de niveau N (1 à 5, voir --difficulte), sans --unique,\n"
          "                --six ni --approche.\n"
          "La même graine (--graine S, de 0 à 18446744073709551615) donne le même problème ;\n"
          "sans elle, la graine est tirée au hasard. Statut 1 si aucun problème n'a ces\n"
          "propriétés (tous les tirages ont été essayés).\n"
          "\n"
          "--adversaire F écrit ce que répondrait l'ordinateur de force F, de 1 (Débutant) à 5\n"
          "(Champion), quand la manche de --duree S secondes (45 par défaut) s'arrête : son\n"
          "calcul, sa valeur, sa différence et l'instant où il l'a trouvé, puis ce qu'il avait\n"
          "trouvé avant. Il cherche comme une personne, les comptes les plus simples d'abord, et\n"
          "garde le plus proche ; son calcul passe toujours --verifier. La même graine\n"
          "(--graine S) donne la même réponse ; sans elle, elle est tirée au hasard et écrite.\n"
          "--json : plaques, cible, force, nom, graine, duree, etapes, valeur, difference,\n"
          "secondes (null s'il n'a rien trouvé à temps) et trouvailles, la liste des comptes\n"
          "trouvés avant, chacun avec etapes, valeur, difference et secondes. Comme --optimal,\n"
          "il prend --jeu, un code à la place du tirage, et --batch.\n"
          "\n"
          "--serie CODE écrit les problèmes d'une série, un tirage par ligne comme --batch les\n"
          "lit : tous ceux qui jouent le même code jouent les mêmes problèmes. --serie --creer\n"
          "écrit le code d'une série nouvelle : --nombre N problèmes (5 à 20, 10 par défaut),\n"
          "tous du --niveau N ou, sans lui, de niveaux croissants de 1 à 5, --duree S secondes\n"
          "chacun (30, 40, 45, 60, 90 ou 120 ; 60 par défaut), le jeu --jeu, et la graine\n"
          "--graine S (0 à 4294967295, tirée au hasard sans elle). Un code de série a dix\n"
          "caractères, le dernier de contrôle, comme celui d'un tirage.\n"
          "\n"
          "--verifier lit sur l'entrée standard un calcul du joueur, une étape par ligne\n"
          "(« 75 * 6 = 450 », le résultat facultatif ; LF, CR LF et CR seul terminent une ligne)\n"
          "ou une expression avec parenthèses, le vérifie sur le tirage et le compare au meilleur\n"
          "possible. Un nombre entre crochets, [9], y est une plaque, jamais un résultat.\n"
          "Avec --conseil, il écrit ensuite ce que la réponse aurait pu être : la solution la\n"
          "plus proche du calcul, où elle s'en sépare, et sa technique.\n"
          "\n"
          "--code écrit le code de P1 ... P6 CIBLE, les plaques dans l'ordre donné (--jeu %6 :\n"
          "un tirage du jeu à %6 plaques) : %7 chiffres et lettres, le dernier de contrôle.\n"
          "Avec un code, il écrit ses %8 nombres (--json : {\"plaques\":[...],\"cible\":N,\n"
          "\"jeu\":%5}). Les minuscules se lisent en capitales, O comme 0, I et L comme 1 ; un\n"
          "caractère mal recopié ou deux caractères inversés font refuser le code (statut 2).\n"
          "\n"
          "Statut de sortie : 0 si tout est résolu ; 1 si le lot a refusé au moins une ligne\n"
          "ou si --verifier refuse le calcul ;\n"
          "2 pour des arguments incorrects, un tirage ou un code refusé, ou une lecture ou une\n"
          "écriture impossible.";

    // The help puts the usage first, as is usual, and describes the arguments in its text. CLI11's
    // own words are left out: the options' values are named by option_text, and the group's title
    // is written the French way.
    class Aide : public CLI::Formatter
    {
    public:
        // CLI11 prints the description ahead of the usage. Returning nothing leaves that place
        // empty, and make_usage writes the description after the usage lines; with the inherited
        // method it would appear twice.
        std::string make_description(const CLI::App *) const override { return {}; }
        // CLI11 calls this for a group of options. The title gets a space before its colon, so a
        // group named Options is headed « Options : », and the newline in front parts it from the
        // text above.
        std::string make_group(std::string groupe, bool positionnels,
            std::vector<const CLI::Option *> options) const override
        {
            std::string texte = "\n" + groupe + " :\n";
            // make_option is the inherited one, which sets the name and the description in two
            // columns by the width chosen in PreparerAide; positionnels is passed on because it
            // changes how the name is written.
            for (const CLI::Option *option : options)
                texte += make_option(option, positionnels);
            return texte;
        }
        // The unnamed second parameter is the program name that CLI11 supplies, unused since Usage
        // spells it out. get_description returns the text that PreparerAide has already filled in.
        std::string make_usage(const CLI::App *app, std::string) const override
        {
            // Usage already ends its last line, so the extra newline makes the blank line before
            // the description. The description ends with a newline too and make_group opens with
            // one, which gives the same gap before the options.
            return std::string(Usage) + '\n' + app->get_description();
        }
    };

} // namespace

// Fills three texts with constants of the rules, so the plate counts and target range they take
// from jeu follow any change there, and stores them in app without printing. Other figures, such
// as the 4096 bytes of a batch line or the 5 to 20 problems of a series, are plain text and must
// be changed by hand.
void PreparerAide(CLI::App &app)
{
    // The usage lines do not take this name: renaming the program also means editing Usage, the
    // examples in the epilogue, the version text and TexteRefus.
    app.name("calcivore-solve");
    // These two counts serve all three texts under different numbers: the 28-plate game is %8 in
    // Description, %4 in EpilogueLotEtAnalyses and %5 in EpilogueAutresModes, with the 24-plate
    // game one higher each time.
    const int jeu28 = jeu::NbPlaquesDu(jeu::Jeu::Plaques28);
    const int jeu24 = jeu::NbPlaquesDu(jeu::Jeu::Plaques24);
    const char *plaques = jeu::MotDuNombre(jeu::NbPlaques);
    // NbChamps counts the numbers of a whole draw, the plates and the target together, where
    // NbPlaques counts the plates alone.
    const char *nombres = jeu::MotDuNombre(NbChamps);
    const std::string grandes = Enumerer(jeu::ValeursGrandes, "et");
    // Values are matched to markers by their place in the list: the first is %1, the fourth %4.
    // Inserting or moving one shifts those after it, so the text and the comment above it have to
    // change too. MotDuNombre gives a number in words; a bare number gives digits. The copies of a
    // value are counted for the 28-plate game, the window's. One % in Description, in « en binaire
    // après %, », is plain text; a digit right after it would make it look like a marker.
    app.description(jeu::Remplir(Description,
        {plaques, jeu::PlusGrandePetite, grandes,
            jeu::MotDuNombre(jeu::Exemplaires(jeu::PlusGrandePetite, jeu::Jeu::Plaques28)),
            jeu::CibleMin, jeu::CibleMax, nombres, jeu28, jeu24}));
    // Must come before column_width: get_formatter returns the formatter in place, so a width set
    // earlier would go to the one being replaced.
    app.formatter(std::make_shared<Aide>());
    // The left column, where the option names stand, is 16 characters wide; a longer name has its
    // description start on the next line.
    app.get_formatter()->column_width(16);
    // The epilogues are filled separately because each numbers its markers from %1: %4 is the
    // 28-plate game in the first and the large plates in the second. The second takes the plates
    // of a draw twice, in words for « les %1 plaques » and in digits for « 0 à %2 ». The first
    // ends with an empty line, which parts the two once joined.
    app.footer(jeu::Remplir(EpilogueLotEtAnalyses,
                   {nombres, jeu::CibleMin, jeu::CibleMax, jeu28, jeu24, grandes})
        + jeu::Remplir(EpilogueAutresModes,
            {plaques, jeu::NbPlaques, jeu::CibleMax, grandes, jeu28, jeu24,
                jeu::MotDuNombre(static_cast<std::int64_t>(jeu::LongueurCode)), nombres}));
    // CLI11 gives a new App a help flag described in English; this call replaces it, so the option
    // is listed in French. Meeting the flag makes the parse throw CLI::CallForHelp, which is left
    // to the caller.
    app.set_help_flag("-h,--help", "Affiche cette aide et quitte");
    // CALCIVORE_VERSION has to be a macro holding a quoted string, since it is joined to the
    // literal before it at compile time. Meeting this flag makes the parse throw
    // CLI::CallForVersion.
    app.set_version_flag(
        "--version", "calcivore-solve " CALCIVORE_VERSION, "Affiche la version et quitte");
}

// The reason is copied in as it stands and followed by a newline, so it should come without its
// own. The usage that follows lists every mode, whichever one was refused.
std::string TexteRefus(std::string_view raison)
{
    // The views are turned into std::string because + does not join a string and a string_view.
    // For the reason « cible absente » the text opens with « calcivore-solve : cible absente »;
    // the newline that ends Usage then puts « Aide : » at the start of its own line.
    return "calcivore-solve : " + std::string(raison) + '\n' + std::string(Usage)
        + "Aide : calcivore-solve --help";
}

} // namespace cli
