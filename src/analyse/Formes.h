// Distinct solutions as canonical forms. A form is a plate, a sum (a multiset of terms added and a
// multiset of terms subtracted, each term a plate or a product) or a product (factors multiplied
// and factors divided, each a plate or a sum). Flattening the chains makes regrouped solutions
// equal, the multisets make the order of + and * operands irrelevant, and plates are known by their
// values, so equal plates swap freely. Forms are interned: equal forms have the same number.
#pragma once

#include "Ensembles.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace analyse::detail {

enum class Genre : std::uint8_t { Plaque, Somme, Produit };

struct Forme
{
    Genre Sorte = Genre::Plaque;
    std::int32_t Valeur = 0;
    int NbPlaques = 1;
    int Cout = 0;
    std::vector<std::uint32_t> Plus; // terms added, or factors multiplied; sorted by number
    std::vector<std::uint32_t> Moins; // terms subtracted, or factors divided
};

class Catalogue
{
public:
    std::uint32_t Plaque(std::int32_t valeur);
    // The form of `gauche op droite`, a valid operation (the left operand is the larger for - and
    // :).
    std::uint32_t Combiner(Operation op, std::uint32_t gauche, std::uint32_t droite);
    const Forme &operator[](std::uint32_t numero) const { return Formes_[numero]; }
    // One member of the form written as step lines. A plate is written in brackets, "[9]", when
    // the result of an earlier line with its value is still unused: the lines then say which of
    // the two each step takes, and two distinct forms never read the same.
    std::vector<std::string> Etapes(std::uint32_t numero) const;

private:
    std::uint32_t Interner(Forme forme);
    // `libres`: the results of the lines written so far that no line has used yet, the latest
    // last; the lines use them as a stack.
    std::int64_t Ecrire(std::uint32_t numero, std::vector<std::string> &etapes,
        std::vector<std::int64_t> &libres) const;

    std::vector<Forme> Formes_;
    std::unordered_map<std::string, std::uint32_t> Index_;
};

// Every form of each (canonical mask, value) asked for, worked out once.
class Repertoire
{
public:
    explicit Repertoire(const Ensembles &ensembles)
        : Ensembles_(ensembles)
    { }

    // The forms of `valeur` using exactly the plates of `masque`, none when it cannot be made.
    const std::vector<std::uint32_t> &FormesDe(int masque, std::int32_t valeur);
    Catalogue &Formes() { return Catalogue_; }

private:
    const Ensembles &Ensembles_;
    Catalogue Catalogue_;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> Memoire_;
};

} // namespace analyse::detail
