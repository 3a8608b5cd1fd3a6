// The values each sub-multiset of a draw makes, the engine's common ground.
//
// A subset of the six plates is a 6-bit mask over the sorted draw. Equal plates make equal
// subsets, so each subset is represented by its canonical mask (jeu::MasqueCanonique), which takes
// equal plates from the lowest positions; only canonical masks are worked out. Each one of one to
// five plates holds the sorted distinct values its plates make, every plate used, built from the
// unordered splits of the mask into two disjoint parts. The six-plate level is never stored: it is
// only scanned, split by split, for the results that fall in a range (see ParcourirCoupes), since
// only values near a target matter. For one target the five-plate level is scanned the same way, as
// the scan of a six-plate split asks it only for short ranges; the map and the atlas, which ask for
// much of it, store it.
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

class Marquage;

inline constexpr std::int64_t ValeurMax = std::numeric_limits<std::int32_t>::max();
inline constexpr int NbMasques = 1 << NbPlaques;
inline constexpr int MasquePlein = NbMasques - 1;

// Every value a target from 100 to 999 can be closest to lies below this bound: a plate (100 at
// most) is always within 998 of the target.
inline constexpr std::int32_t BorneUtile = 2048;

enum Operation : std::uint8_t { Addition, Soustraction, Multiplication, Division };

inline int NbPlaquesDe(int masque)
{
    // A table: the baseline x86-64 has no population count instruction.
    static constexpr auto Table = [] {
        std::array<std::uint8_t, NbMasques> t {};
        for (std::size_t m = 0; m < t.size(); ++m)
            t[m] = static_cast<std::uint8_t>(std::popcount(m));
        return t;
    }();
    return Table[static_cast<std::size_t>(masque)];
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

class Ensembles
{
public:
    // Works out every canonical mask of one to `niveauStocke` plates (five at most). `plaques` is
    // sorted.
    explicit Ensembles(const Tirage &plaques, int niveauStocke = NbPlaques - 1);

    const Tirage &Plaques() const { return Plaques_; }
    int Canonique(int masque) const { return Canonique_[static_cast<std::size_t>(masque)]; }
    // The canonical masks, by number of plates, one to six.
    const std::vector<int> &MasquesCanoniques() const { return ListeCanoniques_; }
    // The unordered splits of a canonical mask into two canonical parts, each pair of parts once.
    const std::vector<std::pair<int, int>> &Coupes(int masque) const
    {
        return Coupes_[static_cast<std::size_t>(masque)];
    }
    bool Stocke(int masque) const { return NbPlaquesDe(masque) <= NiveauStocke_; }
    // Only for a stored mask.
    const std::vector<std::int32_t> &Valeurs(int masque) const
    {
        return Valeurs_[static_cast<std::size_t>(masque)];
    }
    // Any canonical mask.
    bool Contient(int masque, std::int64_t valeur) const;
    std::size_t Indice(int masque, std::int64_t valeur) const
    {
        const auto &v = Valeurs(masque);
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), valeur) - v.begin());
    }

private:
    void Construire(int masque, Marquage &marquage);

    Tirage Plaques_;
    int NiveauStocke_;
    std::array<std::uint8_t, NbMasques> Canonique_ {};
    std::vector<int> ListeCanoniques_;
    std::array<std::vector<std::pair<int, int>>, NbMasques> Coupes_;
    std::array<std::vector<std::int32_t>, NbMasques> Valeurs_;
};

// The results in [bas, haut] of a mask not stored, through ParcourirCoupes, possibly repeated. Not
// a template, so that the scans of one level do not instantiate the next without end.
std::vector<std::int64_t> ResultatsNonStockes(
    const Ensembles &e, int masque, std::int64_t bas, std::int64_t haut);

// Every value of `masque` in [bas, haut] in increasing order, or for a mask not stored, every
// result in range of its splits, in no order and possibly more than once.
template <typename F>
void ParcourirValeurs(const Ensembles &e, int masque, std::int64_t bas, std::int64_t haut, F &&f)
{
    bas = std::max<std::int64_t>(bas, 1);
    if (bas > haut)
        return;
    if (!e.Stocke(masque)) {
        for (const std::int64_t r : ResultatsNonStockes(e, masque, bas, haut))
            f(r);
        return;
    }
    const std::vector<std::int32_t> &ys = e.Valeurs(masque);
    for (auto it = std::lower_bound(ys.begin(), ys.end(), bas); it != ys.end() && *it <= haut; ++it)
        f(std::int64_t {*it});
}

// The two sides of a split in the order a scan takes them: the smaller stored one, walked, then
// the other, searched.
inline std::pair<int, int> CotesDeCoupe(const Ensembles &e, int ma, int mb)
{
    const bool aPetit
        = !e.Stocke(mb) || (e.Stocke(ma) && e.Valeurs(ma).size() <= e.Valeurs(mb).size());
    return aPetit ? std::pair(ma, mb) : std::pair(mb, ma);
}

