// calcivore-solve: the window's solve command for scripts. One draw from the arguments, printed as
// the answer block or as JSON, or a batch of draws from standard input, one JSON line each.
#include "Analyses.h"
#include "Generer.h"
#include "Lecture.h"
#include "Lot.h"
#include "Options.h"
#include "Parallele.h"
#include "Reponse.h"
#include "Tirage.h"
#include "Verifier.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

constexpr int SortieSucces = 0;
constexpr int SortieRefus = 1; // a batch with at least one refused line
constexpr int SortieErreur = 2; // bad arguments, a refused draw, or input or output failing

constexpr unsigned MaxFils = 256;

constexpr std::string_view Usage
    = "Usage : calcivore-solve [--json] [--progress] [--] P1 P2 P3 P4 P5 P6 CIBLE\n"
      "        calcivore-solve --batch [--jobs N] [--progress] < TIRAGES\n"
      "        calcivore-solve --optimal|--toutes [--max N] [--jeu 24|28] [--json] [--] P1 ... P6 "
      "CIBLE\n"
      "        calcivore-solve --carte [--compter] [--jeu 24|28] [--json] [--] P1 ... P6\n"
      "        calcivore-solve --optimal|--toutes|--carte ... --batch [--jobs N] < TIRAGES\n"
      "        calcivore-solve --atlas [--jeu 24|28] [--json] [--jobs N] [--progress]\n"
      "        calcivore-solve --generer [--unique] [--six] [--approche N] [--grandes K]\n"
      "                        [--graine S] [--jeu 24|28] [--json]\n"
      "        calcivore-solve --verifier [--json] [--] P1 P2 P3 P4 P5 P6 CIBLE < CALCUL\n";

constexpr std::string_view Description
    = "Résout un tirage du jeu des chiffres et écrit la réponse de la fenêtre de Calcivore :\n"
      "l'en-tête, une ligne vide, les étapes du calcul et, pour un compte approchant, une\n"
      "ligne vide et la différence.\n"
      "\n"
      "P1 à P6 sont les six plaques, en décimal et dans n'importe quel ordre : 1 à 10, 25,\n"
      "50, 75 et 100, chaque valeur deux fois au plus. CIBLE, de 100 à 999, s'écrit comme\n"
      "dans la fenêtre : en décimal, ou en hexadécimal après $, x ou 0x, en binaire après %,\n"
      "en octal après &.\n";

constexpr std::string_view Epilogue
    = "Le lot (--batch) lit un tirage par ligne, les sept nombres séparés par des blancs, et\n"
      "écrit une ligne JSON par ligne lue, dans l'ordre (--json y est implicite). Les lignes\n"
      "vides sont sautées ; LF, CR LF et CR seul terminent une ligne, et une marque d'ordre\n"
      "des octets en tête de l'entrée est ignorée. Une ligne refusée, ou plus longue que\n"
      "4096 octets, donne {\"ligne\":N,\"erreur\":\"...\"}, N comptant les lignes depuis 1,\n"
      "lignes vides comprises, et le lot continue. --jobs N répartit les tirages sur N fils\n"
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
      "  --carte    pour chaque cible de 100 à 999, l'écart du meilleur compte et le moins de\n"
      "             plaques d'un compte exact (--compter : et le nombre de solutions distinctes) "
      ";\n"
      "  --atlas    tous les tirages du jeu et les cibles que chacun atteint (--json : une ligne\n"
      "             par tirage ; sinon un résumé) ; --progress y montre l'avancement.\n"
      "En JSON, une solution de --optimal ou de --toutes est la liste de ses lignes ; une\n"
      "plaque seule y est la ligne qui l'écrit, [\"100\"].\n"
      "--jeu 24 prend le jeu à 24 plaques (une seule de 25, 50, 75 et 100) ; 28, le défaut,\n"
      "celui de la fenêtre. --jobs N répartit --atlas et --batch sur N fils (défaut : un par\n"
      "cœur) ; la sortie ne dépend pas de N.\n"
      "\n"
      "--generer écrit un problème « P1 ... P6 CIBLE » (--json : {\"plaques\":[...],\n"
      "\"cible\":N,\"graine\":S}) qui a les propriétés demandées, toutes ensemble :\n"
      "  --unique      une seule solution distincte du meilleur compte ;\n"
      "  --six         un compte exact, et toutes ses solutions prennent les six plaques ;\n"
      "  --approche N  pas de compte exact, mais un écart de N au plus (1 à 999) ;\n"
      "  --grandes K   K plaques parmi 25, 50, 75 et 100 (0 à 6).\n"
      "La même graine (--graine S, de 0 à 18446744073709551615) donne le même problème ;\n"
      "sans elle, la graine est tirée au hasard. Statut 1 si aucun problème n'a ces\n"
      "propriétés (tous les tirages ont été essayés).\n"
      "\n"
      "--verifier lit sur l'entrée standard un calcul du joueur, une étape par ligne\n"
      "(« 75 * 6 = 450 », le résultat facultatif ; LF, CR LF et CR seul terminent une ligne)\n"
      "ou une expression avec parenthèses, le vérifie sur le tirage et le compare au meilleur\n"
      "possible. Un nombre entre crochets, [9], y est une plaque, jamais un résultat.\n"
      "\n"
      "Statut de sortie : 0 si tout est résolu ; 1 si le lot a refusé au moins une ligne\n"
      "ou si --verifier refuse le calcul ;\n"
      "2 pour des arguments incorrects, un tirage refusé, ou une lecture ou une écriture\n"
      "impossible.";

