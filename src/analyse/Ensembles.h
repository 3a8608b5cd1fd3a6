// The values each sub-multiset of a draw makes, the engine's common ground.
//
// A subset of the six plates is a 6-bit mask over the sorted draw. Equal plates make equal
// subsets, so each subset is represented by its canonical mask, which takes equal plates from the
// lowest positions; only canonical masks are worked out. Each one of one to five plates holds the
// sorted distinct values its plates make, every plate used, built from the unordered splits of the
// mask into two disjoint parts. The six-plate level is never stored: it is only scanned, split by
// split, for the results that fall in a range (see ParcourirCoupes), since only values near a
// target matter.
//
// With costs, each value also keeps the cheapest way of making it whose last operation is a + or
// -, and the cheapest whose last operation is a * or :, with the split, the operation and the left
// operand that rebuild it.
#pragma once

#include "Analyse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace analyse::detail {

inline constexpr std::int64_t ValeurMax = std::numeric_limits<std::int32_t>::max();
inline constexpr int NbMasques = 1 << NbPlaques;
inline constexpr int MasquePlein = NbMasques - 1;

// Every value a target from 100 to 999 can be closest to lies below this bound: a plate (100 at
// most) is always within 998 of the target.
inline constexpr std::int32_t BorneUtile = 2048;

enum Operation : std::uint8_t { Addition, Soustraction, Multiplication, Division };

inline int NbPlaquesDe(int masque)
{
    return std::popcount(static_cast<unsigned>(masque));
}

// ---- Cost of doing a solution in one's head ----------------------------------------------------
// A solution is a tree of chains: chains of + and - whose terms are plates or products, chains of
// * and : whose factors are plates or sums. Its cost adds, for each chain of k terms, k - 1 times
// the weight of its operation, and for each term its weight in that chain. It depends only on the
// chains' terms, never on the running totals, so every way of writing one distinct solution costs
// the same.
inline constexpr int PoidsSomme = 1; // each + or -
inline constexpr int PoidsProduit = 3; // each * or :
inline constexpr int CoutInfini = std::numeric_limits<int>::max() / 4;

// Adding or subtracting: small numbers are easier.
constexpr int PoidsTerme(std::int64_t v)
{
    return v <= 10 ? 0 : v <= 100 ? 1 : v <= 1000 ? 2 : 4;
}

// Multiplying or dividing: by 10 or 100 is a shift, by a digit is the tables.
constexpr int PoidsFacteur(std::int64_t v)
{
    return v == 10 || v == 100 || v == 1000 ? 0 : v <= 10 ? 1 : v <= 100 ? 3 : v <= 1000 ? 5 : 8;
}

// How a value was made: the canonical masks of both operands, the operation, and the left operand
// (the larger for - and :), the right one following from the result.
struct Trace
{
    std::int32_t Gauche = 0;
    std::uint8_t MasqueGauche = 0;
    std::uint8_t MasqueDroite = 0;
    Operation Op = Addition;
};

inline std::int64_t ValeurDroite(std::int64_t valeur, const Trace &t)
{
    switch (t.Op) {
    case Addition:
        return valeur - t.Gauche;
    case Soustraction:
        return t.Gauche - valeur;
    case Multiplication:
        return valeur / t.Gauche;
    case Division:
        break;
    }
    return t.Gauche / valeur;
}

struct Couts
{
    int Somme = CoutInfini; // cheapest way whose last operation is + or -
    int Produit = CoutInfini; // cheapest way whose last operation is * or :
    Trace ParSomme, ParProduit;
};

class Ensembles
{
public:
    // Works out every canonical mask of one to five plates. `plaques` is sorted.
    Ensembles(const Tirage &plaques, bool avecCouts);

