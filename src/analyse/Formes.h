// Distinct solutions as canonical forms. A form is a plate, a sum (a multiset of terms added and a
// multiset of terms subtracted, each term a plate or a product) or a product (factors multiplied
// and factors divided, each a plate or a sum). Flattening the chains makes regrouped solutions
// equal, the multisets make the order of + and * operands irrelevant, and plates are known by their
// values, so equal plates swap freely. Forms are interned: equal forms have the same number.
//
// Counting the solutions of the map combines hundreds of thousands of pairs of forms, so a form is
// a plain record with its terms inline (a chain has at most six), interned in an open-addressing
// table: nothing is allocated a form.
#pragma once

#include "Ensembles.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace analyse::detail {

enum class Genre : std::uint8_t { Plaque, Somme, Produit };

// Spreads the bits of a key for an open-addressing table that takes its low bits.
inline std::uint64_t Melanger(std::uint64_t h)
{
    h *= 0x9E3779B97F4A7C15u;
    return h ^ (h >> 29);
}

struct Forme
{
    Genre Sorte = Genre::Plaque;
    std::uint8_t NbPlus = 0; // terms added, or factors multiplied: the first of Termes
    std::uint8_t NbMoins = 0; // terms subtracted, or factors divided: the next ones
    std::int32_t Valeur = 0;
    int NbPlaques = 1;
    int Cout = 0;
    // Form numbers, each side sorted by number, 0 past the last.
    std::array<std::uint32_t, jeu::NbPlaques> Termes {};

    std::span<const std::uint32_t> Plus() const { return {Termes.data(), NbPlus}; }
    std::span<const std::uint32_t> Moins() const { return {Termes.data() + NbPlus, NbMoins}; }
};

// Equal forms: the same chain of the same terms. The value follows from the terms, but tells a
// plate from another.
inline bool MemeForme(const Forme &a, const Forme &b)
{
    return a.Sorte == b.Sorte && a.NbPlus == b.NbPlus && a.NbMoins == b.NbMoins
        && a.Valeur == b.Valeur && a.Termes == b.Termes;
}

// Equal for equal forms (MemeForme).
std::uint64_t Hachage(const Forme &forme);

class Catalogue
{
public:
    std::uint32_t Plaque(std::int32_t valeur);
    // The form of `gauche op droite`, a valid operation (the left operand is the larger for - and
    // :).
    std::uint32_t Combiner(Operation op, std::uint32_t gauche, std::uint32_t droite);
    // The same form, not looked up nor added, its cost not worked out: for a caller that tells
    // equal forms apart itself, and adds the new ones (Ajouter).
    Forme Composer(Operation op, std::uint32_t gauche, std::uint32_t droite) const;
    // Adds a form known to be new, with its cost, and gives its number: for a catalogue that such
    // a caller fills alone, Plaque and Combiner not knowing of it.
    std::uint32_t Ajouter(Forme forme);
    const Forme &operator[](std::uint32_t numero) const { return Formes_[numero]; }
    void Reserver(std::size_t nbFormes) { Formes_.reserve(nbFormes); }
    // One member of the form written as step lines. A plate is written in brackets, "[9]", when
    // the result of an earlier line with its value is still unused: the lines then say which of
    // the two each step takes, and two distinct forms never read the same.
    std::vector<std::string> Etapes(std::uint32_t numero) const;

private:
    // The number of `forme`, new or not.
    std::uint32_t Interner(const Forme &forme);
    void Agrandir();
    // `libres`: the results of the lines written so far that no line has used yet, the latest
    // last; the lines use them as a stack.
    std::int64_t Ecrire(std::uint32_t numero, std::vector<std::string> &etapes,
        std::vector<std::int64_t> &libres) const;

    std::vector<Forme> Formes_;
    // Open addressing: each place holds a form number + 1, or 0 when free. A power of two, at
    // most half full.
    std::vector<std::uint32_t> Places_ = std::vector<std::uint32_t>(1024, 0);
};

} // namespace analyse::detail