// The help puts the usage first, as is usual, and describes the arguments in its text. CLI11's
// own words are left out: the options' values are named by option_text, and the group's title is
// written the French way.
class Aide : public CLI::Formatter
{
public:
    std::string make_description(const CLI::App *) const override { return {}; }
    std::string make_group(std::string groupe, bool positionnels,
        std::vector<const CLI::Option *> options) const override
    {
        std::string texte = "\n" + groupe + " :\n";
        for (const CLI::Option *option : options)
            texte += make_option(option, positionnels);
        return texte;
    }
    std::string make_usage(const CLI::App *app, std::string) const override
    {
        return std::string(Usage) + '\n' + app->get_description();
    }
};

bool EcrireErreur(const std::string &texte)
{
    const std::string ligne = texte + '\n';
    return std::fwrite(ligne.data(), 1, ligne.size(), stderr) == ligne.size();
}

int RefuserArguments(const std::string &raison)
{
    const std::string texte = "calcivore-solve : " + raison + '\n' + std::string(Usage)
        + "Aide : calcivore-solve --help\n";
    std::fwrite(texte.data(), 1, texte.size(), stderr);
    return SortieErreur;
}

bool Ecrire(const std::string &texte)
{
    return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

// Output that cannot be written is a failure, not a success with a lost answer; so is progress
// lost on standard error, where no message can be written either.
int Terminer(int statut)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        EcrireErreur("calcivore-solve : écriture impossible sur la sortie standard : "
            + cli::TexteErreurSysteme(errno));
        return SortieErreur;
    }
    return std::ferror(stderr) ? SortieErreur : statut;
}

// For an exception that no mode handles itself, such as memory running out in an analysis or
// while its output is put together: a message and status 2 rather than an abort. The messages
// are written without allocating.
int TerminerSurException()
{
    const auto ecrire
        = [](std::string_view texte) { std::fwrite(texte.data(), 1, texte.size(), stderr); };
    try {
        throw;
    } catch (const std::bad_alloc &) {
        ecrire(commandes::MessageMemoire);
    } catch (const std::exception &erreur) {
        ecrire("calcivore-solve : erreur inattendue : ");
        ecrire(erreur.what());
    } catch (...) {
        ecrire("calcivore-solve : erreur inattendue");
    }
    ecrire("\n");
    return Terminer(SortieErreur);
}

