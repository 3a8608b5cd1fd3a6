/*
 * Works out which targets the draws of a game reach and writes the result as JSON lines or as a
 * summary. Executer prepares the thread count and an optional progress callback, passes both to
 * analyse::DresserAtlas, then gives the whole result to AtlasJson or AtlasTexte. Both read the bit
 * set of each draw, where bit t stands for the target jeu::CibleMin + t.
 */
#include "Atlas.h"

#include "Parallele.h"
#include "Sorties.h"
#include "jeu/Textes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include <unistd.h>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

} // namespace

int Executer(const CommandeAtlas &commande)
{
    analyse::Avancement avancement;
    const auto debut = std::chrono::steady_clock::now();
    // The callback stays empty unless progress was asked for and standard error is a terminal, so
    // a redirected log gets no control characters. Whether it is empty also tells, after the work,
    // if a progress line needs closing.
    if (commande.Progression && isatty(STDERR_FILENO))
        avancement = [debut](std::size_t faits, std::size_t total) {
            const std::chrono::duration<double> ecoule = std::chrono::steady_clock::now() - debut;
            const std::string ligne = LigneAvancement(faits, total, ecoule.count());
            std::fwrite(ligne.data(), 1, ligne.size(), stderr);
        };
    const unsigned fils = commande.Fils ? *commande.Fils : NbFilsParDefaut();
    const std::vector<analyse::LigneAtlas> atlas
        = analyse::DresserAtlas(commande.Jeu, static_cast<int>(fils), avancement);
    if (avancement)
        EcrireErreur("");
    EcrireSortie(commande.Json ? AtlasJson(atlas) : AtlasTexte(atlas));
    return Terminer(SortieSucces);
}

std::string AtlasJson(const std::vector<analyse::LigneAtlas> &atlas)
{
    std::string texte;
    for (const analyse::LigneAtlas &ligne : atlas) {
        // An array from the start: a draw that reaches every target gives [] and not null.
        Json manquantes = Json::array();
        for (std::size_t t = 0; t < jeu::NbCibles; ++t)
            if (!ligne.Cibles[t])
                manquantes.push_back(jeu::CibleMin + static_cast<int>(t));
        Json objet;
        objet["plaques"] = ligne.Plaques;
        objet["atteintes"] = ligne.Cibles.count();
        objet["manquantes"] = std::move(manquantes);
        texte += objet.dump() + '\n';
    }
    return texte;
}

std::string AtlasTexte(const std::vector<analyse::LigneAtlas> &atlas)
{
    std::array<std::size_t, jeu::NbCibles> parCible {};
    std::size_t completes = 0, resolus = 0;
    for (const analyse::LigneAtlas &ligne : atlas) {
        completes += ligne.Cibles.all() ? 1 : 0;
        resolus += ligne.Cibles.count();
        for (std::size_t t = 0; t < jeu::NbCibles; ++t)
            parCible[t] += ligne.Cibles[t] ? 1 : 0;
    }
    // Holds bit positions, not targets, sorted by how many draws reach each one, the rarest first.
    // The stable sort keeps the lower target first among equals.
    std::array<std::size_t, jeu::NbCibles> ordre {};
    std::iota(ordre.begin(), ordre.end(), std::size_t {0});
    std::stable_sort(ordre.begin(), ordre.end(),
        [&parCible](std::size_t a, std::size_t b) { return parCible[a] < parCible[b]; });

    // An empty atlas would divide 0 by 0. Two draws, one reaching every target and the other none,
    // give 50.
    const double part = atlas.empty() ? 0.0
                                      : 100.0 * static_cast<double>(resolus)
            / (static_cast<double>(atlas.size()) * jeu::NbCibles);
    char pourcentage[32];
    std::snprintf(pourcentage, sizeof pourcentage, "%.2f", part);
    std::string partTexte = pourcentage;
    // The French decimal comma: 99.50 becomes 99,50.
    std::replace(partTexte.begin(), partTexte.end(), '.', ',');

    std::string texte = "Tirages : " + std::to_string(atlas.size()) + '\n'
        + jeu::Remplir("Tirages qui atteignent toutes les cibles de %1 à %2 : %3\n",
            {jeu::CibleMin, jeu::CibleMax, completes})
        + "Couples (tirage, cible) atteints exactement : " + partTexte + " %\n"
        + "Les dix cibles les plus difficiles :\n";
    for (std::size_t k = 0; k < 10 && k < ordre.size(); ++k)
        texte += "  " + std::to_string(jeu::CibleMin + static_cast<int>(ordre[k]))
            + " : atteinte par " + std::to_string(parCible[ordre[k]]) + " tirages\n";
    return texte;
}

std::string LigneAvancement(std::size_t faits, std::size_t total, double secondes)
{
    // With no time elapsed the rate is 0, and the estimate below, which divides by it, is left
    // out.
    const double rythme = secondes > 0 ? static_cast<double>(faits) / secondes : 0.0;
    std::string ligne = "\r";
    ligne += std::to_string(faits);
    ligne += '/';
    ligne += std::to_string(total);
    ligne += " tirages";
    if (rythme > 0) {
        // For 200 of 1000 draws in 4 seconds, the rate is 50 and 800 / 50 leaves 16 s. Rounding up
        // keeps the line from showing 0 s while draws remain. The subtraction is unsigned, so
        // faits must not exceed total.
        const auto reste
            = static_cast<long long>(std::ceil(static_cast<double>(total - faits) / rythme));
        ligne += " — " + std::to_string(static_cast<long long>(rythme)) + " tirages/s — reste "
            + std::to_string(reste) + " s";
    }
    return ligne + "\x1b[K"; // clears what a longer earlier line left
}

} // namespace cli
