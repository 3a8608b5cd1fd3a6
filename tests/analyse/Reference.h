// A small brute-force reference for the analysis engine, written for the tests only: every value of
// every subset of plate positions from every pair of operands (no canonical masks, no ranges, no
// bounds beyond the 32-bit one), and distinct solutions as canonical strings built by flattening
// the chains as they are combined.
#pragma once

#include "analyse/Analyse.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace reference {

// A solution read back: the canonical strings of its readings (none when invalid: a result and a
// plate of the same value may read two ways) and the plates it uses.
struct Lecture
{
    std::set<std::string> Cles;
    int Plaques = 0;
};

class Reference
{
public:
    explicit Reference(const jeu::Tirage &plaques);

    // The smallest difference to `cible` any subset reaches, the six-plate level included.
    std::int64_t Ecart(std::int64_t cible) const;
    // Fewest plates that make `valeur`, 0 when none does.
    int PlaquesMin(std::int64_t valeur) const;
    // The same for every value below `limite` at once, and the smallest value made at or above it.
    std::vector<int> PlaquesMinJusqua(std::int64_t limite, std::int64_t &auDela) const;
    // The canonical strings of every distinct solution of `valeur`, any number of plates.
    std::set<std::string> Solutions(std::int64_t valeur);
    // A solution written as step lines read back; an empty key if the lines are not a valid
    // solution with these plates (each operand a plate or an earlier result, each used once, every
    // result a positive whole number within 32 bits, the larger first for - and :, every result
    // but the last used, the last one `valeur`).
    Lecture Lire(const std::vector<std::string> &etapes, std::int64_t valeur) const;

private:
    struct Forme
    {
        char Sorte; // 'n' plate, 's' sum, 'p' product
        std::vector<std::string> Termes; // signed keys of the chain's terms, sorted
        std::string Cle;
    };
    static Forme Combiner(char op, const Forme &g, const Forme &d);
    const std::set<std::string> &Formes(int masque, std::int64_t valeur);

    jeu::Tirage Plaques_;
    std::vector<std::vector<std::int64_t>> Valeurs_; // by position mask, sorted, below 63
    std::map<std::pair<int, std::int64_t>, std::set<std::string>> Memoire_;
    std::map<std::string, Forme> Structures_;
    bool Atteint6(std::int64_t valeur) const;
};

} // namespace reference
