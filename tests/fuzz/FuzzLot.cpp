// The batch of calcivore-solve, from the bytes read to the lines written. Each input line, cut at
// LF, CR LF or a lone CR, gives exactly one output line unless it is blank: the answer to the
// draw it holds or its refusal, never both, never lost, in input order, on one thread or two.
#include "cli/CodeTirage.h"
#include "cli/Lot.h"
#include "cli/Tirage.h"
#include "commandes/Commandes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

// The answer must be the draw of the line: its six plates sorted, and its target.
void VerifierReponse(const nlohmann::json &objet, std::string_view ligne, std::uintmax_t numero)
{
    for (const char *cle : {"plaques", "cible", "exact", "difference", "etapes", "notifications"})
        if (!objet.contains(cle))
            Echec("réponse incomplète", numero);
    // A line of one field is a puzzle's code, answered as its seven numbers.
    const auto lus = cli::LireChampsLot(ligne, std::nullopt);
    const std::vector<std::string> champs = std::holds_alternative<cli::ChampsLot>(lus)
        ? std::get<cli::ChampsLot>(lus).Textes
        : Champs(ligne);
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

void VerifierRefus(const nlohmann::json &objet, std::string_view ligne, std::uintmax_t numero)
{
    if (objet.size() != 2 || objet.value("ligne", std::uintmax_t {0}) != numero)
        Echec("refus sans son numéro de ligne, ou avec autre chose", numero);
    const std::string message = objet.value("erreur", std::string());
    for (const std::string_view connu : {commandes::MessageCible, commandes::MessagePlaques,
             cli::MessageChamps, cli::MessageLongueur})
        if (message == connu)
            return;
    // A line of one field that is no code: the code's refusal.
    const auto lus = cli::LireChampsLot(ligne, std::nullopt);
    // The program writes it as JSON does, bytes that are no UTF-8 replaced.
    if (const auto *refus = std::get_if<std::string>(&lus); refus
        && message
            == nlohmann::json::parse(nlohmann::json(*refus).dump(
                                         -1, ' ', false, nlohmann::json::error_handler_t::replace))
                   .get<std::string>())
        return;
    Echec("refus sans message connu", numero);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const std::string_view entree(reinterpret_cast<const char *>(donnees), taille);
    const int descripteur = memfd_create("lot", 0);
    if (descripteur < 0 || write(descripteur, donnees, taille) != static_cast<ssize_t>(taille)
        || lseek(descripteur, 0, SEEK_SET) != 0)
        std::abort();

    std::vector<cli::SortieLigne> sorties;
    const cli::BilanLot bilan = cli::TraiterLot(
        descripteur, 1 + taille % 2,
        [](std::string_view texte, std::uintmax_t numero) {
            return cli::RepondreTirage(texte, numero, false);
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
            VerifierRefus(objet, ligne, numero);
        else
            VerifierReponse(objet, ligne, numero);
        refus = refus || sortie.Refusee;
    }
    if (bilan.Refus != refus)
        Echec("bilan du lot faux", 0);
    return 0;
}
