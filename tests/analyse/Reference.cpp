/*
 * Enumerates every value the subsets of six plates can make and answers questions from those
 * tables: the closest difference, the fewest plates, the distinct solutions. The constructor fills
 * one table for each of the 62 proper subsets; the full set, mask 63, is not stored, and queries
 * rebuild its values from pairs of complementary tables. Formes goes the other way, from a value
 * back to its canonical strings, and keeps them in Memoire_ and Structures_, which is why
 * Solutions is not const. Lire replays written steps without the tables, but builds its keys with
 * the same Combiner, so they compare with those of Solutions.
 */
#include "Reference.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace reference {

namespace {

    // Operands within this bound have a product below 2^62, so Resultats can compute in 64 bits
    // first and test afterwards.
    constexpr std::int64_t Borne = std::numeric_limits<std::int32_t>::max();

    // Every result of x op y allowed by the rules, with its operator and the left operand first.
    struct Resultat
    {
        std::int64_t Valeur;
        char Op;
        bool XaGauche;
    };

    // One call covers both operand orders: (6, 3) and (3, 6) both give 9, 18, 3 and 2, and
    // XaGauche is false for the last two in the second case. Equal operands give no difference,
    // since 0 is dropped, but do give the quotient 1.
    std::vector<Resultat> Resultats(std::int64_t x, std::int64_t y)
    {
        std::vector<Resultat> r;
        const auto garder = [&r](std::int64_t v, char op, bool xg) {
            if (v > 0 && v <= Borne)
                r.push_back({v, op, xg});
        };
        garder(x + y, '+', true);
        garder(x * y, '*', true);
        garder(x >= y ? x - y : y - x, '-', x >= y);
        if (x >= y && x % y == 0)
            garder(x / y, ':', true);
        else if (y > x && y % x == 0)
            garder(y / x, ':', false);
        return r;
    }

} // namespace

Reference::Reference(const jeu::Tirage &plaques)
    : Plaques_(plaques)
    , Valeurs_(64)
{
    // Increasing order matters: a proper part of m is a smaller number than m, so its table is
    // already complete when it is read.
    for (int m = 1; m < 63; ++m) {
        std::set<std::int64_t> valeurs;
        if (std::popcount(static_cast<unsigned>(m)) == 1)
            valeurs.insert(
                plaques[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(m)))]);
        // Walks the proper non-empty parts of m downwards: for m = 5 it visits 4, then 1, then
        // stops at 0. Each split comes up twice, as a and as m ^ a, and the set absorbs the
        // repeats. A single plate has no split.
        for (int a = (m - 1) & m; a > 0; a = (a - 1) & m)
            for (const std::int64_t x : Valeurs_[static_cast<std::size_t>(a)])
                for (const std::int64_t y : Valeurs_[static_cast<std::size_t>(m ^ a)])
                    for (const Resultat &r : Resultats(x, y))
                        valeurs.insert(r.Valeur);
        // The set hands its values over sorted, which the binary searches in PlaquesMin and
        // Solutions depend on.
        Valeurs_[static_cast<std::size_t>(m)].assign(valeurs.begin(), valeurs.end());
    }
}

bool Reference::Atteint6(std::int64_t valeur) const
{
    for (int a = 1; a < 63; ++a)
        for (const std::int64_t x : Valeurs_[static_cast<std::size_t>(a)])
            for (const std::int64_t y : Valeurs_[static_cast<std::size_t>(63 ^ a)])
                for (const Resultat &r : Resultats(x, y))
                    if (r.Valeur == valeur)
                        return true;
    return false;
}

// Single plates count as well: with a plate 100, the target 100 has a difference of 0.
std::int64_t Reference::Ecart(std::int64_t cible) const
{
    std::int64_t meilleur = std::numeric_limits<std::int64_t>::max();
    const auto voir = [&](std::int64_t v) { meilleur = std::min(meilleur, std::abs(v - cible)); };
    for (int m = 1; m < 63; ++m)
        for (const std::int64_t v : Valeurs_[static_cast<std::size_t>(m)])
            voir(v);
    for (int a = 1; a < 63; ++a)
        for (const std::int64_t x : Valeurs_[static_cast<std::size_t>(a)])
            for (const std::int64_t y : Valeurs_[static_cast<std::size_t>(63 ^ a)])
                for (const Resultat &r : Resultats(x, y))
                    voir(r.Valeur);
    return meilleur;
}

