// The rules of the two commands that do not depend on any toolkit, shared by the window and the
// command-line solver: the target syntax, the plate boxes and their walk order, the progress texts
// and the answer block.
#pragma once

#include "jeu/Regles.h"
#include "jeu/Textes.h"
#include "solver/Types.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commandes {

inline constexpr jeu::PhraseFixe PhraseCible {
    "Le nombre à atteindre doit être un entier compris entre %1 et %2.",
    {jeu::CibleMin, jeu::CibleMax}};
inline constexpr std::string_view MessageCible = PhraseCible;
inline constexpr jeu::PhraseFixe PhrasePlaques {
    "Le nombre de plaques sélectionnées doit être égal à %1.", {jeu::NbPlaques}};
inline constexpr std::string_view MessagePlaques = PhrasePlaques;
inline constexpr std::string_view MessageMemoire
    = "Pas assez de mémoire pour les tables de la recherche.";

// For the window programs' `main`, in a handler of the exception that ended it: "programme :" and
// the memory message or the exception's own text on standard error, written without allocating.
// Returns the status to end with, 2. Inline: the workshop links nothing else of this library.
inline int SignalerException(std::string_view programme) noexcept
{
    const auto ecrire
        = [](std::string_view texte) { std::fwrite(texte.data(), 1, texte.size(), stderr); };
    ecrire(programme);
    ecrire(" : ");
    try {
        throw;
    } catch (const std::bad_alloc &) {
        ecrire(MessageMemoire);
    } catch (const std::exception &erreur) {
        ecrire("erreur inattendue : ");
        ecrire(erreur.what());
    } catch (...) {
        ecrire("erreur inattendue");
    }
    ecrire("\n");
    return 2;
}

// ---- Target syntax ------------------------------------------------------------------------------

// Reads `texte` as a signed 32-bit integer: at most 255 bytes; leading blanks and tabs; an optional
// sign; an optional radix prefix ($, x, X, 0x, 0X: 16; %: 2; &: 8); digits of that radix and
// nothing else. Beyond base 10 the 32 bits read as two's complement. A magnitude that does not
// fit refuses the text rather than wrapping. No value: the text is refused.
std::optional<std::int32_t> ConvertirEntier(std::string_view texte);

// The target that `texte` designates, if it follows the syntax and lies from 100 to 999.
std::optional<std::int32_t> LireCible(std::string_view texte);

// ---- Plate boxes ----------------------------------------------------------------------------

// One box a plate of the 28-plate game.
inline constexpr int NbCases = jeu::NbPlaquesDu(jeu::Jeu::Plaques28);

struct CasePlaque
{
    char Nom[16]; // "CheckBox", the value, then a for its first copy and b for its second
    std::int32_t Valeur;
};

// The plate boxes in walk order (increasing value, the a box before the b box). The index of a
// box here is also its draw index and its tab order.
inline constexpr std::array<CasePlaque, NbCases> CasesPlaques = [] {
    std::array<CasePlaque, NbCases> cases {};
    std::size_t index = 0;
    for (const std::int32_t valeur : jeu::Valeurs)
        for (int copie = 0; copie < jeu::Exemplaires(valeur, jeu::Jeu::Plaques28); ++copie) {
            CasePlaque &c = cases[index++];
            c.Valeur = valeur;
            std::size_t n = 0;
            for (const char lettre : std::string_view("CheckBox"))
                c.Nom[n++] = lettre;
            char chiffres[4] {};
            std::size_t k = 0;
            for (std::int32_t v = valeur; v > 0; v /= 10)
                chiffres[k++] = static_cast<char>('0' + v % 10);
            while (k > 0)
                c.Nom[n++] = chiffres[--k];
            c.Nom[n] = static_cast<char>('a' + copie);
        }
    return cases;
}();

// Walks the boxes in order, asking `cochee(index)` for each, and collects the six ticked values.
// The walk stops at a seventh ticked box without asking about the later ones. No value: not
// exactly six boxes are ticked.
template <typename EstCochee> std::optional<jeu::Tirage> RelevePlaques(EstCochee &&cochee)
{
    jeu::Tirage plaques {};
    int nombre = 0;
    for (int index = 0; index < NbCases; ++index) {
        if (!cochee(index))
            continue;
        if (++nombre > solveur::NbPositions)
            return std::nullopt;
        plaques[nombre - 1] = CasesPlaques[index].Valeur;
    }
    if (nombre < solveur::NbPositions)
        return std::nullopt;
    return plaques;
}

// ---- Progress texts ---------------------------------------------------------------------------

// "Avec 1 plaque", "Avec 2 plaques", ... "Avec 6 plaques".
std::string TitreEtape(int nbPlaques);

// "12345 opérations examinées".
std::string LigneOperations(std::int32_t nbOperations);

// ---- One answer ---------------------------------------------------------------------------

// What a search answers for one draw.
struct Reponse
{
    bool Exact = false;
    std::int32_t Difference = 0; // distance of the answer to the target; 0 when exact
    std::vector<std::string> Etapes; // the calculation steps, such as "25 - 7 = 18"
    std::vector<solveur::Progression> Notifications; // in the order they were sent
};

// Solves one draw: loads the plates (in the order given) and the target, runs the search, and
// returns its answer. Each notification also goes to `progression`, if given, as the search sends
// it. No value: the search's tables could not be reserved (then nothing is notified).
std::optional<Reponse> Resoudre(const jeu::Tirage &plaques, std::int32_t cible,
    const solveur::PuitsProgression &progression = {});

// The answer block: the header, an empty line, the steps, and for an approximate answer an empty
// line and the difference line.
std::vector<std::string> LignesReponse(const Reponse &reponse);

} // namespace commandes
