// The distinct solutions of each (canonical mask, value) asked for, as interned forms (Formes.h),
// worked out once from the ways of making the value (Voies), its operands' own forms first.
//
// The map asks for every target that each subset makes, which takes thousands of lists and
// hundreds of thousands of combinations; so the lists lie one after another in one array, found
// through an open-addressing table, each list tells its equal forms apart in a small table of its
// own, the working space of a list is kept from one to the next, the values a stored mask makes
// below a bound are bits, and the ways of making six-plate values are found for a window of values
// at a time.
#pragma once

#include "Formes.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace analyse::detail {

class Repertoire
{
public:
    explicit Repertoire(const Ensembles &ensembles);

    // The forms of `valeur` using exactly the plates of `masque`, none when it cannot be made.
    // Valid until the next call.
    std::span<const std::uint32_t> FormesDe(int masque, std::int32_t valeur);
    const Catalogue &Formes() const { return Catalogue_; }

    // Ensembles::Contient, a bit for the values below BornePetites of a stored mask.
    bool Contient(int masque, std::int64_t valeur)
    {
        const std::uint32_t debut = Petites_[static_cast<std::size_t>(masque)];
        if (debut == NonMarque || valeur >= BornePetites)
            return ContientHorsBits(masque, valeur);
        return (Bits_[debut + static_cast<std::size_t>(valeur >> 6)] >> (valeur & 63) & 1) != 0;
    }

    // From now on, the ways of making a value with all six plates are found for `largeur` values
    // at once, from the one asked for up: for a caller that asks for many values in increasing
    // order (the map). The scan of one value walks the same splits as that of a window, and costs
    // about as much.
    void GrouperSixPlaques(std::int32_t largeur) { LargeurFenetre_ = largeur; }

    // Room for `nbFormes` forms, made at once: growing copies them into new pages, and a page
    // fault costs more than the copy.
    void Reserver(std::size_t nbFormes)
    {
        Catalogue_.Reserver(nbFormes);
        Numeros_.reserve(nbFormes); // each form is in one list
    }

private:
    struct Plage
    {
        std::uint32_t Debut = 0, Nombre = 0; // in Numeros_
    };
    // The index in Listes_ of the forms of (masque, valeur), worked out if need be.
    std::uint32_t Liste(int masque, std::int32_t valeur);
    std::uint32_t Calculer(int masque, std::int32_t valeur);
    // Adds `forme` to the list being worked out on `n` plates unless it has it already.
    void Retenir(std::size_t n, const Forme &forme);
    // The ways of making `valeur` on `masque`, sorted, each once.
    std::span<const Voie> VoiesDe(int masque, std::int32_t valeur);
    // The six-plate ways of every value of [bas, haut], by value.
    void OuvrirFenetre(std::int32_t bas, std::int32_t haut);
    void Agrandir();
    // Contient for a value past the bits, or a mask not stored or not yet marked.
    bool ContientHorsBits(int masque, std::int64_t valeur);

    const Ensembles &Ensembles_;
    Catalogue Catalogue_;
    std::vector<std::uint32_t> Numeros_; // the forms of each list, one list after another
    std::vector<Plage> Listes_;
    // Open addressing over (masque << 32 | valeur), never 0: the key, and its list's index. A
    // power of two, at most half full.
    std::vector<std::uint64_t> Cles_ = std::vector<std::uint64_t>(1024, 0);
    std::vector<std::uint32_t> Indices_ = std::vector<std::uint32_t>(1024, 0);
    // Working space of the lists being worked out, one per number of plates: a list only asks for
    // lists of fewer plates. A list's forms can only equal each other (an equal form has the same
    // value and plates), so each list tells its own apart: in Places_, each place holds the number
    // of one of its forms + 1, or 0 (a power of two, at most half full); Prises_ are the places
    // taken, emptied when the list is done.
    std::array<std::vector<Voie>, NbPlaques + 1> Voies_;
    std::array<std::vector<std::uint32_t>, NbPlaques + 1> Trouvees_;
    std::array<std::vector<std::uint32_t>, NbPlaques + 1> Places_;
    std::array<std::vector<std::uint32_t>, NbPlaques + 1> Prises_;

    // The values below BornePetites each stored mask makes, 64 words a mask from its Petites_ on
    // in Bits_, marked the first time it is asked for: most values sought are small, and a bit
    // costs a tenth of a binary search.
    static constexpr std::int64_t BornePetites = 4096;
    static constexpr std::uint32_t NonMarque = std::numeric_limits<std::uint32_t>::max();
    std::array<std::uint32_t, NbMasques> Petites_;
    std::vector<std::uint64_t> Bits_;

    // GrouperSixPlaques: the six-plate ways of the values of the window [FenetreBas_,
    // FenetreHaut_], one value after another in VoiesFenetre_, and where each value's begin (one
    // more for the end).
    std::int32_t LargeurFenetre_ = 0;
    std::int32_t FenetreBas_ = 1, FenetreHaut_ = 0;
    std::vector<std::pair<std::int64_t, Voie>> Trouvees6_;
    std::vector<Voie> VoiesFenetre_;
    std::vector<std::uint32_t> DebutsFenetre_;
};

} // namespace analyse::detail
