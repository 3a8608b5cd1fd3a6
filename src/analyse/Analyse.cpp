// The optimum of a target, its distinct solutions and the map of a draw, over the value sets of
// Ensembles.
#include "Analyse.h"

#include "Ensembles.h"
#include "Formes.h"

#include <optional>
#include <tuple>

namespace analyse {

using namespace detail;

namespace {

    Tirage Trie(Tirage plaques)
    {
        std::sort(plaques.begin(), plaques.end());
        return plaques;
    }

    std::int64_t Ecart(std::int64_t valeur, std::int64_t cible)
    {
        return valeur > cible ? valeur - cible : cible - valeur;
    }

    // The smallest difference any subset of the plates reaches.
    std::int64_t PlusPetitEcart(const Ensembles &e, std::int32_t cible)
    {
        std::int64_t meilleur = std::numeric_limits<std::int64_t>::max();
        for (const int m : e.MasquesCanoniques()) {
            if (m == MasquePlein)
                continue;
            const auto &v = e.Valeurs(m);
            const std::size_t i = e.Indice(m, cible);
            if (i < v.size())
                meilleur = std::min(meilleur, Ecart(v[i], cible));
            if (i > 0)
                meilleur = std::min(meilleur, Ecart(v[i - 1], cible));
        }
        if (meilleur > 0)
            ParcourirCoupes(e, MasquePlein, std::max<std::int64_t>(cible - meilleur + 1, 1),
                cible + meilleur - 1,
                [&](std::int64_t r, Operation, int, std::int64_t, int, std::int64_t) {
                    meilleur = std::min(meilleur, Ecart(r, cible));
                });
        return meilleur;
    }

    enum class Role { Seul, Terme, Facteur };

    Role RoleDesOperandes(Operation op)
    {
        return op >= Multiplication ? Role::Facteur : Role::Terme;
    }

    // The cheapest way of making `valeur` on `masque` in the given role, as a form, following the
    // choices CoutSeul, CoutTerme and CoutFacteur made.
    std::uint32_t Reconstruire(
        const Ensembles &e, Catalogue &formes, int masque, std::int64_t valeur, Role role)
    {
        if (NbPlaquesDe(masque) == 1)
            return formes.Plaque(static_cast<std::int32_t>(valeur));
        const Couts &c = e.CoutsDe(masque)[e.Indice(masque, valeur)];
        bool parSomme = c.Somme <= c.Produit;
        if (role == Role::Terme)
            parSomme = c.Somme <= c.Produit + PoidsTerme(valeur);
        else if (role == Role::Facteur)
            parSomme = c.Produit > c.Somme + PoidsFacteur(valeur);
        const Trace &t = parSomme ? c.ParSomme : c.ParProduit;
        const Role sous = RoleDesOperandes(t.Op);
        const std::uint32_t g = Reconstruire(e, formes, t.MasqueGauche, t.Gauche, sous);
        const std::uint32_t d
            = Reconstruire(e, formes, t.MasqueDroite, ValeurDroite(valeur, t), sous);
        return formes.Combiner(t.Op, g, d);
    }

