// The batch of calcivore-solve, from the bytes read to the lines written, by the window's search
// and by an analysis (--optimal, in either game). Each input line, cut at LF, CR LF or a lone CR,
// gives exactly one output line unless it is blank: the answer to the draw it holds or its refusal
// with a message the program knows, never both, never lost, in input order, on one thread or two.
#include "cli/Analyses.h"
#include "cli/CodeTirage.h"
#include "cli/Lot.h"
#include "cli/Tirage.h"
#include "commandes/Commandes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

[[noreturn]] void Echec(const char *quoi, std::uintmax_t ligne)
{
    std::fprintf(stderr, "propriété violée à la ligne %ju : %s\n", ligne, quoi);
    std::abort();
}

std::vector<std::string_view> Lignes(std::string_view entree)
{
    std::vector<std::string_view> lignes;
    std::size_t debut = 0;
    while (debut < entree.size()) {
        const std::size_t fin = std::min(entree.find_first_of("\r\n", debut), entree.size());
        lignes.push_back(entree.substr(debut, fin - debut));
        debut = fin + 1;
        if (fin + 1 < entree.size() && entree[fin] == '\r' && entree[fin + 1] == '\n')
            ++debut;
    }
    return lignes;
}

std::vector<std::string> Champs(std::string_view ligne)
{
    std::vector<std::string> champs;
    std::size_t debut = ligne.find_first_not_of(" \t");
    while (debut != std::string_view::npos) {
        const std::size_t fin = std::min(ligne.find_first_of(" \t", debut), ligne.size());
        champs.emplace_back(ligne.substr(debut, fin - debut));
        debut = ligne.find_first_not_of(" \t", fin);
    }
    return champs;
}

// How the batch is answered: by the window's search, or by --optimal in a game, which --jeu gives
// or not (a code of the other game is then refused).
struct Mode
{
    bool Analyse = false;
    jeu::Jeu Regle = jeu::Jeu::Plaques28;
    bool JeuDonne = false;

    std::optional<jeu::Jeu> RegleDonnee() const
    {
        return JeuDonne ? std::optional(Regle) : std::nullopt;
    }
};

// The fields of a line as the program reads them: a line of one field is a puzzle's code, read as
// its seven numbers in its own game, or refused.
std::vector<std::string> ChampsLus(std::string_view ligne, const Mode &mode, jeu::Jeu &regle)
{
    const auto lus = cli::LireChampsLot(ligne, mode.RegleDonnee());
    if (const auto *champs = std::get_if<cli::ChampsLot>(&lus)) {
        regle = champs->Regle.value_or(mode.Regle);
        return champs->Textes;
    }
    regle = mode.Regle;
    return Champs(ligne);
}

// The answer must be the draw of the line: its six plates sorted, and its target.
void VerifierReponse(
    const nlohmann::json &objet, std::string_view ligne, std::uintmax_t numero, const Mode &mode)
{
    const std::vector<const char *> cles = mode.Analyse
        ? std::vector<const char *> {"plaques", "cible", "exact", "difference", "etapes",
            "techniques"}
        : std::vector<const char *> {
            "plaques", "cible", "exact", "difference", "etapes", "notifications"};
    if (objet.size() != cles.size())
        Echec("réponse avec d'autres champs", numero);
    for (const char *cle : cles)
        if (!objet.contains(cle))
            Echec("réponse incomplète", numero);
    if (mode.Analyse && !objet["techniques"].is_array())
        Echec("techniques de la réponse hors d'une liste", numero);
    jeu::Jeu regle {};
    const std::vector<std::string> champs = ChampsLus(ligne, mode, regle);
    if (champs.size() != cli::NbChamps)
        Echec("réponse à une ligne qui n'a pas sept champs", numero);
    std::vector<std::int32_t> plaques;
    for (std::size_t i = 0; i + 1 < champs.size(); ++i)
        plaques.push_back(std::stoi(champs[i]));
    std::sort(plaques.begin(), plaques.end());
    if (objet["plaques"] != plaques)
        Echec("plaques de la réponse différentes de la ligne", numero);
    if (objet["cible"] != commandes::LireCible(champs.back()))
        Echec("cible de la réponse différente de la ligne", numero);
}

// What an analysis says of a line of seven fields, its target right, whose plates are numbers but
// no draw of the game: the first number too large for a plate, or which plate the game lacks.
// Empty for another line.
std::string TirageRefuse(const std::vector<std::string> &champs, jeu::Jeu regle)
{
    if (champs.size() != cli::NbChamps || !commandes::LireCible(champs.back()))
        return {};
    jeu::Tirage plaques {};
    // A plate that is not a plain decimal number anywhere in the line keeps the window's message,
    // whatever the plates before it.
    for (std::size_t p = 0; p < plaques.size(); ++p) {
        const std::string &champ = champs[p];
        const bool decimal = !champ.empty() && (champ == "0" || champ.front() != '0')
            && champ.find_first_not_of("0123456789") == std::string::npos;
        if (!decimal)
            return {};
    }
    for (std::size_t p = 0; p < plaques.size(); ++p) {
        const std::string &champ = champs[p];
        const auto [fin, erreur]
            = std::from_chars(champ.data(), champ.data() + champ.size(), plaques[p]);
        if (erreur != std::errc {})
            return jeu::PasUnePlaque(champ);
    }
    return jeu::TirageImpossible(plaques, regle);
}

