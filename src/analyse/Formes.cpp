#include "Formes.h"

#include <algorithm>

namespace analyse::detail {

namespace {

    // A handful of terms: insertion sort.
    void Trier(std::uint32_t *debut, std::uint32_t *fin)
    {
        for (std::uint32_t *i = debut; i != fin; ++i)
            for (std::uint32_t *j = i; j != debut && *(j - 1) > *j; --j)
                std::swap(*(j - 1), *j);
    }

} // namespace

std::uint64_t Hachage(const Forme &forme)
{
    std::uint64_t h = Melanger(static_cast<std::uint64_t>(forme.Sorte)
        | static_cast<std::uint64_t>(forme.NbPlus) << 8
        | static_cast<std::uint64_t>(forme.NbMoins) << 16
        | static_cast<std::uint64_t>(static_cast<std::uint32_t>(forme.Valeur)) << 32);
    for (std::size_t i = 0; i < std::size_t {forme.NbPlus} + forme.NbMoins; ++i)
        h = Melanger(h ^ forme.Termes[i]);
    return h;
}

std::uint32_t Catalogue::Plaque(std::int32_t valeur)
{
    Forme f;
    f.Valeur = valeur;
    return Interner(f);
}

std::uint32_t Catalogue::Combiner(Operation op, std::uint32_t gauche, std::uint32_t droite)
{
    return Interner(Composer(op, gauche, droite));
}

Forme Catalogue::Composer(Operation op, std::uint32_t gauche, std::uint32_t droite) const
{
    const Genre sorte = op >= Multiplication ? Genre::Produit : Genre::Somme;
    const bool inverse = op == Soustraction || op == Division;
    // A chain of the same kind is opened up; any other form is one term of it. The right operand
    // of - or : has its terms swapped between the two sides. Each term takes a plate at least, so
    // the sides hold six terms together at most.
    std::array<std::uint32_t, NbPlaques> plus {}, moins {};
    std::size_t nbPlus = 0, nbMoins = 0;
    const auto verser = [&](std::uint32_t n, bool cote) {
        const Forme &o = Formes_[n];
        auto &versPlus = cote ? moins : plus;
        auto &versMoins = cote ? plus : moins;
        std::size_t &nbVersPlus = cote ? nbMoins : nbPlus;
        std::size_t &nbVersMoins = cote ? nbPlus : nbMoins;
        if (o.Sorte == sorte) {
            for (const std::uint32_t t : o.Plus())
                versPlus[nbVersPlus++] = t;
            for (const std::uint32_t t : o.Moins())
                versMoins[nbVersMoins++] = t;
        } else {
            versPlus[nbVersPlus++] = n;
        }
    };
    verser(gauche, false);
    verser(droite, inverse);
    Trier(plus.data(), plus.data() + nbPlus);
    Trier(moins.data(), moins.data() + nbMoins);

    Forme f;
    f.Sorte = sorte;
    f.NbPlus = static_cast<std::uint8_t>(nbPlus);
    f.NbMoins = static_cast<std::uint8_t>(nbMoins);
    std::copy_n(plus.begin(), nbPlus, f.Termes.begin());
    std::copy_n(moins.begin(), nbMoins, f.Termes.begin() + static_cast<std::ptrdiff_t>(nbPlus));
    const std::int64_t g = Formes_[gauche].Valeur, d = Formes_[droite].Valeur;
    f.Valeur = static_cast<std::int32_t>(op == Addition ? g + d
            : op == Soustraction                        ? g - d
            : op == Multiplication                      ? g * d
                                                        : g / d);
    f.NbPlaques = Formes_[gauche].NbPlaques + Formes_[droite].NbPlaques;
    return f;
}

std::uint32_t Catalogue::Interner(const Forme &forme)
{
    const std::size_t masque = Places_.size() - 1;
    std::size_t i = static_cast<std::size_t>(Hachage(forme)) & masque;
    for (; Places_[i] != 0; i = (i + 1) & masque)
        if (MemeForme(Formes_[Places_[i] - 1], forme))
            return Places_[i] - 1;
    const std::uint32_t numero = Ajouter(forme);
    Places_[i] = numero + 1;
    if (2 * Formes_.size() > Places_.size())
        Agrandir();
    return numero;
}

std::uint32_t Catalogue::Ajouter(Forme forme)
{
    if (forme.Sorte != Genre::Plaque) {
        const bool somme = forme.Sorte == Genre::Somme;
        const int poids = somme ? PoidsSomme : PoidsProduit;
        forme.Cout = poids * (forme.NbPlus + forme.NbMoins - 1);
        for (std::size_t t = 0; t < std::size_t {forme.NbPlus} + forme.NbMoins; ++t) {
            const Forme &terme = Formes_[forme.Termes[t]];
            forme.Cout
                += terme.Cout + (somme ? PoidsTerme(terme.Valeur) : PoidsFacteur(terme.Valeur));
        }
    }
    Formes_.push_back(forme);
    return static_cast<std::uint32_t>(Formes_.size() - 1);
}

void Catalogue::Agrandir()
{
    Places_.assign(2 * Places_.size(), 0);
    const std::size_t masque = Places_.size() - 1;
    for (std::uint32_t n = 0; n < Formes_.size(); ++n) {
        std::size_t i = static_cast<std::size_t>(Hachage(Formes_[n])) & masque;
        while (Places_[i] != 0)
            i = (i + 1) & masque;
        Places_[i] = n + 1;
    }
}

std::vector<std::string> Catalogue::Etapes(std::uint32_t numero) const
{
    std::vector<std::string> etapes;
    std::vector<std::int64_t> libres;
    Ecrire(numero, etapes, libres);
    return etapes;
}

std::int64_t Catalogue::Ecrire(
    std::uint32_t numero, std::vector<std::string> &etapes, std::vector<std::int64_t> &libres) const
{
    const Forme &f = Formes_[numero];
    if (f.Sorte == Genre::Plaque)
        return f.Valeur;
    // Worked-out terms first, then plates, each largest first: a result is then used at once, and
    // seldom stands beside a plate of the same value, which would let the lines read two ways.
    const auto plusGrand = [this](std::uint32_t a, std::uint32_t b) {
        const Forme &fa = Formes_[a], &fb = Formes_[b];
        const bool plaqueA = fa.Sorte == Genre::Plaque, plaqueB = fb.Sorte == Genre::Plaque;
        if (plaqueA != plaqueB)
            return plaqueB;
        return fa.Valeur != fb.Valeur ? fa.Valeur > fb.Valeur : a < b;
    };
    std::vector<std::uint32_t> plus(f.Plus().begin(), f.Plus().end());
    std::vector<std::uint32_t> moins(f.Moins().begin(), f.Moins().end());
    std::sort(plus.begin(), plus.end(), plusGrand);
    std::sort(moins.begin(), moins.end(), plusGrand);
    const bool somme = f.Sorte == Genre::Somme;
    // Adding (multiplying) first, then subtracting (dividing), keeps every step a positive whole
    // number: the running total only falls to the final value at the end.
    std::int64_t total = Ecrire(plus.front(), etapes, libres);
    bool totalPlaque = Formes_[plus.front()].Sorte == Genre::Plaque;
    // Each operand written by itself is a plate; a worked-out one is the latest free result, or
    // the one before it when both operands are worked out. Those leave the free results, the
    // step's own result joins them.
    const auto operande = [&libres](std::int64_t valeur, bool plaque) {
        const bool marquee
            = plaque && std::find(libres.begin(), libres.end(), valeur) != libres.end();
        return marquee ? '[' + std::to_string(valeur) + ']' : std::to_string(valeur);
    };
    const auto etape = [&](std::uint32_t terme, bool retrait) {
        const std::int64_t v = Ecrire(terme, etapes, libres);
        const bool plaque = Formes_[terme].Sorte == Genre::Plaque;
        const std::int64_t suivant
            = somme ? (retrait ? total - v : total + v) : (retrait ? total / v : total * v);
        const char *signe = somme ? (retrait ? " - " : " + ") : (retrait ? " : " : " * ");
        etapes.push_back(operande(total, totalPlaque) + signe + operande(v, plaque) + " = "
            + std::to_string(suivant));
        libres.resize(libres.size() - (plaque ? 0 : 1) - (totalPlaque ? 0 : 1));
        libres.push_back(suivant);
        total = suivant;
        totalPlaque = false;
    };
    for (std::size_t i = 1; i < plus.size(); ++i)
        etape(plus[i], false);
    for (const std::uint32_t terme : moins)
        etape(terme, true);
    return total;
}

} // namespace analyse::detail