// Every result of `masque` (a canonical mask, possibly all six plates) that lies in [bas, haut],
// bas >= 1, through every split, calling
//   f(resultat, op, masqueGauche, gauche, masqueDroite, droite)
// for each pair of operand values and operation giving it (the left operand is the larger for
// - and :; a quotient of 1 comes once each way round). The smaller stored side of each split is
// walked and the matching stretch of the other side found by binary search, so the work follows
// the number of results in range. Through a side that is not stored, a pair may come more than
// once.
template <typename F>
void ParcourirCoupes(const Ensembles &e, int masque, std::int64_t bas, std::int64_t haut, F &&f)
{
    for (const auto &[ma, mb] : e.Coupes(masque)) {
        // Plain variables, not a structured binding: the lambdas below capture them, which clang
        // before 16 (the fuzzing build's) does not allow of bindings.
        const std::pair<int, int> cotes = CotesDeCoupe(e, ma, mb);
        const int mx = cotes.first;
        const int my = cotes.second;
        for (const std::int32_t xi : e.Valeurs(mx)) {
            const std::int64_t x = xi;
            // x + y
            ParcourirValeurs(e, my, bas - x, haut - x,
                [&](std::int64_t y) { f(x + y, Addition, mx, x, my, y); });
            // y - x, y > x
            ParcourirValeurs(e, my, bas + x, haut + x,
                [&](std::int64_t y) { f(y - x, Soustraction, my, y, mx, x); });
            // x - y, y < x
            ParcourirValeurs(e, my, x - haut, x - bas,
                [&](std::int64_t y) { f(x - y, Soustraction, mx, x, my, y); });
            // x * y
            ParcourirValeurs(e, my, (bas + x - 1) / x, haut / x,
                [&](std::int64_t y) { f(x * y, Multiplication, mx, x, my, y); });
            // x : y, y <= x
            ParcourirValeurs(e, my, (x + haut - 1) / haut, x / bas, [&](std::int64_t y) {
                if (x % y == 0)
                    f(x / y, Division, mx, x, my, y);
            });
            // y : x, y >= x: when both are equal, either may be the dividend, and the two ways
            // differ when their operands are made differently.
            ParcourirValeurs(e, my, x * bas, x * haut, [&](std::int64_t y) {
                if (y % x == 0)
                    f(y / x, Division, my, y, mx, x);
            });
        }
    }
}

// The ways a scan finds of making one value, each once.
struct Voie
{
    Operation Op;
    int MasqueGauche;
    std::int64_t Gauche;
    int MasqueDroite;
    std::int64_t Droite;
    auto operator<=>(const Voie &) const = default;
};

// Whether d divides n, both positive: by a 32-bit division when both fit, several times cheaper
// than a 64-bit one.
inline bool Divise(std::int64_t d, std::int64_t n)
{
    if (((n | d) >> 32) == 0)
        return static_cast<std::uint32_t>(n) % static_cast<std::uint32_t>(d) == 0;
    return n % d == 0;
}

// Those of ParcourirCoupes(e, masque, valeur, valeur), sorted, into `voies` (a caller may keep one
// vector for many). For one value, each value x of a split's walked side leaves only a few values
// of the other side that could give it, each tested by `contient(masque, y)`, a stored mask's
// membership or the scan of one that is not; no range is searched.
template <typename C>
void Voies(
    const Ensembles &e, int masque, std::int64_t valeur, C &&contient, std::vector<Voie> &voies)
{
    voies.clear();
    const std::int64_t v = valeur;
    for (const auto &[ma, mb] : e.Coupes(masque)) {
        const auto [mx, my] = CotesDeCoupe(e, ma, mb);
        for (const std::int32_t xi : e.Valeurs(mx)) {
            const std::int64_t x = xi;
            if (v - x >= 1 && contient(my, v - x))
                voies.push_back({Addition, mx, x, my, v - x});
            if (contient(my, v + x))
                voies.push_back({Soustraction, my, v + x, mx, x});
            if (x - v >= 1 && contient(my, x - v))
                voies.push_back({Soustraction, mx, x, my, x - v});
            if (Divise(x, v) && contient(my, v / x))
                voies.push_back({Multiplication, mx, x, my, v / x});
            // x : y with y <= x, then y : x with y >= x: a quotient of 1 comes both ways.
            if (Divise(v, x) && contient(my, x / v))
                voies.push_back({Division, mx, x, my, x / v});
            if (contient(my, v * x))
                voies.push_back({Division, my, v * x, mx, x});
        }
    }
    std::sort(voies.begin(), voies.end());
    voies.erase(std::unique(voies.begin(), voies.end()), voies.end());
}

inline std::vector<Voie> Voies(const Ensembles &e, int masque, std::int64_t valeur)
{
    std::vector<Voie> voies;
    Voies(
        e, masque, valeur, [&e](int m, std::int64_t y) { return e.Contient(m, y); }, voies);
    return voies;
}

} // namespace analyse::detail
