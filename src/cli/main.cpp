// calcivore-solve: the window's solve command for scripts. One draw from the arguments, printed as
// the answer block or as JSON, or a batch of draws from standard input, one JSON line each.
#include "Lecture.h"
#include "Parallele.h"
#include "Reponse.h"
#include "Tirage.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int SortieSucces = 0;
constexpr int SortieRefus = 1; // a batch with at least one refused line
constexpr int SortieErreur = 2; // bad arguments, a refused draw, or input or output failing

constexpr unsigned MaxFils = 256;

constexpr std::string_view Usage
    = "Usage : calcivore-solve [--json] [--progress] [--] P1 P2 P3 P4 P5 P6 CIBLE\n"
      "        calcivore-solve --batch [--jobs N] [--progress] < TIRAGES\n";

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
      "Statut de sortie : 0 si tout est résolu ; 1 si le lot a refusé au moins une ligne ;\n"
      "2 pour des arguments incorrects, un tirage refusé, ou une lecture ou une écriture\n"
      "impossible.";

// The help puts the usage first, as is usual, and describes the arguments in its text.
class Aide : public CLI::Formatter
{
public:
    std::string make_description(const CLI::App *) const override { return {}; }
    std::string make_usage(const CLI::App *app, std::string) const override
    {
        return std::string(Usage) + '\n' + app->get_description();
    }
};

void EcrireErreur(const std::string &texte)
{
    const std::string ligne = texte + '\n';
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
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

// Output that cannot be written is a failure, not a success with a lost answer.
int Terminer(int statut)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        EcrireErreur(std::string("calcivore-solve : écriture impossible sur la sortie standard : ")
            + std::strerror(errno));
        return SortieErreur;
    }
    return statut;
}

// What a batch line gives: its output line (none for a blank line), and its progress lines when
// they are asked for.
struct SortieLigne
{
    std::string Texte;
    std::string Progression;
    bool Refusee = false;
};

std::string TexteProgressions(const std::vector<solveur::Progression> &notifications)
{
    std::string texte;
    for (const solveur::Progression &p : notifications)
        texte += cli::TexteProgression(p) + '\n';
    return texte;
}

// Turns one batch line into its output. No value: the search's tables could not be reserved.
std::optional<SortieLigne> RepondreLigne(const cli::LigneLue &ligne, bool progression)
{
    SortieLigne sortie;
    const auto refuser = [&](std::string_view message) {
        sortie.Refusee = true;
        sortie.Texte = cli::RefusJson(ligne.Numero, message) + '\n';
        return sortie;
    };
    if (ligne.TropLongue)
        return refuser(cli::MessageLongueur);
    std::string_view texte = ligne.Texte;
    // Files written on Windows may begin with a byte order mark.
    if (ligne.Numero == 1 && texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    if (texte.find_first_not_of(" \t") == std::string_view::npos)
        return sortie;
    const std::vector<std::string_view> champs = cli::DecouperLigne(texte);
    if (champs.size() != cli::NbChamps)
        return refuser(cli::MessageChamps);
    const auto lecture = cli::LireDonnees(
        std::span<const std::string_view, cli::NbChamps>(champs.data(), cli::NbChamps));
    if (const auto *refus = std::get_if<std::string_view>(&lecture))
        return refuser(*refus);
    const cli::Donnees &donnees = std::get<cli::Donnees>(lecture);
    const auto reponse = commandes::Resoudre(donnees.Plaques, donnees.Cible);
    if (!reponse)
        return std::nullopt;
    sortie.Texte = cli::RepondreJson(donnees, *reponse) + '\n';
    if (progression)
        sortie.Progression = TexteProgressions(reponse->Notifications);
    return sortie;
}

// One JSON line per non-blank input line, in input order, each written as soon as it and the
// lines before it are known, so that a consumer at the other end of a pipe gets each answer in
// turn. The lines are solved on `nbFils` threads, each with its own solver state.
int ResoudreLot(unsigned nbFils, bool progression)
{
    cli::LecteurLignes lecteur(0);
    bool refus = false;
    bool ecritureImpossible = false;
    std::atomic<bool> memoireManquante = false;
    const bool complet = cli::TraiterDansLOrdre<cli::LigneLue, SortieLigne>(
        nbFils, [&lecteur](cli::LigneLue &ligne) { return lecteur.Suivante(ligne); },
        [&memoireManquante, progression](const cli::LigneLue &ligne) {
            std::optional<SortieLigne> sortie = RepondreLigne(ligne, progression);
            if (!sortie)
                memoireManquante = true;
            return sortie;
        },
        [&](const SortieLigne &sortie) {
            if (!sortie.Progression.empty())
                EcrireErreur(sortie.Progression.substr(0, sortie.Progression.size() - 1));
            refus = refus || sortie.Refusee;
            if (sortie.Texte.empty())
                return true;
            ecritureImpossible = !Ecrire(sortie.Texte) || std::fflush(stdout) != 0;
            return !ecritureImpossible;
        });
    if (memoireManquante) {
        EcrireErreur(std::string(commandes::MessageMemoire));
        return Terminer(SortieErreur);
    }
    if (!complet)
        return Terminer(SortieErreur);
    if (lecteur.Erreur()) {
        EcrireErreur("calcivore-solve : lecture impossible sur l'entrée standard après "
            + std::to_string(lecteur.NbLignes()) + " ligne(s)");
        return Terminer(SortieErreur);
    }
    return Terminer(refus ? SortieRefus : SortieSucces);
}

void AfficherProgression(const solveur::Progression &progression)
{
    EcrireErreur(cli::TexteProgression(progression));
}

} // namespace