// One JSON line per non-blank input line, in input order, each written as soon as it and the
// lines before it are known, so that a consumer at the other end of a pipe gets each answer in
// turn. The lines are answered on `nbFils` threads, each with its own solver state.
int ResoudreLot(unsigned nbFils, const cli::RepondreLigneTexte &repondre)
{
    const cli::BilanLot bilan
        = cli::TraiterLot(STDIN_FILENO, nbFils, repondre, [](const cli::SortieLigne &sortie) {
              // Progress that cannot be written stops the batch as an answer would.
              if (!sortie.Progression.empty()
                  && !EcrireErreur(sortie.Progression.substr(0, sortie.Progression.size() - 1)))
                  return false;
              return sortie.Texte.empty() || (Ecrire(sortie.Texte) && std::fflush(stdout) == 0);
          });
    if (bilan.MemoireManquante) {
        EcrireErreur(std::string(commandes::MessageMemoire));
        return Terminer(SortieErreur);
    }
    if (bilan.EcritureImpossible)
        return Terminer(SortieErreur);
    if (bilan.ErreurLecture) {
        EcrireErreur("calcivore-solve : lecture impossible sur l'entrée standard après "
            + std::to_string(bilan.NbLignes) + " ligne(s)");
        return Terminer(SortieErreur);
    }
    return Terminer(bilan.Refus ? SortieRefus : SortieSucces);
}

void AfficherProgression(const solveur::Progression &progression)
{
    EcrireErreur(cli::TexteProgression(progression));
}

// The whole game, with a live progress line when standard error is a terminal.
int DresserAtlas(analyse::Jeu jeu, int fils, bool json, bool progression)
{
    analyse::Avancement avancement;
    const auto debut = std::chrono::steady_clock::now();
    if (progression && isatty(STDERR_FILENO))
        avancement = [debut](std::size_t faits, std::size_t total) {
            const std::chrono::duration<double> ecoule = std::chrono::steady_clock::now() - debut;
            const std::string ligne = cli::LigneAvancement(faits, total, ecoule.count());
            std::fwrite(ligne.data(), 1, ligne.size(), stderr);
        };
    const std::vector<analyse::LigneAtlas> atlas = analyse::DresserAtlas(jeu, fils, avancement);
    if (avancement)
        EcrireErreur("");
    Ecrire(json ? cli::AtlasJson(atlas) : cli::AtlasTexte(atlas));
    return Terminer(SortieSucces);
}

// Options given together that do not go together, or nothing.
std::string Incompatibilite(int nbModes, bool atlas, bool lot, bool analyse, bool toutes,
    bool carte, bool max, bool compter, bool jeu, bool jobs, bool progression)
{
    if (nbModes > 1)
        return "--optimal, --toutes, --carte et --atlas s'excluent";
    if (max && !toutes)
        return "--max ne va qu'avec --toutes";
    if (compter && !carte)
        return "--compter ne va qu'avec --carte";
    if (jeu && !analyse)
        return "--jeu ne va qu'avec --optimal, --toutes, --carte ou --atlas";
    if (atlas && lot)
        return "--atlas ne lit pas de tirages et ne va pas avec --batch";
    if (jobs && !lot && !atlas)
        return "--jobs ne va qu'avec --batch ou --atlas";
    if (progression && analyse && !atlas)
        return "--progress ne va qu'avec la recherche de la fenêtre ou --atlas";
    return {};
}

// The window's search on one draw, written as its answer block or as JSON.
int ResoudreTirage(std::span<const std::string_view, cli::NbChamps> textes, bool json,
    const solveur::PuitsProgression &puits)
{
    const auto lecture = cli::LireDonnees(textes);
    if (const auto *refus = std::get_if<std::string_view>(&lecture)) {
        EcrireErreur(std::string(*refus));
        return SortieErreur;
    }
    const cli::Donnees &donnees = std::get<cli::Donnees>(lecture);
    const auto reponse = commandes::Resoudre(donnees.Plaques, donnees.Cible, puits);
    if (!reponse) {
        EcrireErreur(std::string(commandes::MessageMemoire));
        return SortieErreur;
    }
    Ecrire(json ? cli::RepondreJson(donnees, *reponse) + '\n' : cli::RepondreTexte(*reponse));
    return Terminer(SortieSucces);
}