int Reference::PlaquesMin(std::int64_t valeur) const
{
    int min = 0;
    for (int m = 1; m < 63; ++m) {
        const auto &v = Valeurs_[static_cast<std::size_t>(m)];
        const int n = std::popcount(static_cast<unsigned>(m));
        if (std::binary_search(v.begin(), v.end(), valeur) && (min == 0 || n < min))
            min = n;
    }
    // The six-plate level is tried only when no smaller subset makes the value, since it could not
    // lower the count.
    return min == 0 && Atteint6(valeur) ? 6 : min;
}

std::vector<int> Reference::PlaquesMinJusqua(std::int64_t limite, std::int64_t &auDela) const
{
    std::vector<int> min(static_cast<std::size_t>(limite), 0);
    auDela = std::numeric_limits<std::int64_t>::max();
    // In min, 0 means not made yet, so the first count replaces it and later ones must be smaller.
    // With a limit of 1000, 999 lands in the table while 1000 can only lower auDela, which keeps
    // the largest 64-bit value if nothing reaches the limit.
    const auto voir = [&](std::int64_t v, int n) {
        if (v >= limite)
            auDela = std::min(auDela, v);
        else if (min[static_cast<std::size_t>(v)] == 0 || n < min[static_cast<std::size_t>(v)])
            min[static_cast<std::size_t>(v)] = n;
    };
    for (int m = 1; m < 63; ++m)
        for (const std::int64_t v : Valeurs_[static_cast<std::size_t>(m)])
            voir(v, std::popcount(static_cast<unsigned>(m)));
    for (int a = 1; a < 63; ++a)
        for (const std::int64_t x : Valeurs_[static_cast<std::size_t>(a)])
            for (const std::int64_t y : Valeurs_[static_cast<std::size_t>(63 ^ a)])
                for (const Resultat &r : Resultats(x, y))
                    voir(r.Valeur, 6);
    return min;
}

// Chains of one kind are flattened, so equivalent bracketings share a key: 5 - (3 - 2) and (5 + 2)
// - 3 both become s(+2,+5,-3,). An operand of the other kind stays whole, as one signed term.
Reference::Forme Reference::Combiner(char op, const Forme &g, const Forme &d)
{
    const char sorte = op == '+' || op == '-' ? 's' : 'p';
    const char plus = sorte == 's' ? '+' : '*';
    const char moins = sorte == 's' ? '-' : '/';
    Forme f {sorte, {}, {}};
    const auto verser = [&](const Forme &o, bool inverse) {
        if (o.Sorte == sorte) {
            for (std::string t : o.Termes) {
                // Subtracting or dividing by a chain flips the sign of each of its terms; t is a
                // copy, so the operand keeps its own.
                if (inverse)
                    t[0] = t[0] == plus ? moins : plus;
                f.Termes.push_back(t);
            }
        } else {
            f.Termes.push_back((inverse ? moins : plus) + o.Cle);
        }
    };
    verser(g, false);
    verser(d, op == '-' || op == ':');
    std::sort(f.Termes.begin(), f.Termes.end());
    f.Cle = std::string(1, sorte) + '(';
    for (const std::string &t : f.Termes)
        f.Cle += t + ',';
    f.Cle += ')';
    return f;
}

// Needs tables for the proper parts of the mask only, so mask 63 works too. The recursion ends
// because each call takes a strictly smaller mask.
const std::set<std::string> &Reference::Formes(int masque, std::int64_t valeur)
{
    const auto cle = std::pair(masque, valeur);
    if (const auto trouve = Memoire_.find(cle); trouve != Memoire_.end())
        return trouve->second;
    std::set<std::string> formes;
    if (std::popcount(static_cast<unsigned>(masque)) == 1) {
        if (Plaques_[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(masque)))]
            == valeur) {
            const std::string f = std::to_string(valeur);
            Structures_[f] = {'n', {}, f};
            formes.insert(f);
        }
    } else {
        for (int a = (masque - 1) & masque; a > 0; a = (a - 1) & masque)
            for (const std::int64_t x : Valeurs_[static_cast<std::size_t>(a)])
                for (const std::int64_t y : Valeurs_[static_cast<std::size_t>(masque ^ a)])
                    for (const Resultat &r : Resultats(x, y)) {
                        if (r.Valeur != valeur)
                            continue;
                        // The mask of the left operand: for x = 3, y = 6 and a difference, the
                        // left is 6, which comes from the complement of a.
                        const int mg = r.XaGauche ? a : masque ^ a;
                        const std::set<std::string> gauches = Formes(mg, r.XaGauche ? x : y);
                        const std::set<std::string> droites
                            = Formes(masque ^ mg, r.XaGauche ? y : x);
                        for (const std::string &g : gauches)
                            for (const std::string &d : droites) {
                                Forme f = Combiner(r.Op, Structures_.at(g), Structures_.at(d));
                                formes.insert(f.Cle);
                                Structures_.emplace(f.Cle, std::move(f));
                            }
                    }
    }
    return Memoire_.emplace(cle, std::move(formes)).first->second;
}

