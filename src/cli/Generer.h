// calcivore-solve --generer: a problem with the wanted properties, from a seed.
#pragma once

#include "analyse/Generateur.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

// The seed as written after --graine: a plain decimal number from 0 to 2^64 - 1, without sign,
// blank or leading zero; otherwise why not ("012 commence par un zéro").
std::variant<std::uint64_t, std::string> LireGraine(std::string_view texte);

// Why the demands cannot go together, or an empty view.
std::string_view Incoherence(const analyse::Exigences &exigences);

struct SortieGeneration
{
    int Statut = 0; // 0: a problem; 1: no problem has the properties
    std::string Texte; // for standard output, ended by a newline
    std::string Erreur; // for standard error, without the newline, when no problem has them
};

// The problem as `P1 … P6 CIBLE`, or as {"plaques":[…],"cible":N,"graine":S}. The demands must be
// coherent.
SortieGeneration Generer(const analyse::Exigences &exigences, std::uint64_t graine, bool json);

} // namespace cli
