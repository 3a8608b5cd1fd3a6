// The techniques that reach targets, named, and the classifier that tells which ones a calculation
// uses. No toolkit here.
//
// A calculation is read as the checker reads it (verification::Lire), then flattened into chains,
// as distinct solutions are (Formes.h): a sum of terms added and terms taken away, each a plate or
// a product; a product of factors multiplied and factors divided, each a plate or a sum. The
// techniques are properties of those chains, chiefly of the last one, the chain that makes the
// value: they were chosen by reading the simplest solutions of random deals (docs/techniques.md
// gives how often each one is met).
#pragma once

#include "jeu/Regles.h"
#include "jeu/Textes.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analyse {

// In the order in which they are best learnt.
enum class Technique {
    MultiplierPuisAjuster, // a product, then small plates added or taken away: 25 * 7 - 6
    CentainesEtReste, // a whole number of hundreds, then what is left: 100 * 4 + 6
    DepasserPuisRetrancher, // past the value, then back: 75 * 7 - 25
    AjusterPuisMultiplier, // a plate adjusted, then multiplied: (75 - 6) * 7
    MultiplicateurConstruit, // the multiplier made from small plates: 25 * (9 + 8)
    DeuxProduits, // two products added or subtracted: 75 * 10 + 50 * 3
    Diviser, // a division: (100 - 1) * 75 : 25
};

inline constexpr int NbTechniques = 7;

inline constexpr std::array<Technique, NbTechniques> ToutesLesTechniques {
    Technique::MultiplierPuisAjuster,
    Technique::CentainesEtReste,
    Technique::DepasserPuisRetrancher,
    Technique::AjusterPuisMultiplier,
    Technique::MultiplicateurConstruit,
    Technique::DeuxProduits,
    Technique::Diviser,
};

// A set of techniques, one bit each, in the order of the enumeration.
using Techniques = std::bitset<NbTechniques>;

// The name scripts read: "multiplier_puis_ajuster", ...
std::string_view CodeTechnique(Technique technique);
std::optional<Technique> TechniqueDuCode(std::string_view code);

// Its name and its explanation, in the reader's language.
std::string NomTechnique(Technique technique, jeu::Traduction traduction = jeu::EnFrancais);
std::string ExplicationTechnique(Technique technique, jeu::Traduction traduction = jeu::EnFrancais);

// A calculation that shows the technique at work.
struct ExempleTechnique
{
    jeu::Tirage Plaques {}; // sorted
    std::int32_t Cible = 0;
    std::vector<std::string> Etapes;
};

const ExempleTechnique &Exemple(Technique technique);

// Those of the set, in the order of learning.
std::vector<Technique> ListeTechniques(const Techniques &techniques);

inline bool Utilise(const Techniques &techniques, Technique technique)
{
    return techniques.test(static_cast<std::size_t>(technique));
}

// Where the classifier looks: the whole calculation; only the chain that makes the value (multiply
// then adjust, hundreds then the rest, overshoot then take back, two products), which finishes
// it; or only inside its terms (an adjusted or built factor, a division).
enum class Portee { Tout, Fin, Dedans };

// The techniques the step lines use, on the given draw. Lines the checker refuses are not read:
// a calculation refused from its first line uses none.
Techniques Classer(const jeu::Tirage &plaques, const std::vector<std::string> &etapes,
    Portee portee = Portee::Tout);

// The same, the lines as one text.
Techniques Classer(
    const jeu::Tirage &plaques, std::string_view calcul, Portee portee = Portee::Tout);

// The distinct solution the lines make, as a text that every way of writing it shares (Analyse.h
// says when two solutions are the same): equal for two calculations when they are one solution.
std::string FormeDistincte(const jeu::Tirage &plaques, std::string_view calcul);

} // namespace analyse
