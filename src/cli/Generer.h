// calcivore-solve --generer: a problem with the wanted properties, from a seed.
#pragma once

#include "Sorties.h"
#include "analyse/Generateur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

struct CommandeGeneration
{
    analyse::Exigences Exigences; // coherent
    std::optional<std::uint64_t> Graine; // no value: one is drawn
    bool Json = false;
};

// Writes a problem that has the properties, or says that none has them; the exit status.
int Executer(const CommandeGeneration &commande);

// The seed as written after --graine: a plain decimal number from 0 to 2^64 - 1, without sign,
// blank or leading zero; otherwise why not ("012 commence par un zéro").
std::variant<std::uint64_t, std::string> LireGraine(std::string_view texte);

// A seed drawn from the system's entropy, for the modes that take --graine when it is not given.
std::uint64_t GraineAuHasard();

// Why the demands cannot go together, or an empty view.
std::string_view Incoherence(const analyse::Exigences &exigences);

// The problem as `P1 … P6 CIBLE`, or as {"plaques":[…],"cible":N,"graine":S}, each ended by a
// newline; or, with status 1, why there is none. The demands must be coherent.
Sortie Generer(const analyse::Exigences &exigences, std::uint64_t graine, bool json);

} // namespace cli