    Solution Ecrire(const Catalogue &formes, std::uint32_t numero)
    {
        const Forme &f = formes[numero];
        return {formes.Etapes(numero), f.Valeur, f.NbPlaques, f.Cout};
    }

} // namespace

bool TiragePossible(const Tirage &plaques, Jeu jeu)
{
    for (const std::int32_t valeur : plaques) {
        const bool grande = valeur == 25 || valeur == 50 || valeur == 75 || valeur == 100;
        if (!grande && (valeur < 1 || valeur > 10))
            return false;
        const auto fois = std::count(plaques.begin(), plaques.end(), valeur);
        if (fois > (grande && jeu == Jeu::Plaques24 ? 1 : 2))
            return false;
    }
    return true;
}

Optimum ChercherOptimum(const Tirage &plaques, std::int32_t cible)
{
    const Ensembles e(Trie(plaques), true);

    // (difference, plates, cost, value): the smallest wins.
    using Cle = std::tuple<std::int64_t, int, int, std::int64_t>;
    Cle meilleur {std::numeric_limits<std::int64_t>::max(), 0, 0, 0};
    int masque = 0;
    std::size_t indice = 0;
    for (const int m : e.MasquesCanoniques()) {
        if (m == MasquePlein)
            continue;
        const auto &v = e.Valeurs(m);
        const std::size_t i = e.Indice(m, cible);
        for (const std::size_t j : {i, i - 1}) {
            if (j >= v.size()) // i - 1 wraps round when i is 0
                continue;
            const Cle cle {Ecart(v[j], cible), NbPlaquesDe(m), e.CoutSeul(m, j), v[j]};
            if (cle < meilleur) {
                meilleur = cle;
                masque = m;
                indice = j;
            }
        }
    }

    // Six plates win only by coming strictly closer.
    struct
    {
        Operation Op = Addition;
        int MasqueGauche = 0, MasqueDroite = 0;
        std::int64_t Gauche = 0, Droite = 0;
    } six;
    const std::int64_t ecart = std::get<0>(meilleur);
    if (ecart > 0)
        ParcourirCoupes(e, MasquePlein, std::max<std::int64_t>(cible - ecart + 1, 1),
            cible + ecart - 1,
            [&](std::int64_t r, Operation op, int mg, std::int64_t g, int md, std::int64_t d) {
                const std::size_t ig = e.Indice(mg, g), id = e.Indice(md, d);
                const int cout = op >= Multiplication
                    ? PoidsProduit + e.CoutFacteur(mg, ig) + e.CoutFacteur(md, id)
                    : PoidsSomme + e.CoutTerme(mg, ig) + e.CoutTerme(md, id);
                const Cle cle {Ecart(r, cible), NbPlaques, cout, r};
                if (cle < meilleur) {
                    meilleur = cle;
                    masque = MasquePlein;
                    six = {op, mg, md, g, d};
                }
            });

    Catalogue formes;
    std::uint32_t numero = 0;
    if (masque == MasquePlein) {
        const Role sous = RoleDesOperandes(six.Op);
        numero
            = formes.Combiner(six.Op, Reconstruire(e, formes, six.MasqueGauche, six.Gauche, sous),
                Reconstruire(e, formes, six.MasqueDroite, six.Droite, sous));
    } else {
        numero = Reconstruire(e, formes, masque, e.Valeurs(masque)[indice], Role::Seul);
    }
    Optimum optimum;
    optimum.Cible = cible;
    optimum.Difference = static_cast<std::int32_t>(std::get<0>(meilleur));
    optimum.LaPlusSimple = Ecrire(formes, numero);
    return optimum;
}

Toutes ChercherToutes(const Tirage &plaques, std::int32_t cible, std::size_t max)
{
    const Ensembles e(Trie(plaques), false);
    Repertoire repertoire(e);
    Toutes toutes;
    toutes.Cible = cible;
    const std::int64_t ecart = PlusPetitEcart(e, cible);
    toutes.Difference = static_cast<std::int32_t>(ecart);

    std::vector<std::uint32_t> numeros;
    std::vector<std::int64_t> valeurs {cible + ecart};
    if (ecart > 0 && cible - ecart >= 1)
        valeurs.insert(valeurs.begin(), cible - ecart);
    for (const std::int64_t valeur : valeurs) {
        for (const int m : e.MasquesCanoniques())
            if (m == MasquePlein || e.Contient(m, valeur)) {
                const auto &f = repertoire.FormesDe(m, static_cast<std::int32_t>(valeur));
                numeros.insert(numeros.end(), f.begin(), f.end());
            }
    }
    toutes.Nombre = static_cast<std::int64_t>(numeros.size());

    const Catalogue &formes = repertoire.Formes();
    // Only the first `max` need their place; the rest are counted.
    std::vector<Solution> solutions;
    for (const std::uint32_t n : numeros)
        solutions.push_back(Ecrire(formes, n));
    const auto avant = [](const Solution &a, const Solution &b) {
        return std::tie(a.NbPlaques, a.Cout, a.Valeur, a.Etapes)
            < std::tie(b.NbPlaques, b.Cout, b.Valeur, b.Etapes);
    };
    const std::size_t garde = std::min(max, solutions.size());
    std::partial_sort(solutions.begin(), solutions.begin() + static_cast<std::ptrdiff_t>(garde),
        solutions.end(), avant);
    solutions.resize(garde);
    toutes.Solutions = std::move(solutions);
    return toutes;
}

namespace {