// Keys hold plate values, not positions, so the same solution made with either of two equal plates
// counts once.
std::set<std::string> Reference::Solutions(std::int64_t valeur)
{
    std::set<std::string> toutes;
    for (int m = 1; m < 64; ++m) {
        // Mask 63 has no table to consult, so it goes straight to Formes.
        if (m < 63) {
            const auto &v = Valeurs_[static_cast<std::size_t>(m)];
            if (!std::binary_search(v.begin(), v.end(), valeur))
                continue;
        }
        const auto &f = Formes(m, valeur);
        toutes.insert(f.begin(), f.end());
    }
    return toutes;
}

Lecture Reference::Lire(const std::vector<std::string> &etapes, std::int64_t valeur) const
{
    Lecture lecture;
    // Each step takes two numbers and leaves one, so k steps that end in a single result use k + 1
    // plates.
    lecture.Plaques = static_cast<int>(etapes.size()) + 1;
    struct Ligne
    {
        std::int64_t A, B, R;
        char Op;
    };
    std::vector<Ligne> lignes;
    for (const std::string &etape : etapes) {
        std::istringstream flux(etape);
        Ligne l {};
        char egal = 0;
        // The stream would accept "3+4=7" or trailing text; rebuilding the line and comparing
        // admits only the exact spacing and digits.
        if (!(flux >> l.A >> l.Op >> l.B >> egal >> l.R) || egal != '='
            || etape
                != std::to_string(l.A) + ' ' + l.Op + ' ' + std::to_string(l.B) + " = "
                    + std::to_string(l.R))
            return {};
        const bool juste = (l.Op == '+' && l.R == l.A + l.B)
            || (l.Op == '-' && l.A > l.B && l.R == l.A - l.B) || (l.Op == '*' && l.R == l.A * l.B)
            || (l.Op == ':' && l.A >= l.B && l.B > 0 && l.A % l.B == 0 && l.R == l.A / l.B);
        if (!juste || l.R <= 0 || l.R > Borne)
            return {};
        lignes.push_back(l);
    }

    // Values still available, plates and results; every way of taking the operands is followed,
    // since a result and a plate of the same value read alike.
    struct Disponible
    {
        std::int64_t Valeur;
        Forme Sorte;
        bool Resultat;
    };
    std::vector<Disponible> disponibles;
    for (const std::int32_t p : Plaques_)
        disponibles.push_back({p, {'n', {}, std::to_string(p)}, false});
    if (lignes.empty()) {
        for (const Disponible &d : disponibles)
            if (d.Valeur == valeur)
                lecture.Cles.insert(d.Sorte.Cle);
        return lecture;
    }
    // The lambda receives itself to recurse, and explores every choice of positions for the
    // operands of step k.
    const auto suivre = [&](const auto &moi, std::size_t k) -> void {
        if (k == lignes.size()) {
            // Every result but the last is used, and the last is the value.
            const auto resultats = std::count_if(disponibles.begin(), disponibles.end(),
                [](const Disponible &d) { return d.Resultat; });
            // With plates 1, 2, 3 and 4, after "1 + 2 = 3" then "3 + 4 = 7", taking the plate 3
            // leaves two results and is rejected; taking the result 3 leaves one.
            if (resultats == 1 && disponibles.back().Resultat
                && disponibles.back().Valeur == valeur)
                lecture.Cles.insert(disponibles.back().Sorte.Cle);
            return;
        }
        const Ligne &l = lignes[k];
        for (std::size_t i = 0; i < disponibles.size(); ++i) {
            if (disponibles[i].Valeur != l.A)
                continue;
            for (std::size_t j = 0; j < disponibles.size(); ++j) {
                if (j == i || disponibles[j].Valeur != l.B)
                    continue;
                const std::vector<Disponible> avant = disponibles;
                Forme f = Combiner(l.Op, avant[i].Sorte, avant[j].Sorte);
                // The higher index goes first, so that the lower one still points at its element.
                disponibles.erase(
                    disponibles.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
                disponibles.erase(
                    disponibles.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
                disponibles.push_back({l.R, std::move(f), true});
                moi(moi, k + 1);
                // Puts back the numbers taken, so the next pair starts from the same state.
                disponibles = avant;
            }
        }
    };
    suivre(suivre, 0);
    return lecture;
}

} // namespace reference
