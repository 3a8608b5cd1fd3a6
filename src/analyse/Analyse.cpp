// The optimum of a target, its distinct solutions and the map of a draw, over the value sets of
// Ensembles.
#include "Analyse.h"

#include "Ensembles.h"
#include "Formes.h"
#include "Repertoire.h"

#include <optional>
#include <tuple>
#include <unordered_map>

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

    // The smallest difference any subset of the plates reaches: the stored masks first, then the
    // others, each scanned only for what would come closer.
    std::int64_t PlusPetitEcart(const Ensembles &e, std::int32_t cible)
    {
        std::int64_t meilleur = std::numeric_limits<std::int64_t>::max();
        for (const int m : e.MasquesCanoniques()) {
            if (!e.Stocke(m))
                continue;
            const auto &v = e.Valeurs(m);
            const std::size_t i = e.Indice(m, cible);
            if (i < v.size())
                meilleur = std::min(meilleur, Ecart(v[i], cible));
            if (i > 0)
                meilleur = std::min(meilleur, Ecart(v[i - 1], cible));
        }
        for (const int m : e.MasquesCanoniques())
            if (!e.Stocke(m) && meilleur > 0)
                ParcourirCoupes(e, m, cible - meilleur + 1, cible + meilleur - 1,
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

    // The cheapest ways of making given values, worked out from the target down and only for the
    // (mask, value) pairs some way of making it goes through.
    class Simplicite
    {
    public:
        explicit Simplicite(const Ensembles &e)
            : E_(e)
        { }

        // Cost of the cheapest way of making `valeur` on `masque` in a role: as a whole solution,
        // as a term of a sum, as a factor of a product. CoutInfini when it cannot be made.
        int Cout(int masque, std::int64_t valeur, Role role)
        {
            const bool plaque = NbPlaquesDe(masque) == 1;
            const Manieres &m = De(masque, valeur);
            const int seul = plaque ? 0 : CoutInfini;
            switch (role) {
            case Role::Seul:
                return std::min({seul, m.Somme.Cout, m.Produit.Cout});
            case Role::Terme:
                return std::min(m.Somme.Cout, std::min(seul, m.Produit.Cout) + PoidsTerme(valeur));
            case Role::Facteur:
                break;
            }
            return std::min(m.Produit.Cout, std::min(seul, m.Somme.Cout) + PoidsFacteur(valeur));
        }

        // That cheapest way as a form, following the choices Cout made.
        std::uint32_t Former(Catalogue &formes, int masque, std::int64_t valeur, Role role)
        {
            if (NbPlaquesDe(masque) == 1)
                return formes.Plaque(static_cast<std::int32_t>(valeur));
            const Manieres &m = De(masque, valeur);
            bool parSomme = m.Somme.Cout <= m.Produit.Cout;
            if (role == Role::Terme)
                parSomme = m.Somme.Cout <= m.Produit.Cout + PoidsTerme(valeur);
            else if (role == Role::Facteur)
                parSomme = m.Produit.Cout > m.Somme.Cout + PoidsFacteur(valeur);
            const Maniere &w = parSomme ? m.Somme : m.Produit;
            const Role sous = RoleDesOperandes(w.Op);
            const std::uint32_t g = Former(formes, w.MasqueGauche, w.Gauche, sous);
            const std::uint32_t d = Former(formes, w.MasqueDroite, w.Droite, sous);
            return formes.Combiner(w.Op, g, d);
        }

    private:
        struct Maniere
        {
            int Cout = CoutInfini;
            Operation Op = Addition;
            int MasqueGauche = 0, MasqueDroite = 0;
            std::int64_t Gauche = 0, Droite = 0;
        };
        // The cheapest way whose last operation is + or -, and the cheapest by * or :.
        struct Manieres
        {
            Maniere Somme, Produit;
        };

        const Manieres &De(int masque, std::int64_t valeur)
        {
            const std::uint64_t cle
                = (static_cast<std::uint64_t>(masque) << 32) | static_cast<std::uint64_t>(valeur);
            if (const auto trouve = Memoire_.find(cle); trouve != Memoire_.end())
                return trouve->second;
            Manieres m;
            if (NbPlaquesDe(masque) > 1)
                for (const Voie &v : Voies(E_, masque, valeur)) {
                    const Role sous = RoleDesOperandes(v.Op);
                    const int cout = (sous == Role::Facteur ? PoidsProduit : PoidsSomme)
                        + Cout(v.MasqueGauche, v.Gauche, sous)
                        + Cout(v.MasqueDroite, v.Droite, sous);
                    Maniere &meilleure = sous == Role::Facteur ? m.Produit : m.Somme;
                    if (cout < meilleure.Cout)
                        meilleure
                            = {cout, v.Op, v.MasqueGauche, v.MasqueDroite, v.Gauche, v.Droite};
                }
            // Entries stay in place while others are added.
            return Memoire_.emplace(cle, m).first->second;
        }

        const Ensembles &E_;
        std::unordered_map<std::uint64_t, Manieres> Memoire_;
    };

    Solution Ecrire(const Catalogue &formes, std::uint32_t numero)
    {
        const Forme &f = formes[numero];
        return {formes.Etapes(numero), f.Valeur, f.NbPlaques, f.Cout};
    }

} // namespace

Optimum ChercherOptimum(const Tirage &plaques, std::int32_t cible)
{
    const Ensembles e(Trie(plaques), NbPlaques - 2);
    const std::int64_t ecart = PlusPetitEcart(e, cible);
    Simplicite simplicite(e);

    // Fewest plates first, then the cost, then the lower value.
    std::tuple<int, int, std::int64_t> meilleur {NbPlaques + 1, 0, 0};
    int masque = 0;
    for (const std::int64_t valeur : {cible - ecart, cible + ecart}) {
        if (valeur < 1)
            continue;
        for (const int m : e.MasquesCanoniques()) {
            if (NbPlaquesDe(m) > std::get<0>(meilleur))
                break;
            if (e.Stocke(m) && !e.Contient(m, valeur))
                continue;
            const int cout = simplicite.Cout(m, valeur, Role::Seul);
            if (cout >= CoutInfini)
                continue;
            const std::tuple cle {NbPlaquesDe(m), cout, valeur};
            if (cle < meilleur) {
                meilleur = cle;
                masque = m;
            }
        }
    }

    Catalogue formes;
    const std::uint32_t numero
        = simplicite.Former(formes, masque, std::get<2>(meilleur), Role::Seul);
    Optimum optimum;
    optimum.Cible = cible;
    optimum.Difference = static_cast<std::int32_t>(ecart);
    optimum.LaPlusSimple = Ecrire(formes, numero);
    return optimum;
}

Toutes ChercherToutes(const Tirage &plaques, std::int32_t cible, std::size_t max)
{
    const Ensembles e(Trie(plaques), NbPlaques - 2);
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
            if (!e.Stocke(m) || e.Contient(m, valeur)) {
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
    const Ensembles e(Trie(plaques));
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

    // The six-plate ways of making the targets, found a window of targets at a time: each window
    // costs about a target's scan, and its ways are kept until the next one.
    constexpr std::int32_t LargeurFenetre = 64;
    std::optional<Repertoire> repertoire;
    if (compter) {
        repertoire.emplace(e);
        repertoire->GrouperSixPlaques(LargeurFenetre);
        // A map makes 20,000 to 40,000 forms.
        repertoire->Reserver(1 << 16);
    }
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
                if (m == MasquePlein ? niveaux[NbPlaques][t] : repertoire->Contient(m, cible))
                    point.NbSolutions
                        += static_cast<std::int64_t>(repertoire->FormesDe(m, cible).size());
        carte.push_back(point);
    }
    return carte;
}

Atteintes CiblesAtteintes(const Tirage &plaques)
{
    const Ensembles e(Trie(plaques));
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