    // The values up to BorneUtile each number of plates makes exactly (index 1 to 6).
    std::array<std::bitset<BorneUtile>, NbPlaques + 1> ValeursParNiveau(
        const Ensembles &e, std::int64_t bas, std::int64_t haut)
    {
        std::array<std::bitset<BorneUtile>, NbPlaques + 1> niveaux;
        for (const int m : e.MasquesCanoniques()) {
            if (m == MasquePlein)
                continue;
            const auto &v = e.Valeurs(m);
            for (auto it = std::lower_bound(v.begin(), v.end(), bas); it != v.end() && *it <= haut;
                 ++it)
                niveaux[static_cast<std::size_t>(NbPlaquesDe(m))].set(
                    static_cast<std::size_t>(*it));
        }
        auto &six = niveaux[NbPlaques];
        ParcourirCoupes(e, MasquePlein, bas, haut,
            [&six](std::int64_t r, Operation, int, std::int64_t, int, std::int64_t) {
                six.set(static_cast<std::size_t>(r));
            });
        return niveaux;
    }

} // namespace

std::vector<PointCarte> DresserCarte(const Tirage &plaques, bool compter)
{
    const Ensembles e(Trie(plaques), false);
    const auto niveaux = ValeursParNiveau(e, 1, BorneUtile - 1);
    std::bitset<BorneUtile> toutes;
    for (const auto &n : niveaux)
        toutes |= n;

    // The nearest value made below and above each number, or none.
    constexpr std::int64_t Aucune = std::numeric_limits<std::int32_t>::max();
    std::array<std::int64_t, BorneUtile> dessous {}, dessus {};
    std::int64_t dernier = -Aucune;
    for (std::size_t v = 0; v < BorneUtile; ++v) {
        if (toutes[v])
            dernier = static_cast<std::int64_t>(v);
        dessous[v] = dernier;
    }
    dernier = Aucune;
    for (std::size_t v = BorneUtile; v-- > 0;) {
        if (toutes[v])
            dernier = static_cast<std::int64_t>(v);
        dessus[v] = dernier;
    }

    std::optional<Repertoire> repertoire;
    if (compter)
        repertoire.emplace(e);
    std::vector<PointCarte> carte;
    carte.reserve(NbCibles);
    for (std::int32_t cible = CibleMin; cible <= CibleMax; ++cible) {
        const auto t = static_cast<std::size_t>(cible);
        PointCarte point;
        point.Cible = cible;
        point.Difference
            = static_cast<std::int32_t>(std::min(cible - dessous[t], dessus[t] - cible));
        for (int n = 1; n <= NbPlaques && point.PlaquesMin == 0; ++n)
            if (niveaux[static_cast<std::size_t>(n)][t])
                point.PlaquesMin = n;
        if (repertoire && point.PlaquesMin > 0)
            for (const int m : e.MasquesCanoniques())
                if (m == MasquePlein ? niveaux[NbPlaques][t] : e.Contient(m, cible))
                    point.NbSolutions
                        += static_cast<std::int64_t>(repertoire->FormesDe(m, cible).size());
        carte.push_back(point);
    }
    return carte;
}

Atteintes CiblesAtteintes(const Tirage &plaques)
{
    const Ensembles e(Trie(plaques), false);
    const auto niveaux = ValeursParNiveau(e, CibleMin, CibleMax);
    std::bitset<BorneUtile> toutes;
    for (const auto &n : niveaux)
        toutes |= n;
    Atteintes atteintes;
    for (std::size_t t = 0; t < NbCibles; ++t)
        atteintes[t] = toutes[t + CibleMin];
    return atteintes;
}

} // namespace analyse