// The draw of seven arguments none of which can be an option: the parser would find no option
// and the same seven fields. Building the parser and its option table costs more than a search
// here, so the most common call goes straight to the search (`ResoudreAvantLeReste`).
std::optional<std::array<std::string_view, cli::NbChamps>> SeptChampsSansOption(
    int argc, char **argv)
{
    if (argc != cli::NbChamps + 1)
        return std::nullopt;
    std::array<std::string_view, cli::NbChamps> textes;
    for (std::size_t k = 0; k < cli::NbChamps; ++k) {
        textes[k] = argv[k + 1];
        if (textes[k].starts_with('-'))
            return std::nullopt;
    }
    return textes;
}

// The one-draw path runs before the static objects of the option parser and of the C++ streams
// are built, which it does not use: the C library calls its constructors with the program's
// arguments, this one first. It reads, solves, writes and ends the program; anything else goes on
// to main.
[[gnu::constructor(101)]] void ResoudreAvantLeReste(int argc, char **argv, char **)
{
    if (const auto textes = SeptChampsSansOption(argc, argv)) {
        try {
            std::exit(ResoudreTirage(*textes, false, [](const solveur::Progression &) {}));
        } catch (...) {
            std::exit(TerminerSurException());
        }
    }
}

} // namespace

int main(int argc, char **argv)
try {
    CLI::App app {std::string(Description), "calcivore-solve"};
    app.formatter(std::make_shared<Aide>());
    app.get_formatter()->column_width(16);
    app.footer(std::string(Epilogue));
    app.set_help_flag("-h,--help", "Affiche cette aide et quitte");
    app.set_version_flag(
        "--version", "calcivore-solve " CALCIVORE_VERSION, "Affiche la version et quitte");
    // Unknown options are gathered and reported with the usage rather than by CLI11's own message.
    app.allow_extras();

    bool json = false;
    bool lot = false;
    bool progression = false;
    bool verifier = false;
    bool optimal = false, toutes = false, carte = false, atlas = false, compter = false;
    // The integer options are taken as texts and read after the parser (cli::LireEntierOption).
    std::string texteMax, texteJeu, texteJobs, texteApproche, texteGrandes;
    std::vector<std::string> arguments;
    bool generer = false, unique = false, six = false;
    std::string graine;
    app.add_flag("--json", json, "Écrit la réponse en un objet JSON, sur une ligne");
    app.add_flag("--batch", lot, "Lit les tirages sur l'entrée standard, un par ligne");
    app.add_flag("--progress", progression, "Écrit aussi la progression sur la sortie d'erreur");
    app.add_flag("--verifier", verifier, "Vérifie le calcul lu sur l'entrée standard");
    app.add_flag("--optimal", optimal, "Le meilleur compte garanti, sa solution la plus simple");
    app.add_flag("--toutes", toutes, "Toutes les solutions distinctes du meilleur compte");
    app.add_flag("--carte", carte, "La carte du tirage : chaque cible de 100 à 999");
    app.add_flag("--atlas", atlas, "Tous les tirages du jeu et les cibles atteintes");
    app.add_flag("--compter", compter, "Avec --carte : compte les solutions distinctes");
    const CLI::Option *optionMax
        = app.add_option(
                 "--max", texteMax, "Avec --toutes : N solutions au plus (0 à 9223372036854775807)")
              ->option_text("N");
    const CLI::Option *optionJeu
        = app.add_option("--jeu", texteJeu, "Le jeu : 28 (défaut) ou 24 plaques")
              ->option_text("24|28");
    const CLI::Option *optionJobs
        = app.add_option(
                 "--jobs", texteJobs, "Fils de --batch et --atlas : 1 à 256 (défaut : un par cœur)")
              ->option_text("N");
    app.add_flag("--generer", generer, "Écrit un problème qui a les propriétés demandées");
    const CLI::Option *optionUnique
        = app.add_flag("--unique", unique, "Avec --generer : une seule solution distincte");
    const CLI::Option *optionSix
        = app.add_flag("--six", six, "Avec --generer : un compte exact qui prend six plaques");
    const CLI::Option *optionApproche = app.add_option("--approche", texteApproche,
                                               "Avec --generer : pas de compte exact, écart N")
                                            ->option_text("N");
    const CLI::Option *optionGrandes
        = app.add_option("--grandes", texteGrandes, "Avec --generer : K grandes plaques")
              ->option_text("K");
    const CLI::Option *optionGraine
        = app.add_option("--graine", graine, "Avec --generer : la graine du hasard")
              ->option_text("S");
    app.add_option("tirage", arguments)->group("");

    const std::span<char *const> apresNom(
        argv + (argc > 0 ? 1 : 0), argc > 0 ? static_cast<std::size_t>(argc - 1) : 0);
    if (const auto refus = cli::RefusValeurDrapeau(app, apresNom))
        return RefuserArguments(*refus);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &erreur) {
        if (erreur.get_exit_code() == 0)
            return Terminer(app.exit(erreur)); // --help, --version
        return RefuserArguments(cli::MessageErreurAnalyse(erreur));
    }
    struct OptionEntiere
    {
        const CLI::Option *Option;
        const std::string &Texte;
        std::uint64_t Min, Max;
        std::uint64_t Valeur; // the default until read
        bool DeuxValeurs = false;
    };
    // Without --max, every solution is written.
    OptionEntiere max {optionMax, texteMax, 0,
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()),
        std::numeric_limits<std::uint64_t>::max()};
    OptionEntiere jeu {optionJeu, texteJeu, 24, 28, 28, true};
    OptionEntiere jobs {optionJobs, texteJobs, 1, MaxFils, 0}; // 0: one per core
    OptionEntiere approche {optionApproche, texteApproche, 1, 999, 0};
    OptionEntiere grandes {optionGrandes, texteGrandes, 0, 6, 0};
    for (OptionEntiere *option : {&max, &jeu, &jobs, &approche, &grandes}) {
        if (option->Option->count() == 0)
            continue;
        const auto lue = cli::LireEntierOption(option->Option->get_name(), option->Texte,
            option->Min, option->Max, option->DeuxValeurs);
        if (const auto *refus = std::get_if<std::string>(&lue))
            return RefuserArguments(*refus);
        option->Valeur = std::get<std::uint64_t>(lue);
    }
    // CLI11 keeps the -- mark among the remaining arguments, but does not count it.
    if (app.remaining_size() > 0) {
        std::string liste;
        for (const std::string &inconnu : app.remaining())
            if (inconnu != "--")
                liste += (liste.empty() ? "" : " ") + inconnu;
        return RefuserArguments("argument non reconnu : " + liste);
    }

    const bool proprietes = optionUnique->count() + optionSix->count() + optionApproche->count()
            + optionGrandes->count() + optionGraine->count()
        > 0;
    if (generer || proprietes) {
        if (!generer)
            return RefuserArguments(
                "--unique, --six, --approche, --grandes et --graine ne vont qu'avec --generer");
        if (optimal || toutes || carte || atlas || lot || progression || compter || verifier
            || optionMax->count() > 0 || optionJobs->count() > 0 || !arguments.empty())
            return RefuserArguments("--generer ne prend pas de tirage et ne va qu'avec --unique, "
                                    "--six, --approche, --grandes, --graine, --jeu et --json");
        analyse::Exigences exigences;
        exigences.Regles = jeu.Valeur == 24 ? analyse::Jeu::Plaques24 : analyse::Jeu::Plaques28;
        exigences.Unique = unique;
        exigences.Six = six;
        if (optionApproche->count() > 0)
            exigences.Approche = static_cast<int>(approche.Valeur);
        if (optionGrandes->count() > 0)
            exigences.Grandes = static_cast<int>(grandes.Valeur);
        if (const std::string_view raison = cli::Incoherence(exigences); !raison.empty())
            return RefuserArguments(std::string(raison));
        std::optional<std::uint64_t> lue;
        if (optionGraine->count() > 0) {
            const auto lu = cli::LireGraine(graine);
            if (const auto *raison = std::get_if<std::string>(&lu))
                return RefuserArguments(
                    "--graine demande un entier de 0 à 18446744073709551615 : " + *raison);
            lue = std::get<std::uint64_t>(lu);
        }
        // Without a seed, one is drawn; --json gives it back to reproduce the problem.
        const std::uint64_t s = lue
            ? *lue
            : (std::uint64_t {std::random_device {}()} << 32) ^ std::random_device {}();
        const cli::SortieGeneration sortie = cli::Generer(exigences, s, json);
        if (!sortie.Erreur.empty())
            EcrireErreur(sortie.Erreur);
        Ecrire(sortie.Texte);
        return Terminer(sortie.Statut);
    }

    const int nbModes = int {optimal} + int {toutes} + int {carte} + int {atlas};
    if (verifier && (lot || progression || nbModes > 0))
        return RefuserArguments(
            "--verifier ne va ni avec --batch, ni avec --progress, ni avec un mode d'analyse");
    const std::string incompatibilite
        = Incompatibilite(nbModes, atlas, lot, nbModes > 0, toutes, carte, optionMax->count() > 0,
            compter, optionJeu->count() > 0, optionJobs->count() > 0, progression);
    if (!incompatibilite.empty())
        return RefuserArguments(incompatibilite);
    const auto fils = [&jobs] {
        return jobs.Valeur == 0 ? cli::NbFilsParDefaut() : static_cast<unsigned>(jobs.Valeur);
    };
    const analyse::Jeu regles
        = jeu.Valeur == 24 ? analyse::Jeu::Plaques24 : analyse::Jeu::Plaques28;
    if (atlas) {
        if (!arguments.empty())
            return RefuserArguments("--atlas ne prend pas de tirage");
        return DresserAtlas(regles, static_cast<int>(fils()), json, progression);
    }

    const solveur::PuitsProgression puits = progression
        ? solveur::PuitsProgression(AfficherProgression)
        : [](const solveur::Progression &) {};
    const cli::OptionsAnalyse analyse {optimal ? cli::ModeAnalyse::Optimal
            : toutes                           ? cli::ModeAnalyse::Toutes
                                               : cli::ModeAnalyse::Carte,
        regles, static_cast<std::size_t>(max.Valeur), compter};

    if (lot) {
        if (!arguments.empty())
            return RefuserArguments(
                "--batch lit les tirages sur l'entrée standard et ne prend pas d'argument");
        if (nbModes > 0)
            return ResoudreLot(fils(), [&analyse](std::string_view texte, std::uintmax_t numero) {
                cli::SortieLigne sortie;
                sortie.Texte = cli::AnalyserLigne(analyse, texte, numero, sortie.Refusee) + '\n';
                return std::optional<cli::SortieLigne>(std::move(sortie));
            });
        return ResoudreLot(fils(), [progression](std::string_view texte, std::uintmax_t numero) {
            return cli::RepondreTirage(texte, numero, progression);
        });
    }

    if (nbModes > 0) {
        const std::size_t attendus = cli::NbChampsAnalyse(analyse);
        if (arguments.size() != attendus)
            return RefuserArguments(std::to_string(arguments.size()) + " argument(s) au lieu de "
                + std::to_string(attendus)
                + (carte ? " : les six plaques" : " : les six plaques puis le nombre à atteindre"));
        const std::vector<std::string_view> textes(arguments.begin(), arguments.end());
        const auto sortie = cli::Analyser(analyse, textes, json);
        if (const auto *refus = std::get_if<std::string_view>(&sortie)) {
            EcrireErreur(std::string(*refus));
            return SortieErreur;
        }
        Ecrire(std::get<std::string>(sortie) + (json ? "\n" : ""));
        return Terminer(SortieSucces);
    }
    if (arguments.size() != cli::NbChamps)
        return RefuserArguments(std::to_string(arguments.size())
            + " argument(s) au lieu de 7 : les six plaques puis le nombre à atteindre");

    const std::vector<std::string_view> textes(arguments.begin(), arguments.end());
    if (verifier) {
        const cli::Sortie sortie = cli::Verifier(
            std::span<const std::string_view, cli::NbChamps>(textes.data(), cli::NbChamps), json,
            stdin);
        if (!sortie.Erreur.empty())
            EcrireErreur(sortie.Erreur);
        Ecrire(sortie.Texte);
        return Terminer(sortie.Statut);
    }
    return ResoudreTirage(
        std::span<const std::string_view, cli::NbChamps>(textes.data(), cli::NbChamps), json,
        puits);
} catch (...) {
    return TerminerSurException();
}