int main(int argc, char **argv)
{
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
    unsigned nbFils = 0; // 0: one per core, looked up only for a batch
    std::vector<std::string> arguments;
    app.add_flag("--json", json, "Écrit la réponse en un objet JSON, sur une ligne");
    app.add_flag("--batch", lot, "Lit les tirages sur l'entrée standard, un par ligne");
    app.add_flag("--progress", progression, "Écrit aussi la progression sur la sortie d'erreur");
    app.add_option("--jobs", nbFils, "Fils de calcul du lot (par défaut : un par cœur)")
        ->check(CLI::Range(1U, MaxFils));
    app.add_option("tirage", arguments)->group("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &erreur) {
        if (erreur.get_exit_code() == 0)
            return Terminer(app.exit(erreur)); // --help, --version
        return RefuserArguments(erreur.what());
    }
    // CLI11 keeps the -- mark among the remaining arguments, but does not count it.
    if (app.remaining_size() > 0) {
        std::string liste;
        for (const std::string &inconnu : app.remaining())
            if (inconnu != "--")
                liste += (liste.empty() ? "" : " ") + inconnu;
        return RefuserArguments("argument non reconnu : " + liste);
    }

    const solveur::PuitsProgression puits = progression
        ? solveur::PuitsProgression(AfficherProgression)
        : [](const solveur::Progression &) {};

    if (lot) {
        if (!arguments.empty())
            return RefuserArguments(
                "--batch lit les tirages sur l'entrée standard et ne prend pas d'argument");
        try {
            return ResoudreLot(nbFils == 0 ? cli::NbFilsParDefaut() : nbFils, progression);
        } catch (const std::system_error &erreur) {
            EcrireErreur(std::string("calcivore-solve : fils de calcul impossibles à lancer : ")
                + erreur.what());
            return Terminer(SortieErreur);
        }
    }
    if (arguments.size() != cli::NbChamps)
        return RefuserArguments(std::to_string(arguments.size())
            + " argument(s) au lieu de 7 : les six plaques puis le nombre à atteindre");

    const std::vector<std::string_view> textes(arguments.begin(), arguments.end());
    const auto lecture = cli::LireDonnees(
        std::span<const std::string_view, cli::NbChamps>(textes.data(), cli::NbChamps));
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