void VerifierRefus(
    const nlohmann::json &objet, std::string_view ligne, std::uintmax_t numero, const Mode &mode)
{
    if (objet.size() != 2 || objet.value("ligne", std::uintmax_t {0}) != numero)
        Echec("refus sans son numéro de ligne, ou avec autre chose", numero);
    const std::string message = objet.value("erreur", std::string());
    // An analysis says which plate the game lacks, where the window's search says that six plates
    // are needed.
    jeu::Jeu regle {};
    const std::string tirageRefuse
        = mode.Analyse ? TirageRefuse(ChampsLus(ligne, mode, regle), regle) : std::string();
    if (!tirageRefuse.empty()) {
        if (message != tirageRefuse)
            Echec("tirage impossible refusé sans dire pourquoi", numero);
        return;
    }
    for (const std::string_view connu : {commandes::MessageCible, commandes::MessagePlaques,
             cli::MessageChamps, cli::MessageLongueur})
        if (message == connu)
            return;
    // A line of one field that is no code: the code's refusal.
    const auto lus = cli::LireChampsLot(ligne, mode.RegleDonnee());
    // The program writes it as JSON does, bytes that are no UTF-8 replaced.
    if (const auto *refus = std::get_if<std::string>(&lus); refus
        && message
            == nlohmann::json::parse(nlohmann::json(*refus).dump(
                                         -1, ' ', false, nlohmann::json::error_handler_t::replace))
                   .get<std::string>())
        return;
    Echec("refus sans message connu", numero);
}

// The batch of `entree` answered in `mode`, each line checked.
void VerifierLot(std::string_view entree, unsigned nbFils, const Mode &mode)
{
    const int descripteur = memfd_create("lot", 0);
    if (descripteur < 0
        || write(descripteur, entree.data(), entree.size()) != static_cast<ssize_t>(entree.size())
        || lseek(descripteur, 0, SEEK_SET) != 0)
        std::abort();

    std::vector<cli::SortieLigne> sorties;
    cli::OptionsAnalyse options;
    options.Jeu = mode.Regle;
    options.JeuDonne = mode.JeuDonne;
    const cli::BilanLot bilan = cli::TraiterLot(
        descripteur, nbFils,
        [&](std::string_view texte, std::uintmax_t numero) {
            if (!mode.Analyse)
                return cli::RepondreTirage(texte, numero, false);
            cli::SortieLigne sortie;
            sortie.Texte = cli::AnalyserLigne(options, texte, numero, sortie.Refusee) + '\n';
            return std::optional(sortie);
        },
        [&sorties](const cli::SortieLigne &sortie) {
            sorties.push_back(sortie);
            return true;
        });
    close(descripteur);

    const std::vector<std::string_view> lignes = Lignes(entree);
    if (bilan.NbLignes != lignes.size() || bilan.MemoireManquante || bilan.ErreurLecture
        || bilan.EcritureImpossible || sorties.size() != lignes.size())
        Echec("lignes perdues ou en trop", lignes.size());
    bool refus = false;
    for (std::uintmax_t numero = 1; numero <= lignes.size(); ++numero) {
        std::string_view ligne = lignes[numero - 1];
        const cli::SortieLigne &sortie = sorties[numero - 1];
        const bool longue = ligne.size() > cli::LongueurLigneMax;
        if (numero == 1 && ligne.starts_with("\xEF\xBB\xBF"))
            ligne.remove_prefix(3);
        const bool blanche = !longue && ligne.find_first_not_of(" \t") == std::string_view::npos;
        if (blanche != sortie.Texte.empty())
            Echec(blanche ? "sortie pour une ligne blanche" : "ligne sans sortie", numero);
        if (blanche)
            continue;
        if (sortie.Texte.back() != '\n'
            || std::count(sortie.Texte.begin(), sortie.Texte.end(), '\n') != 1)
            Echec("sortie qui n'est pas une ligne", numero);
        const auto objet = nlohmann::json::parse(sortie.Texte, nullptr, false);
        if (!objet.is_object())
            Echec("sortie qui n'est pas un objet JSON", numero);
        if (objet.contains("erreur") != sortie.Refusee)
            Echec("refus compté de travers", numero);
        if (longue && !sortie.Refusee)
            Echec("ligne trop longue acceptée", numero);
        if (sortie.Refusee)
            VerifierRefus(objet, ligne, numero, mode);
        else
            VerifierReponse(objet, ligne, numero, mode);
        refus = refus || sortie.Refusee;
    }
    if (bilan.Refus != refus)
        Echec("bilan du lot faux", 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const std::string_view entree(reinterpret_cast<const char *>(donnees), taille);
    const unsigned nbFils = 1 + taille % 2;
    VerifierLot(entree, nbFils, Mode {});
    // The analysis in the window's game, or in the other one given by --jeu.
    VerifierLot(entree, nbFils,
        taille / 2 % 2 == 0 ? Mode {true, jeu::Jeu::Plaques28, false}
                            : Mode {true, jeu::Jeu::Plaques24, true});
    return 0;
}