    const Tirage &Plaques() const { return Plaques_; }
    int Canonique(int masque) const { return Canonique_[static_cast<std::size_t>(masque)]; }
    // The canonical masks, by number of plates, one to six.
    const std::vector<int> &MasquesCanoniques() const { return ListeCanoniques_; }
    // The unordered splits of a canonical mask into two canonical parts, each pair of parts once.
    const std::vector<std::pair<int, int>> &Coupes(int masque) const
    {
        return Coupes_[static_cast<std::size_t>(masque)];
    }
    const std::vector<std::int32_t> &Valeurs(int masque) const
    {
        return Valeurs_[static_cast<std::size_t>(masque)];
    }
    // Only with costs: parallel to Valeurs.
    const std::vector<Couts> &CoutsDe(int masque) const
    {
        return Couts_[static_cast<std::size_t>(masque)];
    }
    bool Contient(int masque, std::int64_t valeur) const
    {
        const auto &v = Valeurs(masque);
        return std::binary_search(v.begin(), v.end(), valeur);
    }
    std::size_t Indice(int masque, std::int64_t valeur) const
    {
        const auto &v = Valeurs(masque);
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), valeur) - v.begin());
    }

    // Cost of a value made on a canonical mask, as a whole solution, as a term of a sum, as a
    // factor of a product.
    int CoutSeul(int masque, std::size_t indice) const;
    int CoutTerme(int masque, std::size_t indice) const;
    int CoutFacteur(int masque, std::size_t indice) const;

private:
    void Construire(int masque, bool avecCouts);

    Tirage Plaques_;
    std::array<std::uint8_t, NbMasques> Canonique_ {};
    std::vector<int> ListeCanoniques_;
    std::array<std::vector<std::pair<int, int>>, NbMasques> Coupes_;
    std::array<std::vector<std::int32_t>, NbMasques> Valeurs_;
    std::array<std::vector<Couts>, NbMasques> Couts_;
};

// Every result of `masque` (a canonical mask, possibly all six plates) that lies in [bas, haut],
// bas >= 1, through every split, calling
//   f(resultat, op, masqueGauche, gauche, masqueDroite, droite)
// once for each pair of operand values and operation giving it (the left operand is the larger for
// - and :; a quotient of 1 comes once each way round). The smaller side of each split is walked and
// the matching stretch of the other side found by binary search, so the work follows the number of
// results in range.
template <typename F>
void ParcourirCoupes(const Ensembles &e, int masque, std::int64_t bas, std::int64_t haut, F &&f)
{
    for (const auto &[ma, mb] : e.Coupes(masque)) {
        const bool aPetit = e.Valeurs(ma).size() <= e.Valeurs(mb).size();
        const int mx = aPetit ? ma : mb;
        const int my = aPetit ? mb : ma;
        const std::vector<std::int32_t> &xs = e.Valeurs(mx);
        const std::vector<std::int32_t> &ys = e.Valeurs(my);
        const auto debut
            = [&ys](std::int64_t v) { return std::lower_bound(ys.begin(), ys.end(), v); };
        for (const std::int32_t xi : xs) {
            const std::int64_t x = xi;
            // x + y
            for (auto it = debut(bas - x); it != ys.end() && x + *it <= haut; ++it)
                f(x + *it, Addition, mx, x, my, std::int64_t {*it});
            // y - x, y > x
            for (auto it = debut(bas + x); it != ys.end() && *it - x <= haut; ++it)
                f(*it - x, Soustraction, my, std::int64_t {*it}, mx, x);
            // x - y, y < x
            if (x > bas)
                for (auto it = debut(std::max<std::int64_t>(x - haut, 1));
                     it != ys.end() && x - *it >= bas; ++it)
                    f(x - *it, Soustraction, mx, x, my, std::int64_t {*it});
            // x * y
            for (auto it = debut((bas + x - 1) / x); it != ys.end() && x * *it <= haut; ++it)
                f(x * *it, Multiplication, mx, x, my, std::int64_t {*it});
            // x : y, y <= x
            for (auto it = debut((x + haut - 1) / haut); it != ys.end() && *it <= x / bas; ++it)
                if (x % *it == 0)
                    f(x / *it, Division, mx, x, my, std::int64_t {*it});
            // y : x, y >= x: when both are equal, either may be the dividend, and the two ways
            // differ when their operands are made differently.
            for (auto it = debut(x * bas); it != ys.end() && *it <= x * haut; ++it)
                if (*it % x == 0)
                    f(*it / x, Division, my, std::int64_t {*it}, mx, x);
        }
    }
}

} // namespace analyse::detail
