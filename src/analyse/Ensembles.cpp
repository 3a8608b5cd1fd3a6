#include "Ensembles.h"

#include <tuple>

namespace analyse::detail {

namespace {

    struct Candidat
    {
        std::int32_t Valeur;
        bool Produit; // last operation * or :
        int Cout;
        Trace Par;
    };

    bool Avant(const Candidat &a, const Candidat &b)
    {
        return std::tie(a.Valeur, a.Produit, a.Cout, a.Par.MasqueGauche, a.Par.MasqueDroite,
                   a.Par.Op, a.Par.Gauche)
            < std::tie(b.Valeur, b.Produit, b.Cout, b.Par.MasqueGauche, b.Par.MasqueDroite,
                b.Par.Op, b.Par.Gauche);
    }

} // namespace

Ensembles::Ensembles(const Tirage &plaques, bool avecCouts)
    : Plaques_(plaques)
{
    for (int m = 0; m < NbMasques; ++m) {
        int canonique = 0;
        for (int debut = 0; debut < NbPlaques;) {
            int fin = debut;
            while (fin < NbPlaques
                && plaques[static_cast<std::size_t>(fin)]
                    == plaques[static_cast<std::size_t>(debut)])
                ++fin;
            int nombre = 0;
            for (int p = debut; p < fin; ++p)
                nombre += (m >> p) & 1;
            for (int p = debut; p < debut + nombre; ++p)
                canonique |= 1 << p;
            debut = fin;
        }
        Canonique_[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(canonique);
    }
    for (int n = 1; n <= NbPlaques; ++n)
        for (int m = 1; m < NbMasques; ++m)
            if (NbPlaquesDe(m) == n && Canonique(m) == m)
                ListeCanoniques_.push_back(m);

    for (const int m : ListeCanoniques_) {
        auto &coupes = Coupes_[static_cast<std::size_t>(m)];
        const int bas = m & -m;
        for (int a = (m - 1) & m; a > 0; a = (a - 1) & m)
            if (a & bas) {
                const int ca = Canonique(a), cb = Canonique(m ^ a);
                coupes.emplace_back(std::min(ca, cb), std::max(ca, cb));
            }
        std::sort(coupes.begin(), coupes.end());
        coupes.erase(std::unique(coupes.begin(), coupes.end()), coupes.end());
        if (m != MasquePlein)
            Construire(m, avecCouts);
    }
}

int Ensembles::CoutSeul(int masque, std::size_t indice) const
{
    if (NbPlaquesDe(masque) == 1)
        return 0;
    const Couts &c = CoutsDe(masque)[indice];
    return std::min(c.Somme, c.Produit);
}

int Ensembles::CoutTerme(int masque, std::size_t indice) const
{
    const std::int32_t v = Valeurs(masque)[indice];
    if (NbPlaquesDe(masque) == 1)
        return PoidsTerme(v);
    const Couts &c = CoutsDe(masque)[indice];
    return std::min(c.Somme, c.Produit + PoidsTerme(v));
}

int Ensembles::CoutFacteur(int masque, std::size_t indice) const
{
    const std::int32_t v = Valeurs(masque)[indice];
    if (NbPlaquesDe(masque) == 1)
        return PoidsFacteur(v);
    const Couts &c = CoutsDe(masque)[indice];
    return std::min(c.Produit, c.Somme + PoidsFacteur(v));
}

void Ensembles::Construire(int masque, bool avecCouts)
{
    auto &valeurs = Valeurs_[static_cast<std::size_t>(masque)];
    if (NbPlaquesDe(masque) == 1) {
        valeurs.push_back(
            Plaques_[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(masque)))]);
        if (avecCouts)
            Couts_[static_cast<std::size_t>(masque)].resize(1);
        return;
    }
    // A five-plate value is only ever combined with the one plate left, and the results worth
    // anything are below BorneUtile.
    std::int64_t plafond = ValeurMax;
    if (NbPlaquesDe(masque) == NbPlaques - 1) {
        const std::int64_t reste = Plaques_[static_cast<std::size_t>(
            std::countr_zero(static_cast<unsigned>(MasquePlein ^ masque)))];
        plafond = std::max<std::int64_t>(BorneUtile + reste, BorneUtile * reste);
    }

    if (!avecCouts) {
        std::vector<std::int32_t> candidats;
        const auto garder = [&candidats, plafond](std::int64_t v) {
            if (v > 0 && v <= plafond)
                candidats.push_back(static_cast<std::int32_t>(v));
        };
        for (const auto &[ma, mb] : Coupes(masque))
            for (const std::int32_t xi : Valeurs(ma))
                for (const std::int32_t yi : Valeurs(mb)) {
                    const std::int64_t x = std::max(xi, yi), y = std::min(xi, yi);
                    garder(x + y);
                    garder(x - y);
                    garder(x * y);
                    if (x % y == 0)
                        garder(x / y);
                }
        std::sort(candidats.begin(), candidats.end());
        candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
        valeurs = std::move(candidats);
        return;
    }

    std::vector<Candidat> candidats;
    for (const auto &[ma, mb] : Coupes(masque)) {
        const auto &xs = Valeurs(ma);
        const auto &ys = Valeurs(mb);
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = 0; j < ys.size(); ++j) {
                const bool aGauche = xs[i] >= ys[j];
                const std::int64_t x = aGauche ? xs[i] : ys[j];
                const std::int64_t y = aGauche ? ys[j] : xs[i];
                const auto mg = static_cast<std::uint8_t>(aGauche ? ma : mb);
                const auto md = static_cast<std::uint8_t>(aGauche ? mb : ma);
                const int somme = PoidsSomme + CoutTerme(ma, i) + CoutTerme(mb, j);
                const int produit = PoidsProduit + CoutFacteur(ma, i) + CoutFacteur(mb, j);
                const auto garder = [&](std::int64_t v, Operation op) {
                    if (v <= 0 || v > plafond)
                        return;
                    const bool parProduit = op >= Multiplication;
                    candidats.push_back({static_cast<std::int32_t>(v), parProduit,
                        parProduit ? produit : somme, {static_cast<std::int32_t>(x), mg, md, op}});
                };
                garder(x + y, Addition);
                garder(x - y, Soustraction);
                garder(x * y, Multiplication);
                if (x % y == 0)
                    garder(x / y, Division);
            }
    }
    std::sort(candidats.begin(), candidats.end(), Avant);
    auto &couts = Couts_[static_cast<std::size_t>(masque)];
    for (const Candidat &c : candidats) {
        if (valeurs.empty() || valeurs.back() != c.Valeur) {
            valeurs.push_back(c.Valeur);
            couts.emplace_back();
        }
        Couts &k = couts.back();
        // Sorted by cost within each kind: the first of a kind is the cheapest.
        if (c.Produit && k.Produit == CoutInfini) {
            k.Produit = c.Cout;
            k.ParProduit = c.Par;
        } else if (!c.Produit && k.Somme == CoutInfini) {
            k.Somme = c.Cout;
            k.ParSomme = c.Par;
        }
    }
}

} // namespace analyse::detail
